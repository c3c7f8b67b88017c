// What a scene tells an idling window about its next work: at once while
// something moves, otherwise when its earliest timer is due; and whether what
// moves is only steady motion already under way.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "platform/core/Scene.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/routine/Routine.h"
#include "platform/tween/TweenScheduler.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace engine;

// Holds the routines the cases wait on, and lets a case act from inside the measured frame instead
// of before it.
struct Waiter : Component {
    std::function<void(Waiter&)> onFirstUpdate;
    void update() override {
        // The member is emptied before the call, so the action runs in one update only.
        if (onFirstUpdate) std::exchange(onFirstUpdate, nullptr)(*this);
    }
    Routine waitThen(double seconds) { co_await wait(seconds); }
    Routine waitRealThen(double seconds) { co_await waitRealtime(seconds); }
    // Two waits, so the routine is still waiting for a frame after the measured tick even if that
    // tick ends the first wait.
    Routine frameThen() { co_await nextFrame(); co_await nextFrame(); }
};

struct WorkCase {
    const char* name;
    // Runs before the measured tick and may tick the scene itself, which gives a tween an earlier
    // step.
    std::function<void(Scene&, Waiter&)> setUp;
    double seconds;          // expected, after one frame of 1/60 s
    bool steadyOnly = false;  // expected
};

class NextWork : public ::testing::TestWithParam<WorkCase> {};

TEST_P(NextWork, IsWhatTheSceneWaitsFor) {
    Scene scene;
    Object& o = scene.createObject("o");
    Waiter& w = o.addComponent<Waiter>();
    GetParam().setUp(scene, w);
    scene.tick(1.0 / 60);
    const Scene::NextWork got = scene.takeNextWork();
    // Infinity minus infinity is not a number, so EXPECT_NEAR would fail on the idle case; it is
    // checked apart.
    if (std::isinf(GetParam().seconds)) EXPECT_TRUE(std::isinf(got.seconds)) << got.seconds;
    else EXPECT_NEAR(got.seconds, GetParam().seconds, 1e-6);
    EXPECT_EQ(got.steadyOnly, GetParam().steadyOnly);
}

