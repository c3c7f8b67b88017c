/*
 * Lays out small boards from text and checks what happens to balls that have lost their link to
 * the top row. The main path is the end of a shot: checkLinks runs the two selection steps, then
 * starts the routine that drops what is left hanging. Frames are stepped by hand so that score,
 * board records and ball objects can be checked at the moment each should change. The same path is
 * used with a camera and launcher in place to check that they follow the board, and a table covers
 * the column rule for the sideways drift.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BoardFixture.h"

using hexpop::BallList;
using hexpop::BallRef;
using hexpop::GameManager;

namespace hexpop::testing {
namespace {

class Falling : public BoardFixture {
protected:
    // What the shooter does at the end of every shot.
    void checkLinks() {
        // The two selections fill topBall and thisAllBall from the current board, so they run
        // before the routine that works out the falling balls.
        gm->selectTopBall();
        gm->selectAllBall();
        gm->startRoutine("selectLinkTopBall", gm->selectLinkTopBall());
    }
};

TEST_F(Falling, ThreeDetachedBallsFallAfterTheBurst) {
    layBoard({
        "Y....",
        "R...",
        "RR...",
        "B...",
        "BB...",
    });
    // Rows are drawn top first but counted from the bottom, so "BB..." is row 0. The references
    // are taken now because ball() gives null for these cells once the fall begins.
    const BallList blues = {ball(0, 0), ball(1, 0), ball(0, 1)};
    const BallRef yellow = ball(0, 4);
    // The group is the three reds at (0,3), (0,2) and (1,2), which are all that joins the blues to
    // the yellow ball in the top row.
    searchGroupFrom(0, 3);
    gm->destroBall();
    checkLinks();
    EXPECT_EQ(gm->topBall, BallList{yellow});
    EXPECT_EQ(gm->thisAllBall, (BallList{blues[0], blues[1], blues[2], yellow}));

    // The drop waits for the burst's two rings: 2 x 0.073 s, the ninth frame.
    tick(8);
    EXPECT_TRUE(gm->lostLink.empty());
    EXPECT_EQ(gm->currentScore, 150);
    tick();
    EXPECT_EQ(gm->lostLink, blues);
    EXPECT_EQ(gm->linkTopBall, BallList{yellow});
    EXPECT_EQ(gm->currentScore, 150 + 300);
    EXPECT_FLOAT_EQ(gm->speed, 0.1f);  // no camera to move
    for (auto [column, row] : std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}}) {
        // The cells are emptied as soon as the fall starts, while the ball objects are still
        // moving.
        EXPECT_EQ(kindAt(column, row), 0);
        EXPECT_EQ(ball(column, row), nullptr);
    }

    tick(30);  // the half-second fall
    for (const BallRef& b : blues) {
        // After the fall the balls are hidden but still exist; the references turn empty only when
        // the objects are destroyed.
        ASSERT_TRUE(b);
        EXPECT_FALSE(b->activeSelf());
    }
    tick(181);  // gone three seconds later
    for (const BallRef& b : blues) EXPECT_FALSE(b);
    EXPECT_TRUE(yellow && yellow->activeSelf());
}

TEST_F(Falling, NoTwoBallsInARowDriftTheSameWay) {
    // Twenty balls in column 5 and nothing in the top row: everything falls.
    std::vector<std::string> rows(21);
    for (int i = 0; i < 21; ++i) {
        std::string row(static_cast<size_t>(i % 2 == 1 ? 10 : 11), '.');
        if (i > 0) row[5] = 'R';  // drawn top first: the top row stays empty
        rows[static_cast<size_t>(i)] = row;
    }
    layBoard(rows);
    checkLinks();
    // With no burst to wait for, the drop starts inside checkLinks, so the list is already filled
    // before any frame runs.
    const BallList falling = gm->lostLink;
    ASSERT_EQ(falling.size(), 20u);
    tick(30);

    const float r = map->m_BallRadius;
    int previous = 0;
    for (const BallRef& b : falling) {
        const BallRecord& record = *b->getComponent<MyBallInfo>()->record;
        const engine::Vec2 from = map->cellCentre(5, record.y);
        const engine::Vec3 at = b->transform().position();
        // A drift is a whole number of cells, each two radii wide, and positive means left. From
        // column 5 even the largest drift of 5 ends at column 0, still on the board, so no ball
        // here has to turn right.
        const int drift = static_cast<int>(std::lround((from.x - at.x) / (2 * r)));
        EXPECT_GE(drift, 1);
        EXPECT_LE(drift, 5);
        EXPECT_NE(drift, previous) << "row " << record.y;
        EXPECT_NEAR(at.y, from.y - 3, 1e-4);
        EXPECT_FLOAT_EQ(at.z, -0.2f);
        previous = drift;
    }
}

TEST_F(Falling, CameraFollowsTheBoardAtFourAndAHalfUnitsASecond) {
    for (const bool alreadyThere : {false, true}) {
        layBoard({"YYYYY", "YYYY", "YYYYY"});
        engine::Object& camera = scene.createObject("Main Camera");
        engine::Object& launcher = scene.createObject("shorts");
        map->mainCamera = &camera;
        map->shorts = &launcher;
        map->nowAllBallCrolor();
        // Read after nowAllBallCrolor has gone over the new board, as the target depends on that
        // board.
        const float target = map->moveNextY;
        const float startY = alreadyThere ? target : 5.f;
        camera.transform().setPosition({2.95f, startY, -10});
        gm->moveCarmera = true;
        checkLinks();

        if (alreadyThere) {
            // With no distance to cover, speed keeps its short 0.1 s wait and moveCarmera stays
            // set; a real move clears the flag and puts its own duration in speed.
            EXPECT_FLOAT_EQ(gm->speed, 0.1f);
            EXPECT_TRUE(gm->moveCarmera);
            tick(30);
            EXPECT_FLOAT_EQ(camera.transform().position().y, target);
            continue;
        }
        // Emptied so that the 14 balls found at the end (5 + 4 + 5) can only come from that
        // refresh.
        gm->thisAllBall.clear();  // refreshed when the camera has arrived
        const float seconds = std::abs(target - startY) / 4.5f;
        EXPECT_FLOAT_EQ(gm->speed, seconds);
        EXPECT_FALSE(gm->moveCarmera);
        // Rounded up to whole frames plus one, so the move has ended when the positions are read.
        tick(static_cast<int>(std::ceil(seconds * 60)) + 1);
        EXPECT_NEAR(camera.transform().position().y, target, 1e-4);
        EXPECT_NEAR(launcher.transform().position().y, target - 5 * map->offsetY - 1, 1e-4);
        EXPECT_EQ(gm->thisAllBall.size(), 14u);
    }
}

TEST(FallingRules, BallsDriftLeftUnlessThatLeavesTheBoard) {
    struct Case { int column, offset, expected; };
    // Column 2 by 4 would land on -2, so it goes right to 6; column 4 by 4 lands on 0, which still
    // counts as on the board.
    const Case cases[] = {{2, 4, 6}, {7, 4, 3}, {4, 4, 0}, {0, 1, 1}, {10, 5, 5}, {3, 5, 8}};
    for (const Case& c : cases)
        EXPECT_EQ(GameManager::fallColumn(c.column, c.offset, 11), c.expected) << c.column << " by " << c.offset;
}

}  // namespace
}  // namespace hexpop::testing
