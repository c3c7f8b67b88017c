// The props bar's share button in play: the share service's state reaches it
// (also the state sent before the level began), a press enters sharing once
// and stops the breathing for good, a share's reward flies the dollars into
// it, and a bar that was closed hears nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "hud/MyMenu.h"
#include "hud/PropsGame.h"
#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "sdk/SdkTestSupport.h"
#include "sdk/analytics/QebAb.h"
#include "sdk/bridge/LocalAbContent.h"
#include "sdk/facade/QSDKManager.h"
#include "sdk/share/ShareMgr.h"
#include "ui/LevelFlow.h"
#include "ui/SUIManager.h"
#include "ui/home/MainUI.h"

namespace hexpop::testing {
namespace {

using engine::Object;

int count(const std::vector<std::string>& list, const std::string& item) {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
}

int eventCount(const std::string& name) {
    const auto& events = QSDKManager::sentEvents();
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const QSDKManager::Event& e) { return e.name == name; }));
}

const std::string& label(const engine::Button& button) {
    return button.object().child(0).getComponent<engine::Text>()->text();
}

void notice(ShareType type, int rewardType, bool open, double balance) {
    ShareMgr::Instance().OnShareCallback(type, rewardType, 1, 1, open, false, balance);
}

// A level with sharing allowed (the reward economy on, audit mode off) and
// the native sharing component's stand-in counting what it is asked.
class PropsBarShare : public ::testing::Test {
protected:
    FakeShare* share = nullptr;
    std::unique_ptr<PropsGame> play;

    void SetUp() override {
        ShareMgr::Instance().reset();
        auto fake = std::make_unique<FakeShare>();
        share = fake.get();
        ShareMgr::Instance().useShare(std::move(fake));
        play = std::make_unique<PropsGame>(PropsLevel{10, {row("TTTTTRRTTTR")}, 10, {}});
        QSDKManager::setFunOpen(true);
        LocalAbContent::Instance().setValue(QebAb::kAuditGroup, QebAb::kAuditKey, 0);
    }
    void TearDown() override {
        play.reset();
        ShareMgr::Instance().reset();
    }

    engine::Button& button() { return *play->bar().btn_Share; }
    // The share button's middle in screen pixels (origin bottom-left); the
    // screen layer's origin is its centre.
    engine::Vec2 shareOnScreen() {
        const engine::Vec3 at = button().object().transform().localPosition() + play->bar().transform().localPosition();
        return {engine::Input::kScreenWidth / 2 + at.x, engine::Input::kScreenHeight / 2 + at.y};
    }
    Object& dollars() { return *play->bar().shareFlyDollar; }
    // The home screen, once the loading bar has given way to it.
    MainUI* home() {
        for (double t = 0; t < 6; t += GameScene::kFrame) {
            if (auto* screen = SUIManager::Instance ? SUIManager::Instance->find(EUITYPE::MainUI) : nullptr)
                return dynamic_cast<MainUI*>(screen);
            play->game().frame();
        }
        return nullptr;
    }
};

TEST_F(PropsBarShare, TheStateSentBeforeTheLevelShowsTheButtonWithItsBalanceAndLaterStatesFollow) {
    MainUI* shown = home();
    ASSERT_TRUE(shown);
    notice(ShareType::StateChage, 0, true, 2.5);  // heard by the home screen
    const std::string balance = label(*shown->btn_Share);
    ASSERT_TRUE(play->startLevel());
    EXPECT_EQ(count(share->calls, "CheckShare"), 2) << "the home screen's and the bar's";
    EXPECT_TRUE(button().object().activeSelf()) << "the state was replayed to the bar";
    EXPECT_NE(balance, "");
    EXPECT_EQ(label(button()), balance);
    EXPECT_EQ(eventCount("s_share_icon"), 2);

    notice(ShareType::StateChage, 0, false, 0);
    EXPECT_FALSE(button().object().activeSelf());
    // Sharing not allowed (the reward economy off): an open state hides it too.
    notice(ShareType::StateChage, 0, true, 1);
    ASSERT_TRUE(button().object().activeSelf());
    QSDKManager::setFunOpen(false);
    notice(ShareType::StateChage, 0, true, 1);
    EXPECT_FALSE(button().object().activeSelf());
}

