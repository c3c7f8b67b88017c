#pragma once
// The main loop: owns the scene and the backend, feeds scripted input, runs
// frames (fixed 1/60 s headless, display-paced in a window), sends pause and
// focus notifications, and writes the state dump and screenshot at exit.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "platform/app/CommandLine.h"
#include "platform/app/ReplayRecorder.h"
#include "platform/app/Script.h"
#include "platform/app/StateDump.h"
#include "platform/backend/Backend.h"
#include "platform/core/Scene.h"

namespace engine {

class App {
public:
    static constexpr double kFixedStep = 1.0 / 60.0;

    explicit App(AppOptions options);
    ~App();

    // Opens the backend and loads the script; false with a message on failure.
    bool init(std::string& error);
    // Runs until --frames, a quit event or the window closes; the exit code.
    int run();
    // One frame (tests drive the loop by hand).
    void frame(double realSeconds);
    void requestQuit() { quit_ = true; }

    Scene& scene() { return *scene_; }
    StateDump& dump() { return dump_; }
    Backend& backend() { return *backend_; }
    const AppOptions& options() const { return options_; }
    // Called once a frame before the scene ticks (developer keys and the like).
    void onFrame(std::function<void(Scene&)> hook) { frameHooks_.push_back(std::move(hook)); }

    // --- replays ---
    // The script being played (a replay when script().replay).
    const Script& script() const { return script_; }
    // Records the run: always in a window (F12 saves it), and with --record.
    bool recording() const { return recording_; }
    ReplayRecorder& recorder() { return recorder_; }
    // Saves the run so far as a replay in the data folder (F12); the file's
    // path, or "" with the reason logged.
    std::string saveReplay();
    // Told where F12 saved the replay ("" when it could not).
    void onReplaySaved(std::function<void(const std::string& path)> told) { replaySaved_ = std::move(told); }

private:
    void applyScript();
    void handle(const AppEvent& e);
    bool startReplay(std::string& error);
    // The keys the main loop answers itself (F12).
    void windowKeys();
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
    ReplayRecorder recorder_;
    bool recording_ = false;
    std::vector<AppEvent> frameEvents_;  // the app events handled this frame
    std::optional<double> scriptStep_;   // the script's time step for this frame
    long long lastScriptFrame_ = 0;
    bool quitRecorded_ = false;
    std::function<void(const std::string&)> replaySaved_;
    bool quit_ = false;
    bool paused_ = false;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace engine
