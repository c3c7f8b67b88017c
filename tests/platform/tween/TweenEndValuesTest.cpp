/*
 * Drives tweens with fixed frame steps and checks where the animated values are along the way and
 * at the end. A table of cases runs many kinds of tween through one test of the end value, and the
 * tests after it cover easing, paths, jumps and rotation. End values are compared exactly, while
 * values on the way get a small tolerance. The expected numbers rest on a one-second tween taking
 * 60 steps of kStep.
 */
#include <tweeny/easing.h>

#include <functional>
#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace engine;
using namespace tweentest;

namespace {
// 0.1 and 1.3 are not exact in binary: start + (end - start) * 1 would miss
// 1.3 by an ulp, which is what "exact at the end" guards against.
const Vec3 kStart{0.1f, 0.2f, 0.3f};
const Vec3 kEnd{1.3f, -2.7f, 0.7f};
constexpr float kDuration = 0.5f;  // 30 frames

// Turns a position or scale into a list of floats, so that one comparison serves cases with one,
// three or four components.
std::vector<float> values(Vec3 v) { return {v.x, v.y, v.z}; }

// One row of the table: make starts the tween, read samples the property it drives, and expected
// is what read must return at the end, bit for bit.
struct EndCase {
    std::string name;
    // Makes the tween on `ball` (whose parent sits at (10, 20, 0)).
    std::function<TweenHandle(Object& ball, Gauge& gauge)> make;
    std::function<std::vector<float>(Object& ball, Gauge& gauge)> read;
    std::vector<float> expected;
};

// The parent's offset of (10, 20, 0) separates world from local tweens: world targets add it and
// are read in world space. Cases for a single axis also expect the other two to stay at kStart.
// moveZ can be read locally because the parent's z is 0.
std::vector<EndCase> endCases() {
    auto local = [](Object& b, Gauge&) { return values(b.transform().localPosition()); };
    auto world = [](Object& b, Gauge&) { return values(b.transform().position()); };
    return {
        {"move", [](Object& b, Gauge&) { return doMove(b, kEnd + Vec3{10, 20, 0}, kDuration); }, world,
         values(kEnd + Vec3{10, 20, 0})},
        {"localMove", [](Object& b, Gauge&) { return doLocalMove(b, kEnd, kDuration); }, local, values(kEnd)},
        {"localMoveX", [](Object& b, Gauge&) { return doLocalMoveX(b, 1.3f, kDuration); }, local,
         {1.3f, kStart.y, kStart.z}},
        {"localMoveY", [](Object& b, Gauge&) { return doLocalMoveY(b, -2.7f, kDuration); }, local,
         {kStart.x, -2.7f, kStart.z}},
        {"moveZ", [](Object& b, Gauge&) { return doMoveZ(b, 0.7f, kDuration); }, local, {kStart.x, kStart.y, 0.7f}},
        {"localPath",
         [](Object& b, Gauge&) { return doLocalPath(b, {{1, 1, 0}, {2, 0, 0}, kEnd}, kDuration); }, local,
         values(kEnd)},
        {"path", [](Object& b, Gauge&) { return doPath(b, {{11, 21, 0}, kEnd + Vec3{10, 20, 0}}, kDuration); },
         world, values(kEnd + Vec3{10, 20, 0})},
        {"localJump", [](Object& b, Gauge&) { return doLocalJump(b, kEnd, 2.f, 2, kDuration); }, local, values(kEnd)},
        {"scale", [](Object& b, Gauge&) { return doScale(b, Vec3{1.3f, 0.7f, 0.1f}, kDuration); },
         [](Object& b, Gauge&) { return values(b.transform().localScale()); }, {1.3f, 0.7f, 0.1f}},
        {"localRotate", [](Object& b, Gauge&) { return doLocalRotate(b, 123.4f, kDuration); },
         [](Object& b, Gauge&) { return std::vector<float>{b.transform().localRotationZ()}; }, {123.4f}},
        {"getterSetterFloat",
         [](Object& b, Gauge& g) {
             // Only the end value is passed; the start comes through the getter, which returns the
             // 0.1 that the test set. doFloat further down is given both ends instead.
             return b.scene().system<TweenScheduler>().to<float>(
                 g, [](Gauge& x) { return x.level; }, [](Gauge& x, float v) { x.level = v; }, 1.3f, kDuration);
         },
         [](Object&, Gauge& g) { return std::vector<float>{g.level}; }, {1.3f}},
        {"getterSetterColor",
         [](Object& b, Gauge& g) {
             // The test does not set tint, so this one starts from the default in Gauge. All four
             // channels must arrive, alpha included.
             return b.scene().system<TweenScheduler>().to<Color>(
                 g, [](Gauge& x) { return x.tint; }, [](Gauge& x, Color c) { x.tint = c; },
                 Color{0.3f, 0.7f, 0.9f, 0.1f}, kDuration);
         },
         [](Object&, Gauge& g) { return std::vector<float>{g.tint.r, g.tint.g, g.tint.b, g.tint.a}; },
         {0.3f, 0.7f, 0.9f, 0.1f}},
        {"doFloat",
         [](Object&, Gauge& g) { return doFloat(g, 0.1f, 1.3f, kDuration, [&g](float v) { g.level = v; }); },
         [](Object&, Gauge& g) { return std::vector<float>{g.level}; }, {1.3f}},
    };
}
}  // namespace

