// The props shop, opened from a prop with none left: a pack for coins or for
// a rewarded video (the do-nothing SDK pays at once; the desktop ad simulator
// pays only for a video watched to its end), closing, and what it reports to
// the SDK.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>

#include "game/GameManager.h"
#include "hud/MyMenu.h"
#include "hud/PropsGame.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/bridge/QDefaultProxy.h"
#include "sdk/bridge/QMgr.h"
#include "sdk/facade/QSDKManager.h"
#include "sdk/sim/QSimProxy.h"
#include "sdk/sim/SimAdvert.h"

namespace hexpop::testing {
namespace {

// The shop's buttons in script pixels.
constexpr int kVideoX = 228, kCoinsX = 492, kHammerCoinsX = 360, kButtonsY = 870;
constexpr int kCloseX = 622, kCloseY = 298;
constexpr double kGrowIn = 0.6;

bool sent(const std::string& name, const std::optional<std::string>& value1, const std::optional<std::string>& value2) {
    const auto& events = QSDKManager::sentEvents();
    return std::any_of(events.begin(), events.end(), [&](const QSDKManager::Event& e) {
        return e.name == name && e.value1 == value1 && e.value2 == value2;
    });
}

bool adCalled(const std::string& call) {
    const auto& calls = QSDKManager::adCalls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

struct Purchase {
    const char* name;
    int button, coins, buyX;
    int stockAfter, coinsAfter;
    bool bought;
    const char* event;  // nullptr: none
};

const Purchase kPurchases[] = {
    {"BombWithEnoughCoins", 1, 5000, kCoinsX, 3, 0, true, "c_bomb_props_click"},
    {"BombOneCoinShort", 1, 4999, kCoinsX, 0, 4999, false, nullptr},
    {"LaserWithMoreThanEnough", 4, 12000, kCoinsX, 3, 7000, true, "c_Laser_props_click"},
    {"HammersComeInSixAndSendNoEvent", 5, 6000, kHammerCoinsX, 6, 1000, true, nullptr},
};

class ShopPurchase : public ::testing::TestWithParam<Purchase> {};

TEST_P(ShopPurchase, ForCoins) {
    const Purchase& c = GetParam();
    PropsGame play({10, {row("TTTTTRRTTTR")}, 10, {{"goldNumber", c.coins}}});
    ASSERT_TRUE(play.startLevel());
    QSDKManager::clearAdCalls();
    play.tapProp(c.button);
    ASSERT_TRUE(play.showing(EUITYPE::UIShoppingProType));
    EXPECT_FALSE(play.gm().isShort) << "no shooting under the shop";
    EXPECT_TRUE(sent("g_props", "10", std::nullopt));
    EXPECT_EQ(adCalled("OnUIShow:AddBoom"), c.button == 1);
    play.wait(kGrowIn);

    play.tap(c.buyX, kButtonsY);
    const int i = c.button - 1;
    EXPECT_EQ(play.gm().*propTable()[static_cast<size_t>(i)].stock, c.stockAfter);
    EXPECT_EQ(play.gm().goldNumber, c.coinsAfter);
    EXPECT_EQ(play.showing(EUITYPE::UIShoppingProType), !c.bought);
    if (c.event) {
        EXPECT_TRUE(sent(c.event, "10", "0"));
    }
    if (!c.bought) return;
    EXPECT_EQ(engine::PlayerPrefs::instance().getInt("goldNumber", -1), c.coinsAfter);
    EXPECT_EQ(engine::PlayerPrefs::instance().getInt(propTable()[static_cast<size_t>(i)].prefKey, -1), c.stockAfter);
    EXPECT_EQ(play.bar().stockLabel(i), std::to_string(c.stockAfter));
    EXPECT_TRUE(play.gm().isShort);
    play.tapProp(c.button);
    EXPECT_EQ(play.bar().selectedProp(), c.button) << "the prop bought can be chosen";
}

INSTANTIATE_TEST_SUITE_P(Packs, ShopPurchase, ::testing::ValuesIn(kPurchases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PropsShop, AWatchedVideoPaysAPackOfThree) {
    PropsGame play({10, {row("TTTTTRRTTTR")}, 10, {}});
    ASSERT_TRUE(play.startLevel());
    play.tapProp(3);
    play.wait(kGrowIn);
    QSDKManager::clearAdCalls();
    play.tap(kVideoX, kButtonsY);
    EXPECT_TRUE(adCalled("OnAdClick:AddLigth"));
    EXPECT_EQ(play.gm().lightningNmber, 3);
    EXPECT_TRUE(sent("c_Lightning_props_click", "10", "2"));
    EXPECT_EQ(play.bar().stockLabel(2), "3");
    EXPECT_FALSE(play.showing(EUITYPE::UIShoppingProType));
    EXPECT_TRUE(play.gm().isShort);
}

// The desktop ad simulator in place of the do-nothing SDK for the scope: it
// answers later, from its own thread, on game time.
class ScopedAdSimulator {
public:
    explicit ScopedAdSimulator(SimOutcome outcome) {
        QMgr::Instance().useBridge(std::make_unique<QSimProxy>(outcome, SimTiming::headless(), false));
        QMgr::Instance().forgetListeners();
    }
    ~ScopedAdSimulator() {
        QMgr::Instance().useBridge(std::make_unique<QDefaultProxy>());
        QMgr::Instance().forgetListeners();
    }
};

struct SimulatedVideo {
    const char* name;
    SimOutcome outcome;
    bool advertShown;
    int stockAfter;
    friend void PrintTo(const SimulatedVideo& c, std::ostream* os) { *os << c.name; }
};

class ShopVideo : public ::testing::TestWithParam<SimulatedVideo> {};

// The popup goes with the press; the pack comes only once a video has played
// to its end and gone, never while it plays, and not at all when it was
// closed early or failed to load.
TEST_P(ShopVideo, PaysOnlyAfterTheVideoWasWatchedToItsEnd) {
    const SimulatedVideo& c = GetParam();
    ScopedAdSimulator simulator(c.outcome);
    PropsGame play({10, {row("TTTTTRRTTTR")}, 10, {}});
    ASSERT_TRUE(play.startLevel());
    play.tapProp(3);
    play.wait(kGrowIn);
    QSDKManager::clearSentEvents();
    play.tap(kVideoX, kButtonsY);
    EXPECT_FALSE(play.showing(EUITYPE::UIShoppingProType));
    EXPECT_EQ(play.gm().lightningNmber, 0) << "nothing is paid inside the request";

    bool advertSeen = false, paidWhileShowing = false;
    for (double t = 0; t < 2; t += GameScene::kFrame) {
        play.game().frame();
        const bool showing = SimAdvert::Current() && SimAdvert::Current()->showing();
        advertSeen = advertSeen || showing;
        paidWhileShowing = paidWhileShowing || (showing && play.gm().lightningNmber > 0);
    }
    EXPECT_EQ(advertSeen, c.advertShown);
    EXPECT_FALSE(paidWhileShowing);
    EXPECT_EQ(play.gm().lightningNmber, c.stockAfter);
    EXPECT_EQ(engine::PlayerPrefs::instance().getInt("lightningNmber", 0), c.stockAfter);
    EXPECT_EQ(sent("c_Lightning_props_click", "10", "2"), c.stockAfter > 0);
    EXPECT_EQ(play.bar().stockLabel(2), c.stockAfter > 0 ? std::to_string(c.stockAfter) : "empty");
    EXPECT_TRUE(play.gm().isShort) << "play goes on either way";
}

INSTANTIATE_TEST_SUITE_P(AdSimulator, ShopVideo,
                         ::testing::Values(SimulatedVideo{"WatchedToItsEnd", SimOutcome::Reward, true, 3},
                                           SimulatedVideo{"ClosedHalfway", SimOutcome::Close, true, 0},
                                           SimulatedVideo{"FailedToLoad", SimOutcome::Fail, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PropsShop, ClosingBuysNothingAndSaysSo) {
    PropsGame play({10, {row("TTTTTRRTTTR")}, 10, {{"goldNumber", 9000}}});
    ASSERT_TRUE(play.startLevel());
    play.tapProp(1);
    play.wait(kGrowIn);
    play.tap(kCloseX, kCloseY);
    EXPECT_FALSE(play.showing(EUITYPE::UIShoppingProType));
    EXPECT_TRUE(sent("c_bomb_props_click", "10", "1"));
    EXPECT_EQ(play.gm().boomNumber, 0);
    EXPECT_EQ(play.gm().goldNumber, 9000);
    EXPECT_TRUE(play.gm().isShort);
}

// Closing gives shooting back only when it was allowed before: here the
// hammer is armed, and the shop was opened with the key of another prop.
TEST(PropsShop, ClosingUnderAnArmedHammerKeepsShootingOff) {
    PropsGame play({10, {row("TTTTTRRTTTR")}, 10, {{"hammerNumber", 1}}});
    ASSERT_TRUE(play.startLevel());
    play.tapProp(5);
    ASSERT_TRUE(play.gm().isHammer);
    play.bar().pickProp(2);
    ASSERT_TRUE(play.showing(EUITYPE::UIShoppingProType));
    play.wait(kGrowIn);
    play.tap(kCloseX, kCloseY);
    EXPECT_FALSE(play.gm().isShort);
    EXPECT_TRUE(play.gm().isHammer);
    EXPECT_EQ(play.bar().selectedProp(), 5);
}

}  // namespace
}  // namespace hexpop::testing
