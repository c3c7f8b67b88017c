// A window's main loop idles while nothing moves: no frame is shown, the loop
// waits for the next event or timer, and a click or a routine's timer wakes
// it at once. Run on a clock of the test's own, through a window stand-in
// that composes real frames, so no test waits on the wall clock.
#include <gtest/gtest.h>
#include <SDL.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/app/App.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/FrameComposer.h"
#include "platform/render/RenderContext.h"
#include "platform/render/WorldRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiTweens.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60;

struct FakeClock {
    double now = 0;
};

// A paced window on the fake clock: a shown frame takes one display refresh,
// waiting for an event ends at the next scripted press.
class ScriptedWindow final : public Backend {
public:
    struct Shown {
        double at;  // when the display shows it
        bool changed;
        Turn turn;
        double gameTime;
    };
    ScriptedWindow(FakeClock& clock, std::vector<double> presses) : clock_(clock), presses_(std::move(presses)) {}
    ~ScriptedWindow() override {
        context_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    bool open(const BackendOptions&) override { return renderer_ != nullptr; }
    void poll(Input& input, std::vector<AppEvent>&) override {
        if (input.pointerHeld) input.release({360, 640});
        if (!presses_.empty() && presses_.front() <= clock_.now + 1e-9) {
            presses_.erase(presses_.begin());
            input.press({360, 640});
        }
    }
    bool draw(Scene& scene) override {
        context_->beginFrame();
        drawWorld(scene, *context_);
        drawUi(scene, *context_);
        const bool changed = composer_.compose(*context_, context_->takeFrame(),
                                               {0, 0, RenderContext::kWidth, RenderContext::kHeight}, true)
                                 .changed();
        const Turn turn = std::exchange(nextTurn_, Turn::Paced);
        // A frame drawn after one handed over ahead reaches the screen after it.
        const double shownAt = turn == Turn::Ahead ? clock_.now + kFrame : std::max(clock_.now, lastAhead_);
        frames.push_back({shownAt, changed, turn, scene.time().time});
        if (turn == Turn::Paced) clock_.now += kFrame;
        if (turn == Turn::Ahead) {
            lastAhead_ = shownAt;
            // Two periods, which a press ends early.
            double until = clock_.now + 2 * kFrame;
            if (!presses_.empty()) until = std::min(until, std::max(clock_.now, presses_.front()));
            clock_.now = until;
        }
        return changed;
    }
    bool drawsAhead() const override { return ahead; }
    void setNextTurn(Turn turn) override { nextTurn_ = turn; }
    void waitForTurn() override { clock_.now += kFrame; }
    void waitForEvent(double seconds) override {
        waits.push_back(seconds);
        double until = clock_.now + seconds;
        if (!presses_.empty()) until = std::min(until, std::max(clock_.now, presses_.front()));
        clock_.now = until;
    }
    bool screenshot(const std::string&) override { return false; }
    bool paced() const override { return true; }
    std::string name() const override { return "scripted window"; }

    std::vector<Shown> frames;
    std::vector<double> waits;
    bool ahead = false;  // the display can be handed a frame to show a period later

private:
    FakeClock& clock_;
    std::vector<double> presses_;
    Turn nextTurn_ = Turn::Paced;
    double lastAhead_ = -1;
    SDL_Surface* surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, RenderContext::kWidth, RenderContext::kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer_ = SDL_CreateSoftwareRenderer(surface_);
    std::unique_ptr<RenderContext> context_ = std::make_unique<RenderContext>(renderer_);
    FrameComposer composer_;
};

// A square that turns red on a press, and blue `blueAfter` seconds after it starts (if set).
struct Square : Component {
    Image* image = nullptr;
    double blueAfter = -1;
    void start() override {
        if (blueAfter >= 0) startRoutine(turnBlue(blueAfter));
    }
    void update() override {
        if (object().scene().input().pointerDown) image->setColor({1, 0, 0, 1});
    }
    Routine turnBlue(double after) {
        co_await wait(after);
        image->setColor({0, 0, 1, 1});
    }
};

// Asks for every frame: a scene that may never stretch its frames.
struct FrameAsker : Component {
    void update() override { object().scene().requestFrame(); }
};

struct IdleRun {
    FakeClock clock;
    ScriptedWindow* window = nullptr;
    std::unique_ptr<App> app;

