// What bursts for the prop balls and the hammer, the laser's preview, the
// prop-use events, and the launcher's hand-back after a prop shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/LevelData.h"
#include "shooter/DevKeys.h"
#include "shooter/PropShot.h"
#include "shooter/ShotSupport.h"
#include "ShooterFixture.h"

using namespace shooter_test;
namespace kind = hexpop::kind;

namespace {

constexpr int kRed = 1, kYellow = 2, kGreen = 4, kBlue = 5, kPurple = 6;
const Vec2 kStraightUp{360, 700};

class SpecialShots : public ShooterFixture {
protected:
    void SetUp() override {
        ShooterFixture::SetUp();
        gm->isPro = true;
        gm->moveNum = 10;
    }

    // The launcher balls, then the prop ball of `propKind` loaded over them.
    void loadProp(int propKind) {
        loadLauncherBall(kRed);
        loadNextBall(kYellow);
        ASSERT_TRUE(hexpop::loadPropBall(propKind));
    }

    // The ball in the first slot as if it had just flown into the cell.
    Object& landInCell(int column, int row) {
        Object& ball = *gm->ballNumber[0];
        auto& record = *ball.getComponent<hexpop::MyBallInfo>()->record;
        const Vec2 at = map->cellCentre(column, row);
        ball.transform().setPosition({at.x, at.y, 0});
        ball.transform().setParent(&boardBalls->transform());
        ball.tag = "ball";
        record.ballPostion = at;
        record.x = column;
        record.y = row;
        record.myBall = &ball;
        map->m_ball[static_cast<size_t>(column)][static_cast<size_t>(row)] = ball.getComponent<hexpop::MyBallInfo>()->record;
        shooter->x = column;
        shooter->y = row;
        return ball;
    }

    std::set<std::pair<int, int>> filledCells() const {
        std::set<std::pair<int, int>> cells;
        for (int row = 0; row < map->curY; ++row)
            for (int column = 0; column < map->rowLength(row); ++column)
                if (kindAt(column, row) != 0) cells.insert({column, row});
        return cells;
    }
};

int colourFor(int column, int row) {
    constexpr int colours[] = {kRed, kYellow, kGreen, kBlue, kPurple};
    return colours[(column + 2 * row) % 5];
}

}  // namespace

// A full board around a bomb landing in (5,2): it bursts its cell, the six
// neighbours and the second ring out to 1.18 units, boundary included
// (same row, two cells away; two rows away, one cell aside), whatever the kinds.
TEST_F(SpecialShots, BombBurstsEverythingWithinItsRadiusBoundaryIncluded) {
    makeBoard(11, 7);
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < map->rowLength(row); ++column)
            if (!(column == 5 && row == 2)) putBall(column, row, colourFor(column, row));
    putBall(4, 3, kind::Sha);
    putBall(6, 2, kind::Bubble);
    loadProp(kind::Bomb);
    landInCell(5, 2);
    const auto before = filledCells();
    shooter->DesListB();

    const std::set<std::pair<int, int>> inRadius = {
        {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2},  // the row: 2r and 4r = 1.18 away
        {3, 1}, {4, 1}, {5, 1}, {6, 1}, {3, 3}, {4, 3}, {5, 3}, {6, 3},
        {4, 0}, {5, 0}, {6, 0}, {4, 4}, {5, 4}, {6, 4},  // two rows away: 2h and 4r
    };
    std::set<std::pair<int, int>> expected;
    std::set_difference(before.begin(), before.end(), inRadius.begin(), inRadius.end(),
                        std::inserter(expected, expected.end()));
    EXPECT_EQ(filledCells(), expected);
}

