// The shot after release: flight, snap, resolution, move count, bubbles,
// and the win run.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "game/LevelData.h"
#include "platform/core/Log.h"
#include "ui/SUIManager.h"
#include "ShooterFixture.h"

using namespace shooter_test;
using hexpop::PropsType;
using hexpop::kind::Bubble;

namespace {

constexpr int kRed = 1, kYellow = 2, kBlue = 5;
// Straight up from the launcher, slightly right so no landing cell ties.
const Vec2 kUp{362, 700};

class Flight : public ShooterFixture {
protected:
    // Lets the shot fly, land and resolve (rings, drop check, queue advance).
    void settle(float seconds = 1.5f) { runFor(seconds); }

    Object& arm(int launched, int next = kYellow) {
        Object& ball = loadLauncherBall(launched);
        loadNextBall(next);
        gm->isShort = true;
        frame();
        return ball;
    }
};

}  // namespace

// 45 degrees to the upper left on a tall empty board: three wall bounces,
// then the ceiling. The ball turns one radius inside each wall and flies at
// 25 units a second the whole way.
TEST_F(Flight, BounceShotTurnsOneRadiusInsideTheWallsAtFlightSpeed) {
    makeBoard(11, 30);
    Object& ball = arm(kRed);
    const Vec2 shooterOnScreen = screenOf(launcher->transform().position());
    const Vec2 pointer = shooterOnScreen + Vec2{-300, 300};
    aimAndFire(pointer);
    float leftmost = std::numeric_limits<float>::max(), rightmost = -leftmost;
    int framesInFlight = 0;
    while (ball.tag == "move" && framesInFlight < 200) {
        frame();
        ++framesInFlight;
        leftmost = std::min(leftmost, ball.transform().position().x);
        rightmost = std::max(rightmost, ball.transform().position().x);
    }
    EXPECT_NEAR(leftmost, 0.f, 1e-4f);        // the left wall's face is at -r
    EXPECT_NEAR(rightmost, 20 * kR, 1e-4f);   // the right wall's face is at 21r
    // The four segments of this trace are 23.57 units long: 0.94 s at 25 units/s.
    EXPECT_GE(framesInFlight, 56);
    EXPECT_LE(framesInFlight, 62);
    EXPECT_EQ(shooter->x, 1);
    EXPECT_EQ(shooter->y, 29);
}

TEST_F(Flight, TheLandingCellTakesTheBallsOwnRecord) {
    makeBoard(11, 7);
    putBall(5, 6, kYellow);
    Object& ball = arm(kRed);
    aimAndFire(kUp);
    settle(0.6f);
    const auto* info = ball.getComponent<hexpop::MyBallInfo>();
    const auto& cell = map->m_ball[static_cast<size_t>(shooter->x)][static_cast<size_t>(shooter->y)];
    EXPECT_EQ(cell, info->record);
    EXPECT_EQ(cell->myBall.get(), &ball);
    EXPECT_EQ(cell->ballPostion, map->cellCentre(shooter->x, shooter->y));
    EXPECT_EQ(ball.tag, "ball");
    EXPECT_EQ(ball.parent(), boardBalls);
    EXPECT_EQ(shooter->_lineRender->positionCount(), 0);
}

// Landing beside a single red: nothing bursts, the move counts (6 -> 5 starts
// the warning), and the queue moves the next ball up and allows shooting again.
TEST_F(Flight, ATouchOnOneBallOfTheColourBurstsNothingAndCountsTheMove) {
    makeBoard(11, 7);
    Object& top = putBall(5, 6, kRed);
    gm->moveNum = 6;
    Object& fired = arm(kRed, kRed);  // a next ball whose colour has left the board would be replaced
    Object* next = gm->ballNumber[1].get();
    aimAndFire(kUp);
    settle();
    EXPECT_EQ(kindAt(5, 6), kRed);
    EXPECT_EQ(ballAt(5, 6), &top);
    EXPECT_EQ(ballAt(shooter->x, shooter->y), &fired);
    EXPECT_EQ(gm->currentScore, 0);
    EXPECT_EQ(gm->moveNum, 5);
    EXPECT_TRUE(gm->changeText);
    EXPECT_EQ(gm->ballNumber[0].get(), next);
    EXPECT_TRUE(gm->isShort);
}

TEST_F(Flight, ThreeOfAColourBurst) {
    makeBoard(11, 7);
    putBall(5, 6, kRed);
    putBall(6, 6, kRed);
    putBall(0, 6, kBlue);
    arm(kRed);
    aimAndFire(kUp);
    settle();
    EXPECT_EQ(kindAt(5, 6), 0);
    EXPECT_EQ(kindAt(6, 6), 0);
    EXPECT_EQ(kindAt(shooter->x, shooter->y), 0);
    EXPECT_EQ(kindAt(0, 6), kBlue);
    EXPECT_EQ(gm->currentScore, 150);
}

