#pragma once
// The main loop: owns the scene and the backend, feeds scripted input, runs
// frames (fixed 1/60 s headless, display-paced in a window), sends pause and
// focus notifications, and writes the state dump and screenshot at exit.
//
// A window idles while nothing moves: when a frame changed nothing on
// screen, had no input and the scene has no work for the next frame (see
// Scene::takeNextWork), the loop waits for the next event or timer
// instead of running at the display's rate. It still ticks the scene a few
// times a second, so components that keep time in their own update go on.
// While only slow steady motion goes on, two frames in a row that showed
// nothing stretch the next frame to two display periods (kStillStretch).
// While a window's picture moves by itself without input, and the backend
// can hand its display a frame to show a period later (Backend::drawsAhead),
// each wake draws two frames and the loop waits two periods.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "platform/app/CommandLine.h"
#include "platform/app/FrameStats.h"
#include "platform/app/FrameSteps.h"
#include "platform/app/ReplayRecorder.h"
#include "platform/app/Script.h"
#include "platform/app/StateDump.h"
#include "platform/backend/Backend.h"
#include "platform/core/Scene.h"

namespace engine {

class App {
public:
    static constexpr double kFixedStep = 1.0 / 60.0;
    // The longest an idle window waits between two frames.
    static constexpr double kIdleTick = 1.0 / 20.0;
    // From the start of a frame to the next after two frames that showed
    // nothing while only steady motion goes on (Scene::NextWork::steadyOnly):
    // two display periods.
    static constexpr double kStillStretch = 2.0 / 60.0;

    explicit App(AppOptions options);
    ~App();

    // Opens the backend and loads the script; false with a message on failure.
    bool init(std::string& error);
    // Draws through `backend` instead of the one the options name (tests); before init().
    void useBackend(std::unique_ptr<Backend> backend) { backend_ = std::move(backend); }
    // Runs until --frames, a quit event or the window closes; the exit code.
    int run();
    // One frame (tests drive the loop by hand).
    void frame(double realSeconds);
    void requestQuit() { quit_ = true; }
    // True when the last frame left the loop idling (a window waits then).
    bool idle() const { return idle_; }
    // The clock a paced loop measures frames with, in seconds (tests set one).
    void setClock(std::function<double()> seconds) { clock_ = std::move(seconds); }

    Scene& scene() { return *scene_; }
    StateDump& dump() { return dump_; }
    Backend& backend() { return *backend_; }
    const AppOptions& options() const { return options_; }
    // Called once a frame before the scene ticks (developer keys and the like).
    void onFrame(std::function<void(Scene&)> hook) { frameHooks_.push_back(std::move(hook)); }

    // --- replays ---
    // The script being played (a replay when script().replay).
    const Script& script() const { return script_; }
    // Records the run: always in a window (F12 saves it), in a replay, and with --record.
    bool recording() const { return recording_; }
    ReplayRecorder& recorder() { return recorder_; }
    // Saves the run so far as a replay in the data folder (F12); the file's
    // path, or "" with the reason logged.
    std::string saveReplay();
    // Told where F12 saved the replay ("" when it could not).
    void onReplaySaved(std::function<void(const std::string& path)> told) { replaySaved_ = std::move(told); }

    // --- the performance overlay (F3) ---
    bool overlayShown() const { return overlayShown_; }
    void showOverlay(bool shown);
    // How the overlay puts its figures (the game's words for them).
    void describeFrames(std::function<std::string(const FrameReading&)> describe) { describeFrames_ = std::move(describe); }

private:
    void applyScript();
    double now() const;
    void handle(const AppEvent& e);
    bool startReplay(std::string& error);
    // The keys the main loop answers itself (F12).
    void windowKeys();
    bool mayDrawAhead() const;
    // Everything saved so far reaches the disk before this returns.
    void flushSaves();
    int finish();

    AppOptions options_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Backend> backend_;
    Script script_;
    size_t nextScriptEvent_ = 0;
    StateDump dump_;
    std::vector<std::function<void(Scene&)>> frameHooks_;
    FrameSteps steps_;  // a window's frame steps
    ReplayRecorder recorder_;
    bool recording_ = false;
    std::vector<AppEvent> frameEvents_;  // the app events handled this frame
    std::optional<double> scriptStep_;   // the script's time step for this frame
    long long lastScriptFrame_ = 0;
    bool quitRecorded_ = false;
    std::function<void(const std::string&)> replaySaved_;
    FrameStats frameStats_;
    bool overlayShown_ = false;
    std::function<std::string(const FrameReading&)> describeFrames_;
    std::function<double()> clock_;
    bool quit_ = false;
    bool paused_ = false;
    bool idle_ = false;
    bool lastFrameChanged_ = false;
    bool lastInputActive_ = false;  // the last frame had input
    double idleWait_ = 0;  // seconds an idle loop waits at most before the next frame
    int stillFrames_ = 0;     // frames in a row that showed nothing, without input
    bool stretched_ = false;  // the next frame comes kStillStretch after this one began
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace engine