// A rainbow in (5,4) beside a single red and a blue group: both burst whole;
// a yellow and a green within 1.18 that do not touch it stay, and so does a
// red far away.
TEST_F(SpecialShots, RainbowBurstsTheTouchingGroupOfEveryKindNearby) {
    makeBoard(11, 7);
    putBall(4, 4, kRed);
    putBall(5, 5, kBlue);
    putBall(5, 6, kBlue);
    putBall(6, 6, kBlue);
    putBall(7, 4, kYellow);  // exactly 4r away: listed, not touching
    putBall(6, 5, kGreen);
    putBall(7, 6, kYellow);
    putBall(0, 6, kRed);
    loadProp(kind::Rainbow);
    landInCell(5, 4);
    shooter->DesListB();

    for (int t : {kind::Rainbow, kRed, kBlue, kYellow, kGreen})
        EXPECT_NE(std::find(shooter->caiqiu.begin(), shooter->caiqiu.end(), t), shooter->caiqiu.end()) << t;
    const std::set<std::pair<int, int>> left = {{7, 4}, {6, 5}, {7, 6}, {0, 6}};
    EXPECT_EQ(filledCells(), left);
}

TEST_F(SpecialShots, LightningBurstsItsWholeRowAndNothingElse) {
    makeBoard(11, 7);
    for (int column : {0, 2, 8, 10}) putBall(column, 2, colourFor(column, 2));
    putBall(3, 2, kind::Sha);
    putBall(9, 2, kind::Bubble);
    // The row above hangs from the top through its own column.
    for (int row = 3; row < 7; ++row) putBall(4, row, kBlue);
    loadProp(kind::Lightning);
    landInCell(5, 2);
    shooter->DesListB();
    const std::set<std::pair<int, int>> left = {{4, 3}, {4, 4}, {4, 5}, {4, 6}};
    EXPECT_EQ(filledCells(), left);
}

// Balls on one straight line with empty cells between them: the laser marks
// every one of them while aiming, past the first, and bursts them all.
TEST_F(SpecialShots, LaserMarksAndBurstsEveryBallOnItsLineThroughGaps) {
    makeBoard(11, 7);
    Object* line[] = {&putBall(5, 0, kRed), &putBall(5, 2, kYellow), &putBall(5, 4, kind::Sha),
                      &putBall(5, 6, kBlue)};
    Object& aside = putBall(0, 6, kGreen);
    loadProp(kind::Laser);
    gm->isShort = true;
    frame();
    press(kStraightUp);
    frame();
    ASSERT_EQ(shooter->hitObj.size(), 4u);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(shooter->hitObj[k].get(), line[k]) << k;  // nearest first
        EXPECT_TRUE(marked(line[k])) << k;
    }
    EXPECT_FALSE(marked(&aside));
    EXPECT_EQ(shooter->_lineRender->positionCount(), 2);

    release(kStraightUp);
    runFor(1.f);
    const std::set<std::pair<int, int>> left = {{0, 6}};
    EXPECT_EQ(filledCells(), left);  // the laser ball itself does not stay behind
}

// The hammer on the one top-row ball that holds a hanging pair: the ball
// bursts and the pair drops. A press beside the balls leaves it armed.
TEST_F(SpecialShots, HammerOnTheOnlyLinkDropsWhatHangsFromIt) {
    makeBoard(11, 7);
    Object& link = putBall(5, 6, kRed);
    putBall(4, 5, kYellow);
    putBall(4, 4, kBlue);
    putBall(0, 6, kGreen);
    putBall(10, 6, kPurple);
    loadLauncherBall(kRed);
    loadNextBall(kYellow);
    frame();
    ASSERT_TRUE(hexpop::armHammer());

    press(screenOf({kMiddle, 0.5f, 0}));  // empty space
    frame();
    EXPECT_TRUE(gm->isHammer);
    release(screenOf({kMiddle, 0.5f, 0}));
    frame();

    press(screenOf(link.transform().position()));
    frame();
    EXPECT_FALSE(gm->isHammer);
    release(screenOf(link.transform().position()));
    runFor(2.5f);
    const std::set<std::pair<int, int>> left = {{0, 6}, {10, 6}};
    EXPECT_EQ(filledCells(), left);
    EXPECT_FALSE(hexpop::propSelected());
    EXPECT_TRUE(gm->isShort);
    EXPECT_EQ(gm->moveNum, 10);  // the hammer takes no move
}

