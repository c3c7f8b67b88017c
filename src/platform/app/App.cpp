#include "platform/app/App.h"

#include <chrono>

#include "platform/audio/Audio.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Log.h"
#include "platform/storage/BackgroundWriter.h"
#include "platform/storage/PlayerPrefs.h"

namespace engine {

App::App(AppOptions options) : options_(std::move(options)), scene_(std::make_unique<Scene>()) {
    if (!options_.seedGiven) {
        // Every launch plays differently; the logged seed replays this one.
        options_.seed = Random::entropySeed();
        Log::info("random seed " + std::to_string(options_.seed) + " (--seed " + std::to_string(options_.seed) +
                  " replays this run)");
    }
    Random::global().setSeed(options_.seed);
}

App::~App() {
    scene_.reset();  // components first, while the backend still exists
    if (backend_) backend_->close();
}

bool App::init(std::string& error) {
    if (!options_.scriptFile.empty() && !Script::load(options_.scriptFile, script_, error)) return false;
    if (options_.headless) {
        backend_ = std::make_unique<HeadlessBackend>();
    } else {
        backend_ = makeSdlBackend();
        if (!backend_) { error = "this build has no window backend; run with --headless"; return false; }
    }
    BackendOptions bo;
    bo.offscreen = options_.offscreen;
    bo.audio = !options_.headless && !options_.offscreen;
    bo.windowWidth = options_.windowWidth;
    bo.windowHeight = options_.windowHeight;
    bo.keepFrame = !options_.screenshotFile.empty();
    if (!backend_->open(bo)) { error = "cannot open the " + backend_->name() + " backend"; return false; }
    // Headless and offscreen runs play nothing and need no audio device.
    if (bo.audio && !scene_->system<Audio>().openDevice()) Log::warn("no audio device: the game runs silent");
    return true;
}

void App::handle(const AppEvent& e) {
    switch (e.kind) {
        case AppEvent::Kind::Quit:
            // Pause first, so the game saves its progress before it goes.
            if (!paused_) scene_->broadcastApplicationPause(true);
            paused_ = true;
            quit_ = true;
            flushSaves();
            break;
        case AppEvent::Kind::Pause:
            if (!paused_) scene_->broadcastApplicationPause(true);
            paused_ = true;
            flushSaves();
            break;
        case AppEvent::Kind::Resume:
            if (paused_) scene_->broadcastApplicationPause(false);
            paused_ = false;
            break;
        case AppEvent::Kind::FocusGained: scene_->broadcastApplicationFocus(true); break;
        case AppEvent::Kind::FocusLost:
            scene_->broadcastApplicationFocus(false);
            flushSaves();
            break;
    }
}

void App::applyScript() {
    const long long frameNo = scene_->time().frameCount + 1;  // the frame about to run
    Input& in = scene_->input();
    while (nextScriptEvent_ < script_.events.size() && script_.events[nextScriptEvent_].frame <= frameNo) {
        const ScriptEvent& e = script_.events[nextScriptEvent_++];
        switch (e.kind) {
            case ScriptEvent::Kind::Down: in.press(e.position); break;
            case ScriptEvent::Kind::Move: in.move(e.position); break;
            case ScriptEvent::Kind::Up: in.release(e.position); break;
            case ScriptEvent::Kind::Key: in.keysDown.insert(e.key); break;
            case ScriptEvent::Kind::Pause: handle({AppEvent::Kind::Pause}); break;
            case ScriptEvent::Kind::Resume: handle({AppEvent::Kind::Resume}); break;
            case ScriptEvent::Kind::FocusGained: handle({AppEvent::Kind::FocusGained}); break;
            case ScriptEvent::Kind::FocusLost: handle({AppEvent::Kind::FocusLost}); break;
            case ScriptEvent::Kind::Quit: handle({AppEvent::Kind::Quit}); break;
        }
    }
}

void App::frame(double realSeconds) {
    std::vector<AppEvent> events;
    backend_->poll(scene_->input(), events);
    for (auto& e : events) handle(e);
    applyScript();
    if (quit_) return;
    for (auto& hook : frameHooks_) hook(*scene_);
    scene_->tick(realSeconds);
    backend_->draw(*scene_);
    scene_->input().endFrame();
    if (PlayerPrefs* prefs = PlayerPrefs::opened())
        prefs->autosave(std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count());
    if (scene_->quitRequested() && !quit_) handle({AppEvent::Kind::Quit});
}

int App::run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!quit_ && (options_.frames < 0 || scene_->time().frameCount < options_.frames)) {
        double dt = kFixedStep;
        if (backend_->paced()) {
            auto now = Clock::now();
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
            if (scene_->time().frameCount == 0) dt = kFixedStep;
        }
        frame(dt);
    }
    return finish();
}

void App::flushSaves() {
    if (PlayerPrefs* prefs = PlayerPrefs::opened()) prefs->flush();
    BackgroundWriter::shared().flush();
}

int App::finish() {
    flushSaves();  // the end of a --frames run is a quit too
    int code = 0;
    std::string error;
    if (!options_.dumpStateFile.empty() && !dump_.write(*scene_, options_.dumpStateFile, error)) {
        Log::error(error);
        code = 1;
    }
    if (!options_.screenshotFile.empty() && !backend_->screenshot(options_.screenshotFile)) code = 1;
    return code;
}

}  // namespace engine