TEST_F(Flight, AGoldBubbleOnTheWayPaysThreeGoldAndTheBallFliesOn) {
    makeBoard(11, 7);
    putBall(5, 6, kYellow);
    putBall(5, 2, Bubble, PropsType::gold);
    Object& ball = arm(kRed);
    aimAndFire(kUp);
    settle(0.6f);
    EXPECT_EQ(gm->gold, 3);
    EXPECT_EQ(kindAt(5, 2), 0);
    EXPECT_GE(shooter->y, 5);
    EXPECT_EQ(ballAt(shooter->x, shooter->y), &ball);
}

TEST_F(Flight, ALightningBubbleClearsItsRowAndConsumesTheShot) {
    makeBoard(11, 7);
    putBall(5, 6, kYellow);
    putBall(0, 6, kBlue);
    putBall(5, 2, Bubble, PropsType::lightning);
    putBall(0, 2, kBlue);
    putBall(3, 2, kYellow);
    putBall(10, 2, hexpop::kind::Sha);
    const hexpop::BallRef ball = &arm(kRed);
    const int movesBefore = gm->moveNum = 8;
    aimAndFire(kUp);
    settle();
    for (int column = 0; column < 11; ++column) EXPECT_EQ(kindAt(column, 2), 0) << "column " << column;
    EXPECT_EQ(kindAt(5, 6), kYellow);
    EXPECT_EQ(kindAt(0, 6), kBlue);
    EXPECT_EQ(kindAt(shooter->x, shooter->y), 0);  // the shot landed as nothing
    EXPECT_FALSE(ball);
    EXPECT_EQ(gm->moveNum, movesBefore - 1);
    EXPECT_TRUE(gm->isShort);
}

// A board without a single free cell: the ball cannot join it, and nothing
// that is there is covered.
TEST_F(Flight, WithNoFreeCellLeftTheBallLeavesAndTheBoardStays) {
    makeBoard(11, 3);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < map->rowLength(row); ++column) putBall(column, row, (column + row) % 2 ? kYellow : kBlue);
    const hexpop::BallRef ball = &arm(kRed);
    gm->moveNum = 9;
    aimAndFire(kUp);
    settle();
    EXPECT_FALSE(ball);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < map->rowLength(row); ++column) EXPECT_NE(kindAt(column, row), 0);
    EXPECT_EQ(gm->moveNum, 8);
}

// The shot that clears the last colour: the move is not counted; the next
// ball and then one bonus ball per move left fly as a show, the next ball
// scoring ballScore and the bonus balls ballScore x 2 each.
TEST_F(Flight, ClearingTheLastColourStartsTheWinRun) {
    makeBoard(11, 7);
    putBall(5, 6, kRed);
    putBall(6, 6, kRed);
    gm->moveNum = 5;
    arm(kRed, kBlue);
    aimAndFire(kUp);
    runFor(3.f);
    EXPECT_EQ(gm->moveNum, 0);
    EXPECT_EQ(gm->currentGold, 5 + 29);
    EXPECT_EQ(gm->currentScore, 150 + 50 + 4 * 50 * 2);
    EXPECT_FALSE(gm->isShort);
    EXPECT_FALSE(gm->isPro);
    EXPECT_FALSE(launcher->child(0).activeSelf());  // the swap control is hidden
}

// The last move with colours left asks for the continue offer while a
// continue is left, and for the failure screen once it has been used.
TEST_F(Flight, TheLastMoveOpensTheContinueOfferOrTheFailureScreen) {
    // A screen manager without layer roots: the screens are built from the
    // shipped templates and placed under it.
    auto& ui = scene.createObject("SUIManager").addComponent<hexpop::SUIManager>();
    using hexpop::EUITYPE;
    struct Case { int continuesLeft; EUITYPE screen; EUITYPE notScreen; };
    for (const Case& c : {Case{1, EUITYPE::InadequateSteps, EUITYPE::GameFailure},
                          Case{0, EUITYPE::GameFailure, EUITYPE::InadequateSteps}}) {
        makeBoard(11, 7);
        putBall(5, 6, kRed);
        putBall(0, 6, kBlue);
        gm->moveNum = 1;
        gm->resurrectionNumber = c.continuesLeft;
        arm(kBlue, kBlue);
        aimAndFire(kUp);
        settle();
        EXPECT_EQ(gm->moveNum, 0);
        EXPECT_FALSE(gm->isShort);
        EXPECT_NE(ui.find(c.screen), nullptr) << toString(c.screen);
        EXPECT_EQ(ui.find(c.notScreen), nullptr) << toString(c.notScreen);
        ui.CloseUI(c.screen);
        scene.tick(kFrame);
    }
}
