#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BoardFixture.h"

using hexpop::BallList;
using hexpop::BallRef;
using hexpop::GameManager;
using hexpop::PropsType;

namespace hexpop::testing {
namespace {

using Cells = std::vector<std::pair<int, int>>;

class Burst : public BoardFixture {
protected:
    BallList balls(const Cells& cells) const {
        BallList out;
        for (auto [column, row] : cells) out.push_back(ball(column, row));
        return out;
    }
    int effectsNamed(const std::string& name) const {
        int n = 0;
        for (const auto& child : gm->object().children())
            if (child->name == name && child->activeSelf()) ++n;
        return n;
    }
};

TEST_F(Burst, GroupOfThreeBurstsRingByRingFromTheLandedBall) {
    layBoard({
        "YYYYY",
        "RYYY",
        "RR...",
    });
    recordAt(1, 0).ballData->propsType = PropsType::amazon;
    searchGroupFrom(0, 0);
    const BallList group = balls({{0, 0}, {0, 1}, {1, 0}});
    ASSERT_EQ(gm->m_listB, group);

    gm->destroBall();
    EXPECT_EQ(gm->currentScore, 150);
    EXPECT_EQ(praise->shown, std::vector<int>{0});
    EXPECT_TRUE(gm->m_listB.empty());
    ASSERT_EQ(gm->destroy_B.size(), 2u);
    EXPECT_EQ(gm->destroy_B[0], BallList{group[0]});
    EXPECT_EQ(gm->destroy_B[1], (BallList{group[1], group[2]}));
    // The whole group has left the grid before the rings play out.
    for (auto [column, row] : Cells{{0, 0}, {0, 1}, {1, 0}}) {
        EXPECT_EQ(kindAt(column, row), 0);
        EXPECT_EQ(ball(column, row), nullptr);
    }
    // Counted once, though the burst looks at it twice.
    EXPECT_EQ(gm->amazonBallNumber, 1);

    tick();
    EXPECT_FALSE(group[0]);
    EXPECT_TRUE(group[1] && group[2]);
    tick(4);  // 0.073 s: the second ring
    EXPECT_FALSE(group[1] || group[2]);
    EXPECT_EQ(recordAt(1, 0).ballData->propsType, PropsType::None);
    EXPECT_NE(ball(1, 1), nullptr);  // a yellow neighbour stays
    tick(5);
    EXPECT_TRUE(gm->destroy_B.empty());
    EXPECT_TRUE(gm->addedObj.empty());
}

TEST_F(Burst, GroupSearchFollowsOneColourThroughTouchingBalls) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::pair<int, int> landed;
        Cells group;  // in search order
    };
    const Case cases[] = {
        {"one touching ball of the same colour: too few to burst",
         {"YYYYY", "YYYY", "RR.YY"}, {0, 0}, {{0, 0}, {1, 0}}},
        {"another colour blocks the way", {"YYYYY", "YYYY", "RYR.."}, {0, 0}, {{0, 0}}},
        {"a zig-zag through the rows", {"..R..", ".R..", ".R..."}, {1, 0}, {{1, 0}, {1, 1}, {2, 2}}},
        {"landed in the middle of a row", {".....", "....", "RRRRR"}, {2, 0}, {{2, 0}, {3, 0}, {4, 0}, {1, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        layBoard(c.rows);
        searchGroupFrom(c.landed.first, c.landed.second);
        EXPECT_EQ(gm->m_listB, balls(c.group)) << c.name;
        EXPECT_TRUE(gm->m_listA.empty()) << c.name;
    }
}

TEST_F(Burst, ChainOfEightWaitsLessBetweenLaterRings) {
    layBoard({"RRRRRRRR."});
    searchGroupFrom(0, 0);
    const BallList chain = gm->m_listB;
    ASSERT_EQ(chain, balls({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}));
    gm->destroBall();
    ASSERT_EQ(gm->destroy_B.size(), 8u);

    // Waits after the rings: 0.073, 0.069, 0.065, 0.061, 0.057, 0.053, 0.05, 0.05 s.
    // At 60 frames a second a ring goes on the first frame its wait has passed.
    const int burstFrame[8] = {1, 5, 10, 14, 18, 22, 26, 29};
    const int lastWaitEnds = 32;
    for (int frame = 1; frame <= lastWaitEnds; ++frame) {
        tick();
        for (int ring = 0; ring < 8; ++ring)
            ASSERT_EQ(static_cast<bool>(chain[static_cast<size_t>(ring)]), frame < burstFrame[ring])
                << "ring " << ring << " after frame " << frame;
        ASSERT_EQ(gm->destroy_B.empty(), frame >= lastWaitEnds) << "after frame " << frame;
    }
    EXPECT_FLOAT_EQ(gm->desDicTime, 0.05f);
}

TEST_F(Burst, ShaBallsTouchingTheGroupBurstWithIt) {
    layBoard({
        "YYYYYS",
        "RSSYY",
        "RR....",
    });
    searchGroupFrom(0, 0);
    gm->addTouchingOfKind(hexpop::kind::Sha);
    // The sha ball touching the group, and the sha ball touching that one, in
    // the order the search meets them; the sha ball among yellows stays out.
    const BallList set = balls({{0, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 0}});
    ASSERT_EQ(gm->m_listB, set);

    gm->destroBall();
    EXPECT_EQ(gm->currentScore, 250);
    ASSERT_EQ(gm->destroy_B.size(), 4u);
    EXPECT_EQ(gm->destroy_B[2], BallList{set[2]});
    EXPECT_EQ(gm->destroy_B[3], BallList{set[3]});
    tick(30);
    for (const BallRef& b : set) EXPECT_FALSE(b);
    EXPECT_NE(ball(5, 2), nullptr);
}

TEST_F(Burst, BombLaserAndLightningSetsGoAtOnce) {
    for (const int bombsAlready : {0, 1}) {
        layBoard({"..ORR.R"});
        gm->boomIndex = bombsAlready;
        gm->currentScore = 0;
        const BallList set = balls({{2, 0}, {3, 0}, {4, 0}, {6, 0}});  // not all touching
        gm->m_listB = set;
        gm->startdic = false;
        gm->destroBall();

        EXPECT_TRUE(gm->startdic);
        EXPECT_TRUE(gm->destroy_B.empty());
        EXPECT_EQ(gm->currentScore, 200);
        for (auto [column, row] : Cells{{2, 0}, {3, 0}, {4, 0}, {6, 0}}) EXPECT_EQ(kindAt(column, row), 0);
        // Only the level's first bomb blasts; after a bomb every ball shows the bomb ring.
        EXPECT_EQ(effectsNamed("boom"), (bombsAlready == 0 ? 1 : 0) + 3) << bombsAlready;
        EXPECT_EQ(effectsNamed("redBall"), 3);
        EXPECT_EQ(gm->boomIndex, 1);
        tick();
        for (const BallRef& b : set) EXPECT_FALSE(b);
        tick(70);  // effects go back to the pool a second after they play
        EXPECT_EQ(effectsNamed("boom") + effectsNamed("redBall"), 0);
    }
}

TEST_F(Burst, ASetThatIsNotConnectedStillBurstsToTheEnd) {
    layBoard({"R...R...R"});
    const BallRef first = ball(0, 0);
    gm->m_listB = {first, ball(4, 0), ball(8, 0), first};  // far apart, one named twice
    gm->destroBall();
    // The far balls, which no ring reaches, burst together after the first.
    ASSERT_EQ(gm->destroy_B.size(), 2u);
    EXPECT_EQ(gm->destroy_B[1].size(), 2u);
    EXPECT_EQ(gm->currentScore, 150);
    tick(20);
    EXPECT_TRUE(gm->destroy_B.empty());
    EXPECT_EQ(ball(4, 0), nullptr);
    EXPECT_EQ(container->childCount(), 0);
}

TEST(BurstRules, PraiseGrowsWithTheBurst) {
    const std::pair<int, int> cases[] = {{2, -1}, {3, 0}, {5, 0}, {6, 1}, {10, 1}, {11, 2},
                                         {15, 2}, {16, 3}, {20, 3}, {21, 4}, {60, 4}};
    for (auto [balls, image] : cases) EXPECT_EQ(GameManager::praiseImageFor(balls), image) << balls << " balls";
}

TEST(BurstRules, DollarBurstAdvertLevels) {
    struct Case { int level, freeLevels, skipped; bool advert; };
    const Case cases[] = {
        {10, 10, 1, false}, {11, 10, 1, true}, {12, 10, 1, false}, {13, 10, 1, true},
        {12, 10, 0, true},                                       // no level skipped
        {11, 10, -1, true}, {12, 10, -1, false}, {13, 10, -1, false},  // no spacing: only once
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameManager::dollarBurstWantsAdvert(c.level, c.freeLevels, c.skipped), c.advert)
            << "level " << c.level << " N " << c.freeLevels << " F " << c.skipped;
}

}  // namespace
}  // namespace hexpop::testing
