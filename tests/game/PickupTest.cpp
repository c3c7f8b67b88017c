// What a burst or fallen ball's pickup pays, in the game's own scene: coins at
// once, dollars on arrival, gift cards and boxes behind their placements.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "audio/PAudiosManager.h"
#include "game/GameManager.h"
#include "game/GameSceneHarness.h"
#include "game/GoldAndDollarRandomUtil.h"
#include "game/MyBallInfo.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/facade/QSDKManager.h"

namespace hexpop::testing {
namespace {

// Members are initialised in declaration order, so game must stay above gm and rewards, which are
// references into its scene. A new fixture is built for each test, so the tables and balances one
// test overwrites are gone in the next.
class Pickups : public ::testing::Test {
protected:
    GameScene game;
    GameManager& gm = game.gm();
    GoldAndDollarRandomUtil& rewards = *gm.my_Dollar;

    // The ad call log is static and outlives a scene, so it is emptied here; otherwise the counts
    // of exactly one call would include earlier tests.
    void SetUp() override { QSDKManager::clearAdCalls(); }

    // Makes a ball outside any board: the cell doubles as its world position and its recorded
    // position, and the pickup is set by hand. The scene owns the object, and the returned
    // reference is what caseTheBallPro takes in place of a ball that really burst.
    BallRef ballWith(PropsType pickup, engine::Vec2 cell = {1, 2}) {
        engine::Object& ball = game.scene().createObject(GameManager::RED_Ball);
        ball.transform().setPosition({cell.x, cell.y, 0});
        auto& info = ball.addComponent<MyBallInfo>();
        info.record->ballData->ballType = 1;
        info.record->ballData->propsType = pickup;
        info.record->ballPostion = cell;
        return &ball;
    }
    int adCalls(const std::string& call) const {
        const auto& calls = QSDKManager::adCalls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

TEST_F(Pickups, TwoCoinPickupsOfAShotAddUpInTheBalanceAndTheStore) {
    gm.goldNumber = 500;
    // A single candidate with weight 1 makes the draw certain. Amounts are stored in tenths, and a
    // balance of 500 selects table 0, so 120 pays 12 and the later 300 pays 30: 500 + 12 + 30 =
    // 542.
    rewards.weightGold0 = {1};
    rewards.gold0 = {120};  // 12 coins
    gm.caseTheBallPro(PropsType::gold, ballWith(PropsType::gold));
    rewards.gold0 = {300};  // 30 coins
    gm.caseTheBallPro(PropsType::gold, ballWith(PropsType::gold, {3, 2}));
    EXPECT_EQ(gm.currentGoldNumber, 42);
    EXPECT_EQ(gm.goldNumber, 542);
    EXPECT_EQ(engine::PlayerPrefs::instance().getInt("goldNumber", 0), 542);
    EXPECT_EQ(gm.desBallObj, (std::vector<engine::Vec2>{{1, 2}, {3, 2}}));
    EXPECT_EQ(gm.isVibarGold, false) << "one buzz per shot";
    EXPECT_EQ(gm.audios->vibrations, 1);
}

TEST_F(Pickups, EveryTenthCoinPickupReportsTheBalance) {
    // SetUp clears the ad calls but not the events, so anything recorded earlier has to go before
    // counting.
    QSDKManager::clearSentEvents();
    gm.LeveL = 7;
    for (int i = 0; i < 10; ++i) gm.caseTheBallPro(PropsType::gold, ballWith(PropsType::gold));
    ASSERT_EQ(QSDKManager::sentEvents().size(), 1u);
    const auto& event = QSDKManager::sentEvents().back();
    EXPECT_EQ(event.name, "get_coin");
    // The reported balance already includes the tenth pickup, as it equals goldNumber after the
    // loop. The counter below is back at 0, ready for the next ten.
    EXPECT_EQ(event.value1, std::to_string(gm.goldNumber));
    EXPECT_EQ(event.value2, "7");
    EXPECT_EQ(gm.desBallGoldNumber, 0);
}

TEST_F(Pickups, TheFirstLevelsPayTheirFixedDollars) {
    struct Case { bool newNumbers; int level; float dollars; };
    for (const Case c : {Case{true, 1, 0.12f}, Case{true, 2, 0.13f}, Case{true, 3, 0.11f}, Case{true, 4, 0.15f},
                         Case{false, 1, 0.85f}}) {
        gm.numerical = c.newNumbers;
        gm.LeveL = c.level;
        // Zeroed for each case so that the amount read after the flight is this level's payment
        // alone and not a running sum.
        gm.currentDollarNumber = 0;
        gm.caseTheBallPro(PropsType::dollar, ballWith(PropsType::dollar));
        game.run(2.0);  // the icon's flight
        EXPECT_FLOAT_EQ(gm.currentDollarNumber, c.dollars) << "level " << c.level;
    }
    EXPECT_TRUE(gm.desBallObj.empty()) << "dollar cells are not recorded";
}

TEST_F(Pickups, AShotsGiftCardBallsShareOnePlacementAndOneRate) {
    rewards.weightAmazon0 = {1};
    rewards.amazon0 = {25};  // 2.5 a ball
    gm.amazonNumber = 10;
    // No burst happens here, so the count is set by hand to match the three calls below. They use
    // it up to 0 and open one placement between them: 10 + 3 * 2.5 = 17.5, with 7.5 gathered in
    // boxNumber.
    gm.amazonBallNumber = 3;  // the burst counted its three gift-card balls
    for (int i = 0; i < 3; ++i) gm.caseTheBallPro(PropsType::amazon, ballWith(PropsType::amazon));
    EXPECT_EQ(adCalls("OnAdClick:getAmazon"), 1);
    EXPECT_FLOAT_EQ(gm.amazonNumber, 17.5f);
    EXPECT_FLOAT_EQ(gm.boxNumber, 7.5f);
    EXPECT_EQ(gm.amazonBallNumber, 0);
    EXPECT_EQ(gm.iconIndex, GoldAndDollarRandomUtil::kGiftCardCode);
    EXPECT_EQ(gm.desBallObj.size(), 3u);
}

TEST_F(Pickups, ABoxPaysAPrizeAndAsksForTheRewardPopup) {
    gm.LeveL = 20;  // every prop unlocked
    gm.caseTheBallPro(PropsType::box, ballWith(PropsType::box, {4, 5}));
    EXPECT_EQ(adCalls("OnAdClick:getBox"), 1);
    EXPECT_EQ(gm.boxPoint, (engine::Vec2{4, 5}));
    EXPECT_EQ(gm.boxNumber, 1.f);
    // The prize is drawn at random, so only the range of its code can be checked.
    EXPECT_TRUE(gm.iconIndex >= 0 && gm.iconIndex <= GoldAndDollarRandomUtil::kRainbowCode);
    EXPECT_EQ(gm.desBallObj.size(), 1u);
}

TEST_F(Pickups, APickupNeverTakesABalancePastItsCap) {
    rewards.weightGold6 = {1};
    rewards.gold6 = {300};  // 30 coins
    // Five below the cap selects table 6, the one filled above, and leaves room for 5 of the 30
    // coins drawn.
    gm.goldNumber = GoldAndDollarRandomUtil::kGoldCap - 5;
    gm.caseTheBallPro(PropsType::gold, ballWith(PropsType::gold));
    EXPECT_EQ(gm.goldNumber, GoldAndDollarRandomUtil::kGoldCap);

    // Ten dollar balls in flight at once near the cap: together they stop at it.
    rewards.weight7 = {1};
    rewards.gradient7 = {1};  // 10 cents
    gm.LeveL = 30;
    // 299 selects table 7. With 0.75 already won in this level only 0.25 is left, while ten full
    // payments of 0.10 would add 1.00.
    gm.dollarNumber = 299.f;
    gm.currentDollarNumber = 0.75f;
    for (int i = 0; i < 10; ++i) gm.caseTheBallPro(PropsType::dollar, ballWith(PropsType::dollar));
    game.run(2.0);
    EXPECT_NEAR(gm.dollarNumber + gm.currentDollarNumber, 300.0, 1e-3);
    // The check above shows that the cap is reached; this one has a tighter margin on the upper
    // side alone.
    EXPECT_LE(gm.dollarNumber + gm.currentDollarNumber, 300.0 + 1e-4);
}

TEST(PickupStore, ABalanceEditedPastItsCapCountsAsTheCap) {
    // The stored values must exist before the scene loads, so this test builds its own scene.
    // Loading brings 5000000 coins and 1e9 of gift-card value down to their caps, and -3 dollars
    // up to 0.
    GameScene game(HEXPOP_SOURCE_ASSETS, 1,
                   R"({"int": {"goldNumber": 5000000}, "float": {"dollarNumber": -3, "amazonNumber": 1e9}})");
    EXPECT_EQ(game.gm().goldNumber, GoldAndDollarRandomUtil::kGoldCap);
    EXPECT_EQ(game.gm().dollarNumber, 0.f);
    EXPECT_EQ(game.gm().amazonNumber, 1000.f);
    EXPECT_EQ(game.gm().my_Dollar->obtainGold(), 0);
}

}  // namespace
}  // namespace hexpop::testing
