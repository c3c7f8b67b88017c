#include "platform/app/App.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "platform/app/BuildId.h"
#include "platform/app/LoopCosts.h"
#include "platform/app/ReplayRules.h"
#include "platform/audio/Audio.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Log.h"
#include "platform/render/RedrawCheck.h"
#include "platform/storage/BackgroundWriter.h"
#include "platform/storage/Paths.h"
#include "platform/storage/PlayerPrefs.h"

namespace engine {

namespace {
// The local time now, in strftime's `format`.
std::string localTime(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    return std::strftime(text, sizeof text, format, &local) ? text : "";
}
}  // namespace

App::App(AppOptions options) : options_(std::move(options)), scene_(std::make_unique<Scene>()) {
    // Every launch plays differently unless a seed is given (init() logs the seed).
    if (!options_.seedGiven) options_.seed = Random::entropySeed();
    Random::global().setSeed(options_.seed);
}

App::~App() {
    scene_.reset();  // components first, while the backend still exists
    if (backend_) backend_->close();
}

bool App::init(std::string& error) {
    const bool seedGiven = options_.seedGiven;
    if (!options_.scriptFile.empty() && !Script::load(options_.scriptFile, script_, error)) return false;
    if (!startReplay(error)) return false;
    if (!seedGiven && !script_.replay)
        Log::info("random seed " + std::to_string(options_.seed) + " (--seed " + std::to_string(options_.seed) +
                  " replays this run)");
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
    // For whoever reads a replay sent with a bug report: when, and how it ran.
    recorder_.setField(replay_field::kRecorded, localTime("%Y-%m-%d %H:%M:%S") + " " +
                                                    (options_.headless ? "headless" : options_.offscreen ? "offscreen" : "in a window"));
    return true;
}

bool App::startReplay(std::string& error) {
    if (!adoptReplay(script_, options_.scriptFile, buildId(), options_, error)) return false;
    if (script_.replay) {
        Random::global().setSeed(options_.seed);
        Log::info("playing the replay " + options_.scriptFile + " (seed " + std::to_string(options_.seed) + ")");
    }
    for (const ScriptEvent& e : script_.events) lastScriptFrame_ = std::max(lastScriptFrame_, e.frame);

    // A replay is recorded too, so that its F12 does what the recorded F12 did.
    recording_ = !options_.recordFile.empty() || !options_.headless || script_.replay;
    if (!options_.recordFile.empty() && !recorder_.recordTo(options_.recordFile, error)) return false;
    namespace f = replay_field;
    recorder_.setField(f::kBuild, buildId());
    recorder_.setField(f::kSeed, std::to_string(options_.seed));
    if (options_.dev) recorder_.setField(f::kDev, "1");
    if (!options_.lang.empty()) recorder_.setField(f::kLang, options_.lang);
    if (!options_.country.empty()) recorder_.setField(f::kCountry, options_.country);
    return true;
}

void App::handle(const AppEvent& e) {
    frameEvents_.push_back(e);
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
            case ScriptEvent::Kind::KeyDown: in.pressKey(e.key); break;
            case ScriptEvent::Kind::KeyUp: in.releaseKey(e.key); break;
            case ScriptEvent::Kind::Text: in.typeText(e.key); break;
            case ScriptEvent::Kind::Step: scriptStep_ = e.seconds; break;
            case ScriptEvent::Kind::Pause: handle({AppEvent::Kind::Pause}); break;
            case ScriptEvent::Kind::Resume: handle({AppEvent::Kind::Resume}); break;
            case ScriptEvent::Kind::FocusGained: handle({AppEvent::Kind::FocusGained}); break;
            case ScriptEvent::Kind::FocusLost: handle({AppEvent::Kind::FocusLost}); break;
            case ScriptEvent::Kind::Quit: handle({AppEvent::Kind::Quit}); break;
        }
    }
}