// After a fired prop ball the launcher balls come back, the move is counted
// and shooting resumes.
TEST_F(SpecialShots, APropShotHandsTheLauncherBallsBack) {
    makeBoard(11, 7);
    putBall(5, 6, kBlue);
    putBall(0, 6, kRed);  // both launcher colours stay on the board
    putBall(10, 6, kYellow);
    Object& first = loadLauncherBall(kRed);
    Object& second = loadNextBall(kYellow);
    ASSERT_TRUE(hexpop::loadPropBall(kind::Bomb));
    EXPECT_FALSE(first.activeSelf());
    EXPECT_FALSE(gm->startdic);
    gm->isShort = true;
    frame();
    aimAndFire(kStraightUp);
    EXPECT_FALSE(hexpop::loadPropBall(kind::Laser));  // not while it flies
    runFor(1.5f);
    EXPECT_EQ(gm->ballNumber[0].get(), &first);
    EXPECT_EQ(gm->ballNumber[1].get(), &second);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_EQ(gm->moveNum, 9);
    EXPECT_FALSE(hexpop::propSelected());
    EXPECT_TRUE(gm->startdic);
    EXPECT_TRUE(gm->isShort);
    EXPECT_EQ(kindAt(5, 6), 0);
}

struct PropEvent {
    int ballKind;
    const char* event;  // nullptr: no event
};

class PropUseEvents : public SpecialShots, public ::testing::WithParamInterface<PropEvent> {};

TEST_P(PropUseEvents, FiringAPropBallReportsItsUse) {
    makeBoard(11, 7);
    putBall(5, 6, kBlue);
    gm->LeveL = 12;
    if (kind::isColour(GetParam().ballKind)) {
        loadLauncherBall(GetParam().ballKind);
    } else {
        loadProp(GetParam().ballKind);
    }
    gm->isShort = true;
    frame();
    aimAndFire(kStraightUp);
    const auto& sent = hexpop::QSDKManager::sentEvents();
    const auto use = std::find_if(sent.begin(), sent.end(), [](const auto& e) { return e.name.rfind("use_", 0) == 0; });
    if (!GetParam().event) {
        EXPECT_EQ(use, sent.end());
        return;
    }
    ASSERT_NE(use, sent.end());
    EXPECT_EQ(use->name, GetParam().event);
    EXPECT_EQ(use->value1, "12");
}

INSTANTIATE_TEST_SUITE_P(Props, PropUseEvents,
                         ::testing::Values(PropEvent{kind::Bomb, "use_bomb"}, PropEvent{kind::Rainbow, "use_Universal"},
                                           PropEvent{kind::Lightning, "use_Lightning"},
                                           PropEvent{kind::Laser, "use_Laser"}, PropEvent{kRed, nullptr}));

TEST_F(SpecialShots, DeveloperKeysLoadPropBallsAndArmTheHammer) {
    makeBoard(11, 7);
    putBall(5, 6, kRed);
    loadLauncherBall(kRed);
    loadNextBall(kYellow);
    hexpop::installDevKeys(scene);
    const std::pair<const char*, int> keys[] = {
        {"b", kind::Bomb}, {"r", kind::Rainbow}, {"l", kind::Lightning}, {"z", kind::Laser}};
    for (auto [key, expected] : keys) {
        scene.input().keysDown.insert(key);
        frame();
        EXPECT_EQ(hexpop::kindOf(gm->ballNumber[0]), expected) << key;
    }
    scene.input().keysDown.insert("h");
    frame();
    EXPECT_TRUE(gm->isHammer);
    EXPECT_EQ(hexpop::kindOf(gm->ballNumber[0]), kRed);  // the laser ball went back for the hammer
}