    // `pulseLow` (if set): a second square fades to that grey over 2 s and
    // back, linearly, for ever; `everyFrame`: the scene asks for every frame.
    // `drawAhead`: the window can be handed frames ahead (Backend::drawsAhead).
    IdleRun(std::vector<double> presses, double blueAfter, double until, float pulseLow = 0, bool everyFrame = false,
            bool drawAhead = false) {
        AppOptions options;
        options.headless = true;  // no audio device; the window below does the drawing
        app = std::make_unique<App>(options);
        auto backend = std::make_unique<ScriptedWindow>(clock, std::move(presses));
        window = backend.get();
        window->ahead = drawAhead;
        app->useBackend(std::move(backend));
        app->setClock([this] { return clock.now; });
        std::string error;
        EXPECT_TRUE(app->init(error)) << error;

        Scene& scene = app->scene();
        Object& cam = scene.createObject("Main Camera");
        cam.tag = "MainCamera";
        cam.addComponent<Camera>();
        Object& canvas = scene.createObject("UIRoot");
        canvas.addComponent<Canvas>();
        Object& square = scene.createObject("Square", &canvas);
        Square& s = square.addComponent<Square>();
        s.image = &square.addComponent<Image>();
        s.image->setColor({1, 1, 1, 1});
        s.blueAfter = blueAfter;
        if (pulseLow > 0) {
            Object& glowObject = scene.createObject("Glow", &canvas);
            glowObject.addComponent<RectTransform>().setAnchoredPosition({0, 300});  // beside the square
            Image& glow = glowObject.addComponent<Image>();
            glow.setColor({1, 1, 1, 1});
            doColor(glow, {pulseLow, pulseLow, pulseLow, 1}, 2).setEase(Ease::Linear).setLoops(-1, LoopType::Yoyo);
        }
        if (everyFrame) square.addComponent<FrameAsker>();
        app->onFrame([this, until](Scene&) {
            if (clock.now >= until) app->requestQuit();
        });
        app->run();
    }
    // Frames that changed the picture within [from, to).
    int shownBetween(double from, double to) const {
        int n = 0;
        for (const auto& f : window->frames) n += f.changed && f.at >= from && f.at < to;
        return n;
    }
    int framesBetween(double from, double to) const {
        int n = 0;
        for (const auto& f : window->frames) n += f.at >= from && f.at < to;
        return n;
    }
    double firstShownAfter(double t) const {
        for (const auto& f : window->frames)
            if (f.changed && f.at >= t) return f.at;
        return -1;
    }
    std::vector<double> shownTimes(double from, double to) const {
        std::vector<double> times;
        for (const auto& f : window->frames)
            if (f.changed && f.at >= from && f.at < to) times.push_back(f.at);
        return times;
    }
};

TEST(IdleLoop, AnIdleScenePresentsNothingForASecondAndWakesOnAClickWithinAFrame) {
    IdleRun run({1.5}, -1, 2.0);
    EXPECT_EQ(run.shownBetween(0.2, 1.5), 0) << "nothing moves, nothing is shown";
    // It does not spin at the display's rate: it waits, and still ticks now and then.
    const int idleFrames = run.framesBetween(0.2, 1.2);
    EXPECT_LE(idleFrames, 25);
    EXPECT_GE(idleFrames, 15);
    for (double w : run.window->waits) EXPECT_LE(w, App::kIdleTick + 1e-9);
    const double woke = run.firstShownAfter(1.5);
    EXPECT_GE(woke, 1.5);
    EXPECT_LE(woke, 1.5 + kFrame + 1e-9) << "the click shows within one frame";
}

TEST(IdleLoop, ARoutineWaitingSecondsWakesOnTimeWhileIdle) {
    IdleRun run({}, 0.73, 1.2);
    const double shown = run.firstShownAfter(0.2);
    EXPECT_GE(shown, 0.73 - 1e-9);
    EXPECT_LE(shown, 0.73 + kFrame + 1e-9);
    EXPECT_EQ(run.shownBetween(0.2, 0.73), 0);
}

struct PulseCase {
    const char* name;
    float low;          // the grey the square fades to in 2 s
    int maxPerSecond;   // frames a second the window may run at most
};

class SteadyMotion : public ::testing::TestWithParam<PulseCase> {};

// A run that stretches its frames shows the same changes as one at the full
// rate, each where that one shows it or a frame later.
TEST_P(SteadyMotion, ShowsEveryChangeWithinAFrame) {
    IdleRun stretched({}, -1, 4.2, GetParam().low);
    IdleRun everyFrame({}, -1, 4.2, GetParam().low, true);
    const std::vector<double> want = everyFrame.shownTimes(0.2, 4.0);
    const std::vector<double> got = stretched.shownTimes(0.2, 4.0 + kFrame + 1e-9);
    ASSERT_GE(want.size(), 8u) << "the pulse changes the picture now and then";
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_GE(got[i], want[i] - 1e-9) << i;
        EXPECT_LE(got[i], want[i] + kFrame + 1e-9) << i;
    }
    // A frame is never more than a period late: at least 30 frames a second.
    const int frames = stretched.framesBetween(0.2, 4.0);
    EXPECT_GE(frames, static_cast<int>(3.8 * 30));
    EXPECT_LE(frames, static_cast<int>(3.8 * GetParam().maxPerSecond));
    EXPECT_GE(everyFrame.framesBetween(0.2, 4.0), static_cast<int>(3.8 * 60) - 1);
    for (double w : stretched.window->waits) EXPECT_LE(w, App::kStillStretch / 2 + 1e-9) << "a frame is never more than a period late";
}

