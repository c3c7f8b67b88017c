// Aiming and firing with the keyboard: how the arrow keys turn the aim, that
// the aim stays inside the band on the screen, that the shooter traces,
// marks and fires it exactly as the pointer's, Space, Enter and Tab, the
// pointer taking the aim back, and the hammer struck by the keys.
#include <gtest/gtest.h>

#include <cmath>

#include "game/LevelData.h"
#include "shooter/KeyboardAim.h"
#include "shooter/PropShot.h"
#include "ShooterFixture.h"

using namespace shooter_test;
using hexpop::KeyboardAim;

namespace keyboard_aim_test {

// --- turning ---

struct Turn {
    KeyboardAim aim;
    engine::Input input;
    // One frame of `seconds` with the keys as they are.
    void frame(float seconds = kFrame) {
        aim.update(input, seconds);
        input.endFrame();
    }
    void hold(float seconds) {
        for (float t = 0; t < seconds - 1e-6f; t += kFrame) frame();
    }
};

TEST(KeyboardAim, APressTurnsOneStepAndShiftMakesItFine) {
    struct Case { const char* key; bool shift; float turned; };
    for (const Case c : {Case{"right", false, KeyboardAim::kStep}, Case{"left", false, -KeyboardAim::kStep},
                         Case{"right", true, KeyboardAim::kFineStep}, Case{"left", true, -KeyboardAim::kFineStep}}) {
        Turn t;
        if (c.shift) t.input.pressKey("left_shift");
        t.input.pressKey(c.key);
        t.frame();
        t.input.releaseKey(c.key);
        t.frame();
        EXPECT_FLOAT_EQ(t.aim.angle(), c.turned) << c.key << (c.shift ? " with shift" : "");
    }
}

TEST(KeyboardAim, AHeldKeyWaitsAMomentThenTurnsFasterUpToTheTopSpeed) {
    Turn t;
    t.input.pressKey("right");
    t.frame();
    t.hold(KeyboardAim::kHoldDelay - 2 * kFrame);
    EXPECT_FLOAT_EQ(t.aim.angle(), KeyboardAim::kStep) << "nothing more before the delay";

    auto turnedOver = [&t](float seconds) {
        const float before = t.aim.angle();
        t.hold(seconds);
        return t.aim.angle() - before;
    };
    const float first = turnedOver(0.25f), second = turnedOver(0.25f);
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first * 1.5f) << "it gains speed";
    turnedOver(2.f);  // long past the time it takes to reach the top speed
    EXPECT_NEAR(turnedOver(1.f), KeyboardAim::kTopSpeed, 1.f);

    t.input.pressKey("left");  // both held: no turn
    t.frame();
    const float stands = t.aim.angle();
    t.hold(0.5f);
    EXPECT_FLOAT_EQ(t.aim.angle(), stands);
}

TEST(KeyboardAim, ShiftHeldTurnsSlowlyAndSteadily) {
    Turn t;
    t.input.pressKey("right_shift");
    t.input.pressKey("left");
    t.frame();
    t.hold(1.f);  // past the delay
    const float before = t.aim.angle();
    t.hold(1.f);
    EXPECT_NEAR(t.aim.angle() - before, -KeyboardAim::kFineSpeed, 0.1f);
}

// --- the band on the screen ---

struct BandCase {
    const char* name;
    Vec2 shooter;
};

class AimPointCases : public ::testing::TestWithParam<BandCase> {};

// Whatever the keys ask for, the aim point is a point a pointer could hold:
// on the screen and strictly inside the band, on the ray of the angle; and
// the widest aims reach the corners of the band.
TEST_P(AimPointCases, StaysInsideTheBandOnTheScreenAlongItsAngle) {
    KeyboardAim::Bounds b;
    b.shooter = GetParam().shooter;
    b.bandLow = 0.3f * 1280;
    b.bandHigh = 0.8f * 1280;
    KeyboardAim aim;
    for (float asked = -120; asked <= 120; asked += 0.5f) {
        aim.setAngle(asked);
        aim.clampTo(b);
        const Vec2 p = aim.aimPoint(b);
        ASSERT_GT(p.y, b.bandLow) << asked;
        ASSERT_LT(p.y, b.bandHigh) << asked;
        ASSERT_GE(p.x, 0) << asked;
        ASSERT_LE(p.x, b.width) << asked;
        const float along = std::atan2(p.x - b.shooter.x, p.y - b.shooter.y) * engine::kRadToDeg;
        ASSERT_NEAR(along, aim.angle(), 1e-3f) << asked;
    }
    for (float side : {-1.f, 1.f}) {
        aim.setAngle(side * 120);
        aim.clampTo(b);
        const Vec2 corner = aim.aimPoint(b);
        EXPECT_NEAR(corner.y, b.bandLow + KeyboardAim::kInset, 0.01f);
        EXPECT_NEAR(corner.x, side > 0 ? b.width - KeyboardAim::kInset : KeyboardAim::kInset, 0.01f);
    }
}

const BandCase kBandCases[] = {{"Centred", {360, 150}}, {"OffCentre", {200, 300}}, {"JustUnderTheBand", {360, 360}}};

