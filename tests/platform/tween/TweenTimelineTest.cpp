/*
 * Steps a scene by exact numbers of 1/60 second frames and checks where tweens stand, when they
 * finish and what ends them early. The tests make a tween through a shortcut or the scheduler,
 * tick the scene, then read the target, the handle or a count kept by the completion action. Times
 * are chosen to be whole frames (0.25 s is 15, 0.5 s is 30), so a check can sit on the very frame
 * where something changes. Mid-run values are plain fractions of those frames, which holds only
 * while the default easing is linear.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace engine;
using namespace tweentest;

namespace {
float x(Object& o) { return o.transform().position().x; }
}  // namespace

TEST_F(TweenTest, DelayHoldsTheTweenAndTheStartIsReadWhenItEnds) {
    Gauge& g = ball.addComponent<Gauge>();
    TweenHandle h = tweens.to<float>(g, [](Gauge& x) { return x.level; }, [](Gauge& x, float v) { x.level = v; },
                                     1.f, 0.5f);
    h.setDelay(0.25f);
    frames(10);
    g.level = 5;  // moved by someone else while the tween waits
    frames(4);
    // Frame 14 is the last one inside the 15-frame delay: a waiting tween does not count as
    // playing and has not touched the level.
    EXPECT_FALSE(h.isPlaying());
    EXPECT_EQ(g.level, 5.f);
    frames(1 + 15);  // delay over at frame 15, then half the run
    EXPECT_TRUE(h.isPlaying());
    // Frame 30 is 15 frames into a 30-frame run. From the 5 read when the delay ended, half way to
    // 1 is 3; a start read at creation, 0, would give 0.5.
    EXPECT_NEAR(g.level, 3.f, 1e-4f);
    frames(15);
    EXPECT_EQ(g.level, 1.f);
    EXPECT_FALSE(h.valid());
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrementalEndWhereTheyShould) {
    struct Case {
        LoopType type;
        int loops;
        float atQuarterOfSecondLoop;  // frame 15 + 4 of 15-frame loops (0 -> 1 each)
        float atEnd;
    };
    // Frame 19 is 4 frames into the second loop: Restart is at 4/15, Yoyo is on its way back at 1
    // - 4/15, and Incremental adds 4/15 to the 1 already gained. Yoyo ends at 0 after an even
    // number of loops and at 1 after an odd one.
    const Case cases[] = {
        {LoopType::Restart, 3, 4.f / 15, 1.f},
        {LoopType::Yoyo, 2, 11.f / 15, 0.f},
        {LoopType::Yoyo, 3, 11.f / 15, 1.f},
        {LoopType::Incremental, 3, 1.f + 4.f / 15, 3.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.loops);
        // A scene for each case, so that no position or running tween carries over from the case
        // before.
        Scene s;
        Object& o = s.createObject("O");
        int completions = 0;
        doMoveX(o, 1.f, 0.25f).setLoops(c.loops, c.type).onComplete([&] { ++completions; });
        for (int i = 0; i < 19; ++i) s.tick(kStep);
        EXPECT_NEAR(x(o), c.atQuarterOfSecondLoop, 1e-4f);
        // Stops one frame short of the end, at frame 44 for three loops, so that the single tick
        // below must bring both the end value and the action.
        for (int i = 19; i < 15 * c.loops - 1; ++i) s.tick(kStep);
        EXPECT_EQ(completions, 0);
        s.tick(kStep);
        EXPECT_EQ(x(o), c.atEnd);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, EndlessLoopsCountPassesUntilKilled) {
    int completions = 0;
    TweenHandle h = doMoveX(ball, 1.f, 0.25f).setLoops(-1, LoopType::Yoyo).onComplete([&] { ++completions; });
    std::vector<int> passes;
    for (int frame = 1; frame <= 120; ++frame) {
        scene.tick(kStep);
        // Samples the last frame of each pass and the frame that ends it, so a count that moves a
        // frame early or late shows up.
        if (frame % 15 == 14 || frame % 15 == 0) passes.push_back(h.completedLoops());
    }
    // Counted at frames 14, 15, 29, 30, ...: one more every 15 frames.
    std::vector<int> expected;
    // 120 frames hold 8 passes of 15. For k = 0 the pair is 0 at frame 14 and 1 at frame 15; the
    // last pair is 7 and 8.
    for (int k = 0; k < 8; ++k) {
        expected.push_back(k);
        expected.push_back(k + 1);
    }
    EXPECT_EQ(passes, expected);
    EXPECT_TRUE(h.valid());
    h.kill();
    scene.tick(kStep);
    EXPECT_FALSE(h.valid());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, UnscaledTweenGoesOnWhileTimeStands) {
    Object& other = scene.createObject("Other");
    // setUpdate(true) puts this tween on unscaled time, so a timeScale of 0 stops only the other
    // one.
    doMoveX(ball, 1.f, 0.5f).setUpdate(true);
    doMoveX(other, 1.f, 0.5f);
    scene.time().timeScale = 0;
    frames(30);
    EXPECT_EQ(x(ball), 1.f);
    EXPECT_EQ(x(other), 0.f);
}

TEST_F(TweenTest, KillAllEndsEveryTweenOfThatTargetOnly) {
    Object& other = scene.createObject("Other");
    Gauge& gauge = ball.addComponent<Gauge>();
    int completions = 0;
    doMoveX(ball, 1.f, 0.5f).onComplete([&] { ++completions; });
    doScale(ball, 2.f, 0.5f).onComplete([&] { ++completions; });
    doFloat(gauge, 0.f, 1.f, 0.5f, [&](float v) { gauge.level = v; });  // the component's own
    doMoveX(other, 1.f, 0.5f).onComplete([&] { ++completions; });
    frames(10);
    const float stoppedAt = x(ball);
    // Only the move and the scale count. The float tween's target is the Gauge, not the object it
    // sits on, so it runs on to 1.
    EXPECT_EQ(tweens.killAll(ball), 2);
    frames(30);
    EXPECT_EQ(x(ball), stoppedAt);
    EXPECT_EQ(x(other), 1.f);
    EXPECT_EQ(gauge.level, 1.f);
    EXPECT_EQ(completions, 1);  // only the other object's
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsTheActionOnce) {
    int completions = 0;
    TweenHandle h = doMoveX(ball, 1.3f, 0.5f).onComplete([&] { ++completions; });
    frames(3);
    // Only 3 of 30 frames have run: the end value and the action must both come from this call,
    // with no tick after it.
    h.kill(true);
    EXPECT_EQ(x(ball), 1.3f);
    EXPECT_EQ(completions, 1);
    h.kill(true);
    frames(40);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, TweenOfADestroyedTargetEndsWithoutItsAction) {
    Object& holder = scene.createObject("Holder");
    Gauge& gauge = holder.addComponent<Gauge>();
    int completions = 0;
    TweenHandle move = doMoveX(ball, 1.f, 0.5f).onComplete([&] { ++completions; });
    // The setter keeps a plain reference to the gauge, so a step taken after the component is gone
    // would write to a dead object.
    TweenHandle fill = doFloat(gauge, 0.f, 1.f, 0.5f, [&](float v) { gauge.level = v; }).onComplete([&] {
        ++completions;
    });
    frames(10);
    scene.destroy(ball);
    scene.destroy(gauge);  // the component alone; its object stays
    frames(1);
    EXPECT_FALSE(move.valid());
    EXPECT_FALSE(fill.valid());
    frames(40);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, CompletionActionMayKillItselfAndStartTheNextTween) {
    std::vector<std::string> log;
    // Declared before the action and captured by reference: self is still empty when the lambda is
    // made and is assigned long before it runs at frame 30.
    TweenHandle self, chained;
    self = doMoveX(ball, 1.f, 0.5f).onComplete([&] {
        log.push_back("first");
        self.kill(true);  // killing itself from its own action is harmless
        chained = doMoveX(ball, 0.f, 0.25f).onComplete([&] { log.push_back("back"); });
    });
    frames(30);
    EXPECT_EQ(x(ball), 1.f);
    EXPECT_TRUE(chained.valid());
    frames(1);  // the chained tween starts moving in the next frame
    EXPECT_NEAR(x(ball), 1.f - 1.f / 15, 1e-4f);
    frames(14);
    EXPECT_EQ(x(ball), 0.f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "back"}));
}

TEST_F(TweenTest, ACompletionCanKillATweenNotYetSteppedThisFrame) {
    Object& other = scene.createObject("Other");
    int victimRuns = 0;
    TweenHandle victim;
    // Both tweens are due to end at frame 30. The one made first is stepped first, so its action
    // stops the victim at about 29/30, before its last step.
    doMoveX(ball, 1.f, 0.5f).onComplete([&] { victim.kill(); });
    victim = doMoveX(other, 1.f, 0.5f).onComplete([&] { ++victimRuns; });
    frames(40);
    EXPECT_EQ(victimRuns, 0);
    EXPECT_LT(x(other), 1.f);
}

TEST_F(TweenTest, CurveEasingPunchesOutAndBack) {
    // The curve climbs to 1 at half time and returns to 0, so frame 15 shows the end position and
    // frame 30 the start again, not the 1.3 that was asked for.
    AnimationCurve punch({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    ball.transform().setPosition({0.1f, 0, 0});
    doMove(ball, {1.3f, 0, 0}, 0.5f).setCurve(punch);
    frames(15);
    EXPECT_NEAR(x(ball), 1.3f, 1e-5f);
    frames(15);
    EXPECT_EQ(x(ball), 0.1f);
}

TEST_F(TweenTest, RelativeEndCountsFromTheStart) {
    ball.transform().setPosition({1, 2, 0});
    // The end becomes an offset from the start: 1 + 0.5 and 2 - 1.
    doMove(ball, {0.5f, -1, 0}, 0.25f).setRelative();
    frames(15);
    EXPECT_EQ(ball.transform().position(), (Vec3{1.5f, 1, 0}));
}

TEST_F(TweenTest, TweenMadeInAFrameStartsMovingInTheNext) {
    struct Starter : Component {
        void update() override {
            if (object().scene().time().frameCount == 2) doMoveX(object(), 1.f, 0.5f);
        }
    };
    ball.addComponent<Starter>();
    frames(2);
    EXPECT_EQ(x(ball), 0.f);
    frames(29);
    EXPECT_LT(x(ball), 1.f);
    frames(1);  // frame 32 = frame 2 + 30 frames of 1/60
    EXPECT_EQ(x(ball), 1.f);
}