void App::frame(double realSeconds) {
    LoopCosts& costs = LoopCosts::window();
    const long long frameNo = scene_->time().frameCount + 1;
    frameEvents_.clear();
    scriptStep_.reset();
    std::vector<AppEvent> events;
    Input& input = scene_->input();
    const Vec2 pointerBefore = input.pointerPosition;
    backend_->poll(input, events);
    costs.mark(LoopCosts::Part::Pump);
    for (auto& e : events) handle(e);
    applyScript();
    // A replay's frames last what they lasted when it was recorded.
    double step = realSeconds;
    if (scriptStep_) step = *scriptStep_;
    else if (script_.replay && frameNo <= lastScriptFrame_) step = kFixedStep;
    if (!quit_)
        for (auto& hook : frameHooks_) hook(*scene_);
    if (recording_) {
        recorder_.frame(frameNo, step, scene_->input().events, frameEvents_);
        quitRecorded_ = quitRecorded_ || quit_;
    }
    if (quit_) return;
    // A key held down (an aim turning) is input going on too.
    const bool inputActive = !events.empty() || input.pointerHeld || input.pointerDown || input.pointerUp ||
                             !input.keysDown.empty() || !input.keysHeld.empty() || !input.keysUp.empty() ||
                             !input.textTyped.empty() || input.pointerPosition != pointerBefore;
    lastInputActive_ = inputActive;
    windowKeys();
    using Clock = std::chrono::steady_clock;
    const auto ticking = Clock::now();
    scene_->tick(step);
    costs.mark(LoopCosts::Part::Tick);
    const auto drawing = Clock::now();
    const bool changed = backend_->draw(*scene_);
    lastFrameChanged_ = changed;
    if (overlayShown_) {
        const auto drawn = Clock::now();
        auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
        const double drew = backend_->drawSeconds() >= 0 ? backend_->drawSeconds() : seconds(drawn - drawing);
        if (frameStats_.frame(seconds(drawn.time_since_epoch()), seconds(drawing - ticking), drew, changed))
            backend_->setOverlayText(describeFrames_ ? describeFrames_(frameStats_.reading()) : describe(frameStats_.reading()));
    }
    input.endFrame();
    // A script or replay still playing keeps its pace: its frames are what it recorded.
    const bool playing = nextScriptEvent_ < script_.events.size();
    // Only a frame that showed no change and had no input may idle: only then
    // is the scene asked when it has work again (a walk over its routines and
    // tweens); a moving scene just has its frame request taken.
    const bool mayIdle = !changed && !inputActive && !playing;
    const Scene::NextWork next = mayIdle ? scene_->takeNextWork() : Scene::NextWork{scene_->takeFrameRequest(), false};
    stillFrames_ = mayIdle ? stillFrames_ + 1 : 0;
    // Slow steady motion (a ball shrinking a pixel every few frames) shows
    // nothing in most frames. Two of those in a row tell that it changes the
    // picture at most every other frame: the next frame may then come a
    // display period later and still show each change, at most a period
    // late. Anything faster, starting or speeding up keeps the full rate.
    stretched_ = mayIdle && next.seconds <= 0 && next.steadyOnly && stillFrames_ >= 2;
    idle_ = mayIdle && (next.seconds > 0 || stretched_);
    idleWait_ = std::min(kIdleTick, next.seconds);
    if (PlayerPrefs* prefs = PlayerPrefs::opened())
        prefs->autosave(std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count());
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
    // ... and where each loop's own CPU time went.
    LoopCosts& costs = LoopCosts::window();
    costs.setEnabled(backend_->paced() && Log::level() <= Log::Level::Debug);
    while (!quit_ && (options_.frames < 0 || scene_->time().frameCount < options_.frames)) {
        double dt = kFixedStep;
        if (backend_->paced()) {
            // A stretched frame is followed two display periods after it began.
            if (idle_) backend_->waitForEvent(stretched_ ? std::max(0.0, last + kStillStretch - now()) : idleWait_);
            const double t = now();
            dt = steps_.next(t - last);
            last = t;
            if (scene_->time().frameCount == 0) dt = kFixedStep;
            costs.startLoop();
            if (t >= reportAt) {
                Log::debug("window loop: " + std::to_string(framesRun) + " frames, " + std::to_string(framesShown) +
                           " shown in the last " + std::to_string(static_cast<int>(kReportEvery)) + " s");
                if (costs.enabled()) Log::debug(costs.takeReport());
                reportAt = t + kReportEvery;
                framesRun = framesShown = 0;
            }
        }
        // A steady animation without input: the frame after this one is
        // drawn in the same wake and handed to the display for its turn.
        const bool pair = mayDrawAhead();
        if (pair) backend_->setNextTurn(Backend::Turn::AtOnce);
        frame(dt);
        ++framesRun;
        if (lastFrameChanged_) ++framesShown;
        if (pair && mayDrawAhead()) {
            costs.startLoop();
            backend_->setNextTurn(Backend::Turn::Ahead);
            frame(kFixedStep);
            last += kFixedStep;  // its time: the next frame's step counts from there
            ++framesRun;
            if (lastFrameChanged_) ++framesShown;
        } else if (pair) {
            backend_->waitForTurn();
        }
    }
    costs.setEnabled(false);
    return finish();
}