INSTANTIATE_TEST_SUITE_P(KeyboardAim, AimPointCases, ::testing::ValuesIn(kBandCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- in the shooter ---

constexpr int kRed = 1, kYellow = 2, kBlue = 5;

class KeyboardShooter : public ShooterFixture {
protected:
    void SetUp() override {
        ShooterFixture::SetUp();
        makeBoard(11, 9);
        red1 = &putBall(5, 4, kRed);
        red2 = &putBall(6, 4, kRed);
        putBall(2, 4, kBlue);
        loadLauncherBall(kRed);
        loadNextBall(kYellow);
        gm->isShort = true;
        frame();
    }
    void tap(const char* key) {
        scene.input().pressKey(key);
        frame();
        scene.input().releaseKey(key);
        frame();
    }
    // Right held for `seconds`, then let go.
    void turnRight(float seconds) {
        scene.input().pressKey("right");
        runFor(seconds);
        scene.input().releaseKey("right");
        frame();
    }
    std::vector<Vec3> linePoints() const {
        std::vector<Vec3> points;
        for (int k = 0; k < shooter->_lineRender->positionCount(); ++k) points.push_back(shooter->_lineRender->getPosition(k));
        return points;
    }
    Object *red1 = nullptr, *red2 = nullptr;
};

// The keys' aim is the pointer's: the same trace, landing cell, marker,
// dots and group preview as a pointer held at the point the keys stand for.
TEST_F(KeyboardShooter, AimsExactlyAsThePointerHeldAtItsAimPoint) {
    turnRight(0.55f);
    ASSERT_TRUE(shooter->aiming()) << "the keys aim while they lead";
    const Vec2 stood = shooter->aimPoint();
    const std::vector<Vec3> byKeys = linePoints();
    const int column = shooter->x, row = shooter->y;
    const bool markedByKeys = marked(red1) && marked(red2);
    const size_t dots = shooter->dianTx.size();
    ASSERT_GE(byKeys.size(), 2u);

    press(stood);
    frame();
    EXPECT_FALSE(shooter->keysLead()) << "the pointer's press takes the aim";
    EXPECT_EQ(linePoints(), byKeys);
    EXPECT_EQ(shooter->x, column);
    EXPECT_EQ(shooter->y, row);
    EXPECT_EQ(marked(red1) && marked(red2), markedByKeys);
    EXPECT_EQ(shooter->dianTx.size(), dots);
    EXPECT_TRUE(shooter->nearPotint->activeSelf());
}

TEST_F(KeyboardShooter, TheKeysGoOnFromWhereThePointerLastAimed) {
    const Vec2 pointer = screenOf(launcher->transform().position()) + Vec2{-150, 400};
    press(pointer);
    frame();
    release({pointer.x, 100});  // let go below the band: nothing fires
    frame();
    tap("right");
    const Vec2 s = screenOf(launcher->transform().position());
    const float pointerAngle = std::atan2(pointer.x - s.x, pointer.y - s.y) * engine::kRadToDeg;
    EXPECT_NEAR(shooter->keyboardAim().angle(), pointerAngle + KeyboardAim::kStep, 1e-3f);
    EXPECT_TRUE(shooter->aiming());
}

class FireKeys : public KeyboardShooter, public ::testing::WithParamInterface<const char*> {};

// Space, Enter and the keypad's Enter fire the aim of the frame; the ball
// flies and shooting waits for it.
TEST_P(FireKeys, FireTheAimOfTheFrame) {
    const int moves = gm->moveNum;
    tap(GetParam());
    EXPECT_FALSE(gm->isShort) << "the ball is in flight";
    runFor(1.5f);
    EXPECT_EQ(gm->moveNum, moves - 1) << "the shot counted its move";
}

INSTANTIATE_TEST_SUITE_P(KeyboardShooter, FireKeys, ::testing::Values("space", "return", "keypad_enter"));

TEST_F(KeyboardShooter, AFireKeyWhileShootingWaitsFiresNothing) {
    gm->isShort = false;
    const int moves = gm->moveNum;
    Object* launched = gm->ballNumber[0].get();
    tap("space");
    runFor(1.f);
    EXPECT_EQ(gm->moveNum, moves);
    EXPECT_EQ(gm->ballNumber[0].get(), launched);
    EXPECT_FALSE(shooter->aiming());
}

TEST_F(KeyboardShooter, TabSwapsTheLauncherBallsAsATapDoes) {
    Object* first = gm->ballNumber[0].get();
    Object* second = gm->ballNumber[1].get();
    tap("tab");
    EXPECT_FALSE(gm->isShort) << "no shot while the balls change places";
    tap("tab");  // during the swap: ignored
    runFor(0.6f);
    EXPECT_EQ(gm->ballNumber[0].get(), second);
    EXPECT_EQ(gm->ballNumber[1].get(), first);
    EXPECT_TRUE(gm->isShort);
}

// With the hammer armed the keys show where it would strike: the ball the
// trace runs into. The fire key strikes it.
TEST_F(KeyboardShooter, TheFireKeyStrikesTheBallTheHammerAimsAt) {
    ASSERT_TRUE(hexpop::armHammer());
    // Straight up from the launcher's column runs into the red ball at (5, 4).
    tap("right");
    tap("left");
    ASSERT_GE(shooter->_lineRender->positionCount(), 2) << "the trace shows where the hammer goes";
    EXPECT_GT(shooter->_lineRender->startWidth, 0);
    EXPECT_TRUE(gm->isHammer);
    scene.input().pressKey("space");
    frame();
    EXPECT_FALSE(gm->isHammer);
    EXPECT_EQ(kindAt(5, 4), 0) << "struck";
    EXPECT_EQ(kindAt(6, 4), kRed);
}

}  // namespace keyboard_aim_test