TEST_F(PropsBarShare, APressEntersSharingOnceAndTheButtonNeverBreathesAgain) {
    ASSERT_TRUE(play->startLevel());
    notice(ShareType::StateChage, 0, true, 1);
    play->wait(0.5);
    EXPECT_LT(button().object().transform().localScale().x, 0.99f) << "it breathes until pressed";

    QSDKManager::clearSentEvents();
    play->tap(shareOnScreen());
    EXPECT_EQ(count(share->calls, "EnterShare(1)"), 1);
    EXPECT_EQ(eventCount("c_share_icon"), 1);
    EXPECT_EQ(engine::PlayerPrefs::instance().getString(ShareButton::kBreathingKey), "1");
    // Neither the share service's icon notice nor a later visit starts it again.
    notice(ShareType::IconAnim, 0, true, 1);
    play->wait(0.5);
    EXPECT_FLOAT_EQ(button().object().transform().localScale().x, 1);
    goHome(EUITYPE::UISetting);
    ASSERT_TRUE(play->startLevel());
    play->wait(0.5);
    EXPECT_FLOAT_EQ(button().object().transform().localScale().x, 1);
    EXPECT_EQ(count(share->calls, "EnterShare(1)"), 1);
}

struct ShareReward {
    const char* name;
    int rewardType;
    int secondSteps;  // EnterShare(2)
    friend void PrintTo(const ShareReward& c, std::ostream* os) { *os << "reward type " << c.rewardType; }
};

class PropsBarShareReward : public PropsBarShare, public ::testing::WithParamInterface<ShareReward> {};

TEST_P(PropsBarShareReward, TheDollarsFlyIntoTheButtonAndGoHome) {
    engine::PlayerPrefs::instance().setString(ShareButton::kBreathingKey, "1");  // a still button to measure
    ASSERT_TRUE(play->startLevel());
    notice(ShareType::StateChage, 0, true, 1);
    std::vector<engine::Vec3> places;
    for (const auto& icon : dollars().children()) places.push_back(icon->transform().localPosition());
    ASSERT_FALSE(places.empty());

    notice(ShareType::RewardAnim, GetParam().rewardType, true, 1);
    EXPECT_EQ(count(share->calls, "EnterShare(2)"), GetParam().secondSteps);
    EXPECT_TRUE(dollars().activeSelf());
    const engine::Vec3 target = button().object().transform().localPosition();
    float nearest = 1e9f, largestPulse = 0;
    for (double t = 0; t < 2; t += GameScene::kFrame) {
        play->game().frame();
        const engine::Vec3 at = dollars().children().back()->transform().localPosition();
        nearest = std::min(nearest, std::hypot(at.x - target.x, at.y - target.y));
        largestPulse = std::max(largestPulse, button().object().transform().localScale().x);
    }
    EXPECT_LT(nearest, 1) << "the last dollar reaches the button";
    EXPECT_GT(largestPulse, 1.1f) << "the button swells as they land";
    EXPECT_FALSE(dollars().activeSelf());
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(dollars().child(static_cast<int>(i)).transform().localPosition().x, places[i].x);
        EXPECT_EQ(dollars().child(static_cast<int>(i)).transform().localScale().x, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Rewards, PropsBarShareReward,
                         ::testing::Values(ShareReward{"TypeThreeGoesOnToTheSecondStep", 3, 1},
                                           ShareReward{"OtherTypesOnlyFly", 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Going home in the middle of a flight: the bar closes, its dollars are back
// in place, and a later reward goes on to sharing's second step once (the
// home screen's), not once more for the closed bar.
TEST_F(PropsBarShare, AClosedBarHearsNothingAndLeavesNoDollarHalfWay) {
    ASSERT_TRUE(play->startLevel());
    notice(ShareType::StateChage, 0, true, 1);
    const engine::Vec3 first = dollars().child(0).transform().localPosition();
    notice(ShareType::RewardAnim, 1, true, 1);
    play->wait(0.5);
    ASSERT_NE(dollars().child(0).transform().localPosition().x, first.x) << "under way";

    goHome(EUITYPE::UISetting);
    play->game().run(0.5);
    ASSERT_FALSE(play->showing(EUITYPE::MyMenu));
    EXPECT_FALSE(dollars().activeSelf());
    EXPECT_EQ(dollars().child(0).transform().localPosition().x, first.x);

    notice(ShareType::RewardAnim, 3, true, 1);
    EXPECT_EQ(count(share->calls, "EnterShare(2)"), 1);
    EXPECT_FALSE(dollars().activeSelf());
}

}  // namespace
}  // namespace hexpop::testing