TEST_F(TweenTest, EveryKindLandsExactlyOnItsEndValueOnTheLastFrameAndCompletesOnce) {
    for (const EndCase& c : endCases()) {
        SCOPED_TRACE(c.name);
        // Each case gets its own scene, so no tween or changed transform carries over from the
        // case before.
        Scene s;
        Object& parent = s.createObject("Parent");
        parent.transform().setLocalPosition({10, 20, 0});
        Object& b = s.createObject("Ball", &parent);
        b.transform().setLocalPosition(kStart);
        // Scale and rotation start away from their targets too; otherwise the check one frame
        // early would fail.
        b.transform().setLocalScale({0.5f, 0.5f, 0.5f});
        b.transform().setLocalRotationZ(0.1f);
        Gauge& g = b.addComponent<Gauge>();
        g.level = 0.1f;
        int completions = 0;
        TweenHandle h = c.make(b, g);
        h.onComplete([&] { ++completions; });
        // 0.5 s is 30 frames. After 29 the value must not be there yet, which catches a tween that
        // ends a frame early.
        for (int i = 0; i < 29; ++i) s.tick(kStep);
        EXPECT_NE(c.read(b, g), c.expected) << "already at the end one frame early";
        EXPECT_TRUE(h.isPlaying());
        s.tick(kStep);
        EXPECT_EQ(c.read(b, g), c.expected);
        EXPECT_EQ(completions, 1);
        // The handle stops being valid once the tween has completed.
        EXPECT_FALSE(h.valid());
        // Further frames must neither call the callback again nor move the value.
        for (int i = 0; i < 5; ++i) s.tick(kStep);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(c.read(b, g), c.expected);
    }
}

TEST_F(TweenTest, EasesFollowTweenyThroughTheTween) {
    using E = tweeny::easing;
    struct EaseCase {
        Ease ease;
        std::function<float(float)> reference;
    };
    // Running a tweeny curve from 0 to 1 gives the bare eased fraction at time t, which is what
    // the tween below writes into value.
    const std::vector<EaseCase> cases = {
        {Ease::Linear, [](float t) { return E::linear.run(t, 0.f, 1.f); }},
        {Ease::InQuad, [](float t) { return E::quadraticIn.run(t, 0.f, 1.f); }},
        {Ease::OutQuad, [](float t) { return E::quadraticOut.run(t, 0.f, 1.f); }},
        {Ease::InSine, [](float t) { return E::sinusoidalIn.run(t, 0.f, 1.f); }},
        {Ease::InOutSine, [](float t) { return E::sinusoidalInOut.run(t, 0.f, 1.f); }},
        {Ease::OutCubic, [](float t) { return E::cubicOut.run(t, 0.f, 1.f); }},
        {Ease::InBack, [](float t) { return E::backIn.run(t, 0.f, 1.f); }},
        {Ease::OutBack, [](float t) { return E::backOut.run(t, 0.f, 1.f); }},
        {Ease::OutBounce, [](float t) { return E::bounceOut.run(t, 0.f, 1.f); }},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        Scene s;
        Object& o = s.createObject("O");
        float value = 0;
        doFloat(o, 0.f, 1.f, 1.f, [&](float v) { value = v; }).setEase(c.ease);
        // Samples frames 6, 12 and so on up to 54, which are the nine times 0.1 to 0.9 of a
        // one-second tween.
        for (int frame = 1; frame < 60; ++frame) {
            s.tick(kStep);
            if (frame % 6 == 0) {
                EXPECT_NEAR(value, c.reference(frame / 60.f), 1e-5f) << "frame " << frame;
            }
        }
        // The 60th frame has no tolerance: curves that overshoot or bounce must also finish on
        // exactly 1.
        s.tick(kStep);
        EXPECT_EQ(value, 1.f);
    }
}

