// Whole shots through the real game, headless: a level of our own, a
// scripted pointer, the state dump at the end. The launcher's colours come
// from the board's lowest colour rows, so each level keeps its colour balls
// in one row and fills the rest with tie balls (kind 10, no colour): every
// launcher ball is then red.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "scenarios/ShotRun.h"

namespace hexpop::testing {
namespace {

using Cells = std::set<std::pair<int, int>>;

Cells filled(const ShotResult& run) {
    const auto cells = run.filledCells();
    return Cells(cells.begin(), cells.end());
}

// Aimed a little right of straight up, the ball meets the top row's red in
// column 5 from below and right: it lands in column 5 of the next row, which
// touches columns 5 and 6 of the top row.
constexpr int kRightOfUp = 10;
constexpr int kLeftOfUp = -10;

// The screen was opened, or asked for while its template does not exist yet.
bool screenAskedFor(const ShotResult& run, const std::string& screen) {
    for (const auto& [layer, screens] : run.dump["screens"]["visible"].items())
        for (const auto& s : screens)
            if (s == screen) return true;
    return run.log.find("UIPrefabs/" + screen) != std::string::npos;
}

void expectRan(const ShotResult& run) {
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_TRUE(run.dump.is_object()) << run.log;
    ASSERT_TRUE(run.dump["grid"].is_object()) << "no level was played\n" << run.log;
}

TEST(ShotScenario, AShotTouchingTwoOfItsColourBurstsThree) {
    const ShotResult run = play({{row("TTTTTRRTTTR")}, 10, shotUp(kFirstShotFrame, kRightOfUp)});
    expectRan(run);
    EXPECT_EQ(run.state("currentScore"), 150);
    EXPECT_EQ(run.state("moveNum"), 9);
    Cells expected;
    for (int column : {0, 1, 2, 3, 4, 7, 8, 9, 10}) expected.insert({column, 0});
    EXPECT_EQ(filled(run), expected);
    EXPECT_EQ(run.state("isShort"), true);
}

TEST(ShotScenario, AShotTouchingOneOfItsColourBurstsNothingAndCountsTheMove) {
    const ShotResult run = play({{row("TTTTTRTTTTR")}, 10, shotUp(kFirstShotFrame, kLeftOfUp)});
    expectRan(run);
    EXPECT_EQ(run.state("currentScore"), 0);
    EXPECT_EQ(run.state("moveNum"), 9);
    EXPECT_EQ(run.kindFromTop(4, 1), 1);  // the ball stays where it landed
    EXPECT_EQ(run.kindFromTop(5, 0), 1);
}

// Four reds hold three ties: landing beside them bursts five (+250) and the
// ties fall (+100 each).
TEST(ShotScenario, BallsThatLoseTheirLinkFallAndScoreDouble) {
    const ShotResult run =
        play({{row("TTTTTRRRRTR"), row(".......T.."), row(".......TT..")}, 8, shotUp(kFirstShotFrame, kRightOfUp)});
    expectRan(run);
    EXPECT_EQ(run.state("currentScore"), 250 + 300);
    EXPECT_EQ(run.state("moveNum"), 7);
    Cells expected;
    for (int column : {0, 1, 2, 3, 4, 9, 10}) expected.insert({column, 0});
    EXPECT_EQ(filled(run), expected);
}

TEST(ShotScenario, AGoldBubbleOnTheWayPaysThreeGold) {
    const ShotResult run =
        play({{row("TTTTTRRTTTR"), row(".........."), row(".....g.....")}, 8, shotUp(kFirstShotFrame, kRightOfUp)});
    expectRan(run);
    EXPECT_EQ(run.state("gold"), 3);
    EXPECT_EQ(run.kindFromTop(5, 2), 0);
    EXPECT_EQ(run.state("currentScore"), 150);  // the ball flew on and burst its group
}

// The lightning bubble clears its row (two ties, +100) and takes the shot:
// the ball lands as nothing, the reds stay and the move counts.
TEST(ShotScenario, ALightningBubbleClearsItsRowAndConsumesTheShot) {
    const ShotResult run = play(
        {{row("TTTTTRRTTTR"), row("T........T"), row("T....l....T")}, 8, shotUp(kFirstShotFrame, kRightOfUp)});
    expectRan(run);
    for (int column = 0; column < 11; ++column) EXPECT_EQ(run.kindFromTop(column, 2), 0) << column;
    EXPECT_EQ(run.kindFromTop(0, 1), 10);
    EXPECT_EQ(run.kindFromTop(9, 1), 10);
    EXPECT_EQ(run.kindFromTop(5, 0), 1);
    EXPECT_EQ(run.kindFromTop(6, 0), 1);
    EXPECT_EQ(run.kindFromTop(5, 1), 0);
    EXPECT_EQ(run.state("currentScore"), 100);
    EXPECT_EQ(run.state("moveNum"), 7);
}

// A bubble's cell is free: the ball takes it, popping the bubble, and bursts
// the reds it touches from there.
TEST(ShotScenario, AimingAtABubbleLandsInItsCell) {
    const ShotResult run = play({{row("TTTTTRRTTTR"), row(".....P....")}, 9, shotUp(kFirstShotFrame, kRightOfUp)});
    expectRan(run);
    EXPECT_EQ(run.kindFromTop(5, 1), 0);
    EXPECT_EQ(run.kindFromTop(5, 0), 0);
    EXPECT_EQ(run.state("currentScore"), 150);
}

// Off the left wall at 45 degrees into the top row's gap at column 0: the
// ball flies one radius inside the wall and lands in the gap's row below.
TEST(ShotScenario, ABounceShotLandsBesideTheWall) {
    const ShotResult run =
        play({{row("TTTTTTTTTTR"), row("R.........")}, 9, shotAt(kFirstShotFrame, 360 - 300, 1280 - (246 + 300))});
    expectRan(run);
    EXPECT_EQ(run.state("moveNum"), 8);
    // The red at the left of the second row and the new one beside or below it.
    int reds = 0;
    for (auto [column, fromTop] : run.filledCells())
        if (run.kindFromTop(column, fromTop) == 1 && column <= 1) ++reds;
    EXPECT_EQ(reds, 2);
}

// Clearing the last colour: no move is counted, the next ball and five bonus
// balls fly (+50, then +50 x 2 for each of the five moves left), the tie
// balls left fall off, and the level-won screen is asked for.
TEST(ShotScenario, TheShotThatClearsTheLastColourStartsTheWinRun) {
    ShotPlay how{{row("TTTTTRRTTTT")}, 6, shotUp(kFirstShotFrame, kRightOfUp)};
    how.frames = 480;
    const ShotResult run = play(how);
    expectRan(run);
    EXPECT_EQ(run.state("moveNum"), 0);
    EXPECT_EQ(run.state("currentGold"), 6 + 29);
    EXPECT_EQ(run.state("currentScore"), 150 + 50 + 5 * 50 * 2);
    EXPECT_EQ(run.state("isShort"), false);
    EXPECT_TRUE(run.filledCells().empty());
    EXPECT_TRUE(screenAskedFor(run, "UIWin")) << run.log;
}

TEST(ShotScenario, TheLastMoveWithColoursLeftOffersAContinue) {
    const ShotResult run = play({{row("TTTTTRTTTTR"), row("..........")}, 1, shotUp(kFirstShotFrame, kLeftOfUp)});
    expectRan(run);
    EXPECT_EQ(run.state("moveNum"), 0);
    EXPECT_EQ(run.state("isShort"), false);
    EXPECT_NE(run.log.find("Game over!~"), std::string::npos);
    EXPECT_TRUE(screenAskedFor(run, "InadequateSteps")) << run.log;
}

// --- prop balls, loaded with the developer keys ---

ShotPlay propShot(LevelRows rows, int moves, const char* key, int dx) {
    ShotPlay how{std::move(rows), moves, join({std::to_string(kFirstShotFrame - 5) + " key " + key}, shotUp(kFirstShotFrame, dx))};
    how.dev = true;
    return how;
}

// A bomb landing below the top row takes the four reds within 1.18 of it.
TEST(ShotScenario, ABombBurstsWhatLiesWithinItsRadius) {
    const ShotResult run = play(propShot({row("RRRRRRRRRRR"), row("..........")}, 9, "b", kRightOfUp));
    expectRan(run);
    Cells expected;
    for (int column : {0, 1, 2, 3, 8, 9, 10}) expected.insert({column, 0});
    EXPECT_EQ(filled(run), expected);
    EXPECT_EQ(run.state("currentScore"), 5 * 50);
    EXPECT_EQ(run.state("moveNum"), 8);
}

TEST(ShotScenario, ALaserBurstsEveryBallOnItsLineThroughTheGap) {
    const ShotResult run =
        play(propShot({row("RRRR.R.RRRR"), row(".........."), row(".....Y.....")}, 8, "z", 0));
    expectRan(run);
    Cells expected;
    for (int column : {0, 1, 2, 3, 7, 8, 9, 10}) expected.insert({column, 0});
    EXPECT_EQ(filled(run), expected);
    EXPECT_EQ(run.state("currentScore"), 100);
    for (auto [column, fromTop] : run.filledCells()) EXPECT_NE(run.kindFromTop(column, fromTop), 14);
}

// The lightning ball lands in the second row and clears all of it.
TEST(ShotScenario, ALightningBallClearsItsWholeRow) {
    const ShotResult run = play(propShot({row("TTTTTRRTTTR"), row("T........T")}, 9, "l", kRightOfUp));
    expectRan(run);
    for (int column = 0; column < 10; ++column) EXPECT_EQ(run.kindFromTop(column, 1), 0) << column;
    EXPECT_EQ(run.kindFromTop(5, 0), 1);
}

// A rainbow beside a single red and a yellow pair bursts both, whatever their size.
TEST(ShotScenario, ARainbowBurstsEveryTouchingGroupNearby) {
    const ShotResult run = play(propShot({row("TTTTTRYYTTR")}, 10, "r", kRightOfUp));
    expectRan(run);
    EXPECT_EQ(run.kindFromTop(5, 0), 0);
    EXPECT_EQ(run.kindFromTop(6, 0), 0);
    EXPECT_EQ(run.kindFromTop(7, 0), 0);
    EXPECT_EQ(run.kindFromTop(10, 0), 1);
}

// The hammer on the one top ball two ties hang from: it bursts (+50), they
// fall (+100 each).
TEST(ShotScenario, TheHammerOnTheOnlyLinkDropsWhatHangsFromIt) {
    // The camera rests one row pitch below the lowest row, so the top row is
    // three pitches (57 pixels each) above the screen's middle.
    const std::string onTheTopBall = " 360 " + std::to_string(1280 - (640 + 3 * 57));
    ShotPlay how{{row("TTTT.R.TTTR"), row("....T....."), row("....T......")},
                 8,
                 {std::to_string(kFirstShotFrame - 5) + " key h", std::to_string(kFirstShotFrame) + " down" + onTheTopBall,
                  std::to_string(kFirstShotFrame + 2) + " up" + onTheTopBall}};
    how.dev = true;
    const ShotResult run = play(how);
    expectRan(run);
    EXPECT_EQ(run.kindFromTop(5, 0), 0);
    EXPECT_EQ(run.kindFromTop(4, 1), 0);
    EXPECT_EQ(run.kindFromTop(4, 2), 0);
    EXPECT_EQ(run.state("isHammer"), false);
    EXPECT_EQ(run.state("currentScore"), 50 + 200);
    EXPECT_EQ(run.state("moveNum"), 8);
    EXPECT_EQ(run.state("isShort"), true);
}

}  // namespace
}  // namespace hexpop::testing
