// Rewarded and app-open positions: the statistics a rewarded page sends,
// the position's own listener, and the app-open ad loaded for opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/SdkTestSupport.h"
#include "sdk/ad/QOpenAd.h"
#include "sdk/ad/QRewardAd.h"
#include "sdk/bridge/QMgr.h"

namespace hexpop::testing {
namespace {

// Runs rewarded and app-open positions against a bridge that records native calls as text, so that
// both the calls and their order can be compared. For a rewarded ad, PreShow reports the page and
// loads, and Load2ShowRewardAd then reports the press, registers a listener if none is registered,
// and requests the video. Listeners are counted in the shared QMgr, where a reward event removes
// them. An app-open position needs PreShow before CheckShow will show anything.
TEST(QRewardAd, APageShownThenPressedSendsBothStatisticsAndARepeatedPressOnlyTheRequest) {
    ScopedBridge bridge;
    QRewardAd position("rv_addmove", 203);
    position.PreShow(nullptr);
    EXPECT_TRUE(position.pageShown());
    int rewards = 0;
    position.Load2ShowRewardAd([&] { ++rewards; }, nullptr, nullptr);
    position.Load2ShowRewardAd([&] { ++rewards; }, nullptr, nullptr);
    EXPECT_EQ(bridge->calls, (std::vector<std::string>{
                                 "AdPageShow(203,ext_key1,rv_addmove#)", "LoadAd(203)",
                                 "AdPageClick(203,ext_key1,rv_addmove#)", "AddAdListener(203)",
                                 "Load2ShowRewardAd(203,ext_key1,rv_addmove#)",
                                 "Load2ShowRewardAd(203,ext_key1,rv_addmove#)"}));
    EXPECT_EQ(rewards, 2);
}

TEST(QRewardAd, ACallersRecordKeepsItsPairsAndGainsThePositionsName) {
    ScopedBridge bridge;
    QRewardAd position("rv_openbox", 208);
    QAdEvent event;
    // The caller's pair goes in first, so ext_key2 stands before the ext_key1 that the position
    // adds.
    event.Put2(4);
    position.PreShow(&event);
    EXPECT_EQ(bridge->calls.front(), "AdPageShow(208,ext_key2,4#ext_key1,rv_openbox#)");
}

TEST(QRewardAd, ListensToItsPositionUntilTheVideoEnds) {
    ScopedBridge bridge;
    // Keeps the bridge from running the request's actions, so the test itself decides which ad
    // events arrive and when.
    bridge->runActions = false;
    QRewardAd position("rv_addmove", 203);
    position.Load2ShowRewardAd(nullptr, nullptr, nullptr);
    QMgr& mgr = QMgr::Instance();
    EXPECT_EQ(mgr.adListenerCount(203), 1u);
    mgr.PostAdListener(203, AdType::AdShow);
    mgr.PostAdListener(203, AdType::AdClick);
    EXPECT_EQ(mgr.adListenerCount(203), 1u);
    // Show and click events left the listener registered; the reward event is what takes it off.
    mgr.PostAdListener(203, AdType::AdReward);
    EXPECT_EQ(mgr.adListenerCount(203), 0u);
    position.Load2ShowRewardAd(nullptr, nullptr, nullptr);
    EXPECT_EQ(mgr.adListenerCount(203), 1u) << "registered again by the next request";
}

TEST(QOpenAd, ShowsOnlyWhenItWasLoadedForOpening) {
    ScopedBridge bridge;
    QOpenAd position("op_launch", 1);
    EXPECT_FALSE(position.CheckShow(nullptr, nullptr));
    // A refused show must not reach the native side at all, not even as a load.
    EXPECT_TRUE(bridge->calls.empty());
    EXPECT_TRUE(position.PreShow());
    EXPECT_TRUE(position.CheckShow(nullptr, nullptr));
    EXPECT_EQ(bridge->calls, (std::vector<std::string>{"LoadAd(1)", "Load2ShowAd(1,ext_key1,op_launch#)"}));
}

}  // namespace
}  // namespace hexpop::testing