INSTANTIATE_TEST_SUITE_P(
    IdleLoop, SteadyMotion,
    ::testing::Values(
        // A change every nine frames or so: the window runs well under 60 frames a second.
        PulseCase{"SlowRunsFewerFrames", 0.95f, 42},
        // A change in seven frames of ten: single still frames only, which
        // could hide a change coming in the very next frame: the full rate.
        PulseCase{"QuickerKeepsTheFullRate", 0.67f, 60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IdleLoop, AClickDuringSlowSteadyMotionShowsWithinAFrame) {
    IdleRun run({1.5}, -1, 2.0, 0.95f);
    const double woke = run.firstShownAfter(1.5 - 1e-9);
    EXPECT_GE(woke, 1.5 - 1e-9);
    EXPECT_LE(woke, 1.5 + kFrame + 1e-9);
}

// A pulse quick enough to change the picture in every frame (2 levels of
// 255 a frame), on a window that can be handed frames ahead.
constexpr float kEveryFramePulse = 0.01f;

TEST(IdleLoop, AMovingSceneWithoutInputDrawsTwoFramesAWakeEachShownAtItsOwnTurn) {
    IdleRun ahead({}, -1, 3.0, kEveryFramePulse, false, true);
    IdleRun oneAWake({}, -1, 3.0, kEveryFramePulse, false, false);
    const auto& frames = ahead.window->frames;
    int handedOver = 0, wakes = 0;
    for (const auto& f : frames) {
        if (f.at < 0.2 || f.at >= 2.8) continue;
        handedOver += f.turn == Backend::Turn::Ahead;
        wakes += f.turn != Backend::Turn::Ahead;
    }
    EXPECT_GE(handedOver, wakes - 1) << "every wake draws the frame after it too";
    EXPECT_GE(handedOver, static_cast<int>(2.6 * 30) - 1);
    // The same frames at the same times as one frame a wake, each showing
    // the game's time of its own turn.
    // (Between two frames' times, so that rounding cannot move one across.)
    const std::vector<double> got = ahead.shownTimes(0.21, 2.79), want = oneAWake.shownTimes(0.21, 2.79);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-9) << i;
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_NEAR(frames[i].at - frames[i].gameTime, frames[0].at - frames[0].gameTime, 1e-6) << i;
}

TEST(IdleLoop, AClickWhileFramesAreDrawnAheadShowsWithinAFrameAndEndsThem) {
    IdleRun run({1.5}, -1, 2.0, kEveryFramePulse, false, true);
    const auto& frames = run.window->frames;
    // The frame that took the press: the first drawn from 1.5 s on (one
    // drawn ahead before it may be shown then too).
    size_t pressed = 0;
    while (pressed < frames.size() && (frames[pressed].at < 1.5 - 1e-9 || frames[pressed].turn == Backend::Turn::Ahead))
        ++pressed;
    ASSERT_LT(pressed + 1, frames.size());
    EXPECT_TRUE(frames[pressed].changed);
    EXPECT_LE(frames[pressed].at, 1.5 + kFrame + 1e-9) << "the click shows within one frame";
    EXPECT_NE(frames[pressed + 1].turn, Backend::Turn::Ahead) << "no frame is drawn ahead of one with input";
    EXPECT_EQ(frames[pressed - 1].turn, Backend::Turn::Ahead) << "frames were drawn ahead before the click";
}

}  // namespace
