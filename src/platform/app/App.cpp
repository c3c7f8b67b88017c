#include "platform/app/App.h"

#include <algorithm>
#include <chrono>

#include "platform/audio/Audio.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Log.h"

namespace engine {

App::App(AppOptions options) : options_(std::move(options)), scene_(std::make_unique<Scene>()) {
    if (options_.seedGiven) Random::global().setSeed(options_.seed);
}

App::~App() {
    scene_.reset();  // components first, while the backend still exists
    if (backend_) backend_->close();
}

bool App::init(std::string& error) {
    if (!options_.scriptFile.empty() && !Script::load(options_.scriptFile, script_, error)) return false;
    if (backend_) {
        // given by the caller
    } else if (options_.headless) {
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
            break;
        case AppEvent::Kind::Pause:
            if (!paused_) scene_->broadcastApplicationPause(true);
            paused_ = true;
            break;
        case AppEvent::Kind::Resume:
            if (paused_) scene_->broadcastApplicationPause(false);
            paused_ = false;
            break;
        case AppEvent::Kind::FocusGained: scene_->broadcastApplicationFocus(true); break;
        case AppEvent::Kind::FocusLost: scene_->broadcastApplicationFocus(false); break;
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
    Input& input = scene_->input();
    const Vec2 pointerBefore = input.pointerPosition;
    backend_->poll(input, events);
    for (auto& e : events) handle(e);
    applyScript();
    if (quit_) return;
    const bool inputActive = !events.empty() || input.pointerHeld || input.pointerDown || input.pointerUp ||
                             !input.keysDown.empty() || !input.textTyped.empty() || input.pointerPosition != pointerBefore;
    for (auto& hook : frameHooks_) hook(*scene_);
    scene_->tick(realSeconds);
    const bool changed = backend_->draw(*scene_);
    lastFrameChanged_ = changed;
    input.endFrame();
    const double nextWork = scene_->takeSecondsToNextWork();
    idle_ = !changed && !inputActive && nextWork > 0;
    idleWait_ = std::min(kIdleTick, nextWork);
    if (scene_->quitRequested() && !quit_) handle({AppEvent::Kind::Quit});
}

double App::now() const {
    if (clock_) return clock_();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int App::run() {
    double last = now();
    // A window's loop reports at debug level how many frames it ran and showed.
    constexpr double kReportEvery = 10;
    double reportAt = last + kReportEvery;
    int framesRun = 0, framesShown = 0;
    while (!quit_ && (options_.frames < 0 || scene_->time().frameCount < options_.frames)) {
        double dt = kFixedStep;
        if (backend_->paced()) {
            if (idle_) backend_->waitForEvent(idleWait_);
            const double t = now();
            dt = t - last;
            last = t;
            if (scene_->time().frameCount == 0) dt = kFixedStep;
            if (t >= reportAt) {
                Log::debug("window loop: " + std::to_string(framesRun) + " frames, " + std::to_string(framesShown) +
                           " shown in the last " + std::to_string(static_cast<int>(kReportEvery)) + " s");
                reportAt = t + kReportEvery;
                framesRun = framesShown = 0;
            }
        }
        frame(dt);
        ++framesRun;
        if (lastFrameChanged_) ++framesShown;
    }
    return finish();
}

int App::finish() {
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