// The measured tick has already used one frame of each wait, hence the 1/60 taken off: a 2 s wait
// has 1.9833 s left. Cases that leave out the last value expect motion that is not steady, or
// none.
INSTANTIATE_TEST_SUITE_P(
    Scenes, NextWork,
    ::testing::Values(
        WorkCase{"Nothing", [](Scene&, Waiter&) {}, INFINITY},
        WorkCase{"ARoutineWaitingSeconds", [](Scene&, Waiter& w) { w.startRoutine(w.waitThen(2)); }, 2 - 1.0 / 60},
        WorkCase{"AtHalfTimeGameSecondsTakeTwice",
                 [](Scene& s, Waiter& w) {
                     // The tick passes 0.5/60 s of game time, leaving 0.99167 s; at half speed
                     // that takes 1.98333 real seconds, the unit of the answer.
                     s.time().timeScale = 0.5f;
                     w.startRoutine(w.waitThen(1));
                 },
                 (1 - 0.5 / 60) / 0.5},
        WorkCase{"AtTimeScaleZeroOnlyRealSecondsPass",
                 [](Scene& s, Waiter& w) {
                     // With game time stopped the 1 s wait cannot come due, so the longer wait in
                     // real time decides.
                     s.time().timeScale = 0;
                     w.startRoutine(w.waitThen(1));
                     w.startRoutine(w.waitRealThen(3));
                 },
                 3 - 1.0 / 60},
        WorkCase{"ARoutineWaitingAFrame", [](Scene&, Waiter& w) { w.startRoutine(w.frameThen()); }, 0},
        WorkCase{"ADelayedDestruction", [](Scene& s, Waiter& w) { s.destroy(w.object(), 0.5f); }, 0.5 - 1.0 / 60},
        WorkCase{"ARunningTween", [](Scene&, Waiter& w) { doLocalMove(w.object(), {1, 0, 0}, 1); }, 0},
        WorkCase{"AnEndlessTweenOnAShownObject",
                 [](Scene&, Waiter& w) { doScale(w.object(), 0.8f, 1).setLoops(-1, LoopType::Yoyo); }, 0},
        // Steady motion: a linear tween that has moved in two steps or more.
        WorkCase{"ALinearTweenUnderWay",
                 [](Scene& s, Waiter& w) {
                     doLocalMove(w.object(), {1, 0, 0}, 1);
                     // This step and the measured one make two. The same tween with the measured
                     // step alone, in ARunningTween, is not yet steady.
                     s.tick(1.0 / 60);
                 },
                 0, true},
        WorkCase{"AnEndlessLinearLoopUnderWay",
                 [](Scene& s, Waiter& w) {
                     doScale(w.object(), 0.8f, 1).setLoops(-1, LoopType::Yoyo);
                     s.tick(1.0 / 60);
                 },
                 0, true},
        WorkCase{"AnEasedTweenUnderWay",
                 [](Scene& s, Waiter& w) {
                     // Two steps as well, but easing changes the speed from frame to frame, so the
                     // motion does not count as steady.
                     doLocalMove(w.object(), {1, 0, 0}, 1).setEase(Ease::InQuad);
                     s.tick(1.0 / 60);
                 },
                 0},
        WorkCase{"AJumpUnderWay",
                 [](Scene& s, Waiter& w) {
                     s.system<TweenScheduler>().jump(w.object(), {1, 0, 0}, 1, 1, 1);
                     s.tick(1.0 / 60);
                 },
                 0},
        WorkCase{"ALinearTweenWaitingOutItsDelay",
                 [](Scene& s, Waiter& w) {
                     // After two frames the tween is still in its delay and has not moved. The
                     // scene asks for the next frame at once and does not report the delay as a
                     // timer.
                     doLocalMove(w.object(), {1, 0, 0}, 1).setDelay(1);
                     s.tick(1.0 / 60);
                 },
                 0},
        WorkCase{"ALinearTweenUnderWayBesideOneMadeThisFrame",
                 [](Scene& s, Waiter& w) {
                     doLocalMove(w.object(), {1, 0, 0}, 1);
                     s.tick(1.0 / 60);
                     // Made during the measured frame, so this tween has not had two steps; one
                     // such mover is enough to make the whole answer not steady.
                     w.onFirstUpdate = [](Waiter& self) { doScale(self.object(), 0.8f, 1); };
                 },
                 0},
        WorkCase{"ALinearTweenUnderWayBesideARoutineWaitingAFrame",
                 [](Scene& s, Waiter& w) {
                     doLocalMove(w.object(), {1, 0, 0}, 1);
                     s.tick(1.0 / 60);
                     // Started after the first tick, so the wait for a frame is still open when
                     // the scene is asked; a steady tween beside it does not hide it.
                     w.startRoutine(w.frameThen());
                 },
                 0},
        WorkCase{"ALinearTweenUnderWayBesidePlayingParticles",
                 [](Scene& s, Waiter& w) {
                     doLocalMove(w.object(), {1, 0, 0}, 1);
                     s.tick(1.0 / 60);
                     s.createObject("fx").addComponent<ParticleEmitter>();
                 },
                 0},
        WorkCase{"AnEndlessTweenOnAHiddenObject",
                 [](Scene& s, Waiter& w) {
                     Object& hidden = s.createObject("hidden");
                     // An endless tween that nobody can see must not keep the window awake, so the
                     // routine's 2 s wait decides.
                     doScale(hidden, 0.8f, 1).setLoops(-1, LoopType::Yoyo);
                     w.startRoutine(w.waitThen(2));
                     hidden.setActive(false);
                 },
                 2 - 1.0 / 60},
        WorkCase{"AnEndingTweenOnAHiddenObject",
                 [](Scene& s, Waiter&) {
                     Object& hidden = s.createObject("hidden");
                     // Unlike the endless one, this tween has an end and a completion to call, so
                     // it counts as work even while hidden.
                     doScale(hidden, 0.8f, 1).onComplete([] {});
                     hidden.setActive(false);
                 },
                 0},
        WorkCase{"PlayingParticles", [](Scene& s, Waiter&) { s.createObject("fx").addComponent<ParticleEmitter>(); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