TEST_F(TweenTest, PathRunsThroughEveryPointAtEvenSpeed) {
    const std::vector<Vec3> points = {{2, 2, 0}, {4, 0, 0}, {6, 2, 0}};
    doPath(ball, points, 1.f);
    // The starting position is recorded first, so 60 frames give 61 positions.
    std::vector<Vec3> trail{ball.transform().position()};
    for (int i = 0; i < 60; ++i) {
        scene.tick(kStep);
        trail.push_back(ball.transform().position());
    }
    // A frame rarely falls exactly on a point. The straight legs add up to about 8.5 units, or a
    // little over 0.14 per frame, so the nearest sample is within roughly 0.07 and the limit of
    // 0.1 leaves some room.
    for (Vec3 p : points) {
        float nearest = 1e9f;
        for (Vec3 q : trail) nearest = std::min(nearest, Vec3::distance(p, q));
        EXPECT_LT(nearest, 0.1f) << p.x << "," << p.y;
    }
    // Even speed: frame to frame steps differ little even where the curve bends.
    float shortest = 1e9f, longest = 0;
    for (size_t i = 1; i < trail.size(); ++i) {
        float d = Vec3::distance(trail[i - 1], trail[i]);
        shortest = std::min(shortest, d);
        longest = std::max(longest, d);
    }
    // The longest step may exceed the shortest by less than a tenth. Giving each leg its own
    // uneven pace would break this.
    EXPECT_LT(longest / shortest, 1.1f);
}

TEST_F(TweenTest, JumpRisesItsPowerAboveTheLineAtEachHopsTop) {
    // Two hops in 60 frames make 30 frames each, so the tops come at frames 15 and 45. The line
    // rises from 0 to 2, which puts its height at 0.5 and 1.5 there, and the jump power of 3 is
    // added on top.
    doJump(ball, {4, 2, 0}, 3.f, 2, 1.f);
    frames(15);  // a quarter: the top of the first hop
    EXPECT_NEAR(ball.transform().position().x, 1.f, 1e-5f);
    EXPECT_NEAR(ball.transform().position().y, 0.5f + 3.f, 1e-4f);
    frames(15);  // half way: between the hops, on the line
    EXPECT_NEAR(ball.transform().position().y, 1.f, 1e-4f);
    frames(15);
    EXPECT_NEAR(ball.transform().position().y, 1.5f + 3.f, 1e-4f);
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessToldOtherwise) {
    struct Case {
        RotateMode mode;
        float from, to, halfway;
    };
    // From 350 to 10 the short way is +20 degrees, so half way is 360, not wrapped to 0. Beyond360
    // takes the plain difference of -340, giving 350 - 170 = 180. From 0 to -360 it makes a full
    // turn, passing -180.
    for (Case c : {Case{RotateMode::Shortest, 350, 10, 360}, Case{RotateMode::Beyond360, 350, 10, 180},
                   Case{RotateMode::Beyond360, 0, -360, -180}}) {
        Scene s;
        Object& o = s.createObject("O");
        o.transform().setLocalRotationZ(c.from);
        doLocalRotate(o, c.to, 1.f, c.mode);
        for (int i = 0; i < 30; ++i) s.tick(kStep);
        EXPECT_NEAR(o.transform().localRotationZ(), c.halfway, 1e-3f) << c.from << " -> " << c.to;
        for (int i = 0; i < 30; ++i) s.tick(kStep);
        // The end is the angle as requested: the short way finishes on 10, although it was heading
        // for 370.
        EXPECT_EQ(o.transform().localRotationZ(), c.to);
    }
}