// Only while a window's picture moves by itself: a frame that changed,
// had no input and leaves the loop busy. Scripts, replays and the overlay's
// measuring keep one frame a wake, and a --frames run ends where it says.
bool App::mayDrawAhead() const {
    return !quit_ && lastFrameChanged_ && !idle_ && !lastInputActive_ && !overlayShown_ &&
           nextScriptEvent_ >= script_.events.size() && backend_->paced() && backend_->drawsAhead() &&
           (options_.frames < 0 || scene_->time().frameCount < options_.frames);
}

void App::windowKeys() {
    const Input& input = scene_->input();
    if (input.keyDown("f11")) backend_->toggleFullscreen();
    if (input.keyDown("f3")) showOverlay(!overlayShown_);
    if (input.keyDown("f12") && recording_) saveReplay();
}

void App::showOverlay(bool shown) {
    overlayShown_ = shown;
    frameStats_.reset();
    // Until the first half second is measured it says what it will show.
    const FrameReading none;
    backend_->setOverlayText(!shown ? "" : describeFrames_ ? describeFrames_(none) : describe(none));
    Log::info(shown ? "performance overlay on" : "performance overlay off");
}

std::string App::saveReplay() {
    const std::string stamp = localTime("%Y%m%d-%H%M%S");
    // Said in full, so the player can find it whatever folder the game was started from.
    std::error_code ignored;
    const std::string folder = std::filesystem::absolute(Paths::dataDir(), ignored).lexically_normal().string();
    std::string path = folder + "/replay-" + stamp + ".txt";
    for (int n = 2; std::filesystem::exists(path); ++n) path = folder + "/replay-" + stamp + "-" + std::to_string(n) + ".txt";

    // The replay stops where the run stands now.
    std::string error;
    const bool saved = recorder_.save(path, scene_->time().frameCount, error);
    if (saved) Log::info("replay saved to " + path);
    else Log::error(error);
    if (replaySaved_) replaySaved_(saved ? path : "");
    return saved ? path : "";
}

void App::flushSaves() {
    if (PlayerPrefs* prefs = PlayerPrefs::opened()) prefs->flush();
    BackgroundWriter::shared().flush();
}

int App::finish() {
    flushSaves();  // the end of a --frames run is a quit too
    int code = 0;
    std::string error;
    // A run that ended without a quit names how many frames it ran, so its
    // replay stops there too.
    if (!options_.recordFile.empty()) {
        if (!recorder_.save(options_.recordFile, quitRecorded_ ? -1 : scene_->time().frameCount, error)) {
            Log::error(error);
            code = 1;
        }
    }
    if (!options_.dumpStateFile.empty() && !dump_.write(*scene_, options_.dumpStateFile, error)) {
        Log::error(error);
        code = 1;
    }
    if (!options_.screenshotFile.empty() && !backend_->screenshot(options_.screenshotFile)) code = 1;
    if (missedRedraws() > 0) {
        Log::error("the redraw check found " + std::to_string(missedRedraws()) +
                   " drawing(s) that differed from what was kept with nothing marked as changed");
        code = 1;
    }
    return code;
}

}  // namespace engine
