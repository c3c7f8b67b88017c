#pragma once
// The main loop: owns the scene and the backend, feeds scripted input, runs
// frames (fixed 1/60 s headless, display-paced in a window), sends pause and
// focus notifications, and writes the state dump and screenshot at exit.
#include <chrono>
#include <functional>
#include <memory>

#include "platform/app/CommandLine.h"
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

private:
    void applyScript();
    void handle(const AppEvent& e);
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
    bool quit_ = false;
    bool paused_ = false;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

}  // namespace engine
