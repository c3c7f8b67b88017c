// The bridge manager: its listener tables, the native side's test switches,
// the log lines that ask the native side for its cache, and the do-nothing
// proxy's answers.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "sdk/SdkTestSupport.h"
#include "sdk/bridge/QMgr.h"
#include "sdk/bridge/Sdk.h"

namespace hexpop::testing {
namespace {

// A manager of its own with a recording bridge.
struct Manager {
    QMgr mgr;
    // Belongs to mgr once the constructor has run, so it is valid only while mgr keeps this
    // bridge. The case that gives mgr another one goes through mgr.bridge() instead.
    RecordingBridge* bridge;
    Manager() {
        auto b = std::make_unique<RecordingBridge>();
        // The raw pointer is taken before the move, which leaves b null.
        bridge = b.get();
        mgr.useBridge(std::move(b));
    }
};

// The manager keeps the actions of a group in its own list, and only the first one added makes it
// register the group with the bridge. Three adds therefore give one bridge call, and the repeated
// first action runs once.
TEST(QMgrListeners, AnAbGroupIsRegisteredWithTheNativeSideOnceAndItsActionsRunInOrder) {
    Manager m;
    std::vector<std::string> ran;
    int a = 0, b = 0;
    const AbAction first(&a, [&](bool cache) { ran.push_back(std::string("a") + (cache ? "+" : "-")); });
    const AbAction second(&b, [&](bool cache) { ran.push_back(std::string("b") + (cache ? "+" : "-")); });
    m.mgr.AddAbListener("eid", first);
    m.mgr.AddAbListener("eid", second);
    m.mgr.AddAbListener("eid", first);  // already listed
    EXPECT_EQ(m.bridge->callsOf("AddAbListener"), std::vector<std::string>{"AddAbListener(eid)"});
    m.mgr.PostAbListener("eid", true);
    EXPECT_EQ(ran, (std::vector<std::string>{"a+", "b+"}));

    m.mgr.RemoveAbListener("eid", first);
    m.mgr.RemoveAbListener("rate", first);  // a group with no list: nothing
    ran.clear();
    m.mgr.PostAbListener("eid", false);
    // Only the second action is left, and it receives the flag passed to PostAbListener: false
    // gives "b-".
    EXPECT_EQ(ran, std::vector<std::string>{"b-"});
    EXPECT_EQ(m.mgr.abListenerCount("eid"), 1u);
}

TEST(QMgrListeners, AnActionMayRemoveItselfWhileThePositionsListenersRun) {
    Manager m;
    int calls = 0;
    int owner = 0;
    // Declared before it is assigned, because the lambda captures it by reference to name itself
    // in the removal.
    AdAction self;
    self = AdAction(&owner, [&](AdType) {
        ++calls;
        m.mgr.RemoveAdListener(7, self);
    });
    m.mgr.AddAdListener(7, self);
    m.mgr.PostAdListener(7, AdType::AdReward);
    // The first post runs the action, which takes itself out of the list being run; this one finds
    // nothing, so the count stays at 1.
    m.mgr.PostAdListener(7, AdType::AdReward);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(m.bridge->callsOf("AddAdListener"), std::vector<std::string>{"AddAdListener(7)"});
}

// With the time known, the action runs inside AddNtpListener and nothing is kept. Otherwise it is
// stored under its owner, and the manager registers one handler of its own with the bridge.
TEST(QMgrListeners, NetworkTimeListenersRunAtOnceWhenTheTimeIsKnownElseWhenItArrives) {
    Manager m;
    int known = 0, later = 0, other = 0;
    m.bridge->ntpKnown = true;
    m.mgr.AddNtpListener([&] { ++known; }, &known);
    EXPECT_EQ(known, 1);
    EXPECT_TRUE(m.bridge->callsOf("AddNtpListener").empty()) << "not stored, not registered";

    m.bridge->ntpKnown = false;
    m.mgr.AddNtpListener([&] { ++later; }, &later);
    m.mgr.AddNtpListener([&] { ++other; }, &other);
    // Same owner as two lines up, so it is not stored again: later is 1 and not 2 after the time
    // arrives.
    m.mgr.AddNtpListener([&] { ++later; }, &later);
    EXPECT_EQ(m.bridge->callsOf("AddNtpListener").size(), 1u);
    // Calling an empty function would throw, so the case stops here if no handler was registered.
    ASSERT_TRUE(m.bridge->ntpAction);
    m.bridge->ntpAction();
    EXPECT_EQ(later, 1);
    EXPECT_EQ(other, 1);
    m.mgr.RemoveNtpListener(&other);
    // The list is not emptied by the first arrival: the listener still stored runs again, and the
    // removed one stays at 1.
    m.bridge->ntpAction();
    EXPECT_EQ(later, 2);
    EXPECT_EQ(other, 1);
}

struct TestConfigCase {
    const char* name;
    std::string config;
    bool setNeedLog;  // the game opened the gate before start-up
    bool gateOpen;
};

class TestConfig : public ::testing::TestWithParam<TestConfigCase> {};

// The gate's state after start-up is checked both in the manager and in what the bridge was last
// told. Malformed text leaves the gate as it was, so it stays open if the game had opened it
// earlier.
TEST_P(TestConfig, OnlyATrueUnitylogOpensTheGateAndMalformedConfigurationChangesNothing) {
    const TestConfigCase& c = GetParam();
    Manager m;
    // Set before OnGameInit, which reads it.
    m.bridge->testConfig = c.config;
    if (c.setNeedLog) m.mgr.testMgr().SetNeedLog(true);
    m.mgr.OnGameInit();
    EXPECT_EQ(m.mgr.log().open(), c.gateOpen);
    const auto states = m.bridge->callsOf("SetLogState");
    // back() on an empty list is undefined, so this check has to end the case.
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), c.gateOpen ? "SetLogState(true)" : "SetLogState(false)");
    // Holds for each configuration: the switch is sent once, as false.
    EXPECT_EQ(m.bridge->callsOf("SetAbTest"), std::vector<std::string>{"SetAbTest(false)"});
}

INSTANTIATE_TEST_SUITE_P(Configs, TestConfig,
                         ::testing::Values(TestConfigCase{"UnitylogTrue", R"({"unitylog":true})", false, true},
                                           TestConfigCase{"UnitylogFalse", R"({"unitylog":false})", false, false},
                                           TestConfigCase{"EmptyObject", "{}", false, false},
                                           TestConfigCase{"NotJson", "unitylog", false, false},
                                           TestConfigCase{"WrongType", R"({"unitylog":"maybe"})", false, false},
                                           TestConfigCase{"GateAlreadyOpen", "not json", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The gate decides whether the lines are written: the first show leaves no SdkMgr line, and the
// same call after setOpen(true) does. The rewarded lines also carry the event's content, or "null"
// when no event is given.
TEST(QMgrLog, ShowCallsAskTheNativeSideForItsCacheEvenWithTheGateShut) {
    Manager m;
    ScopedLog log;
    m.bridge->cached = false;
    m.mgr.Load2ShowAd(3, nullptr, nullptr);
    EXPECT_FALSE(log.has("SdkMgr:"));
    m.mgr.log().setOpen(true);
    QAdEvent event;
    // Put1 stores the text under ext_key1, as the expected line shows.
    event.Put1("rv_addmove");
    m.mgr.Load2ShowAd(3, nullptr, nullptr);
    m.mgr.Load2ShowRewardAd(4, &event, nullptr, nullptr);
    m.mgr.Load2ShowRewardAd(4, nullptr, nullptr, nullptr);
    EXPECT_TRUE(log.has("SdkMgr:--load2ShowFullAd--hadCache:False")) << log.text();
    EXPECT_TRUE(log.has("SdkMgr:--Load2ShowRewsardAd--staticsBean==ext_key1,rv_addmove#"));
    EXPECT_TRUE(log.has("SdkMgr:--Load2ShowRewsardAd--staticsBean==null"));
    EXPECT_TRUE(log.has("SdkMgr:--Load2ShowRewsardAd--hadCache:False"));
}

TEST(QDefaultProxy, PaysRewardsAtOnceRunsCloseActionsAndReportsNoInterstitialShown) {
    QDefaultProxy proxy;
    int rewards = 0, fails = 0, closes = 0;
    proxy.Load2ShowRewardAd(1, nullptr, [&] { ++rewards; }, [&] { ++fails; });
    EXPECT_EQ(rewards, 1) << "synchronously, inside the call";
    EXPECT_EQ(fails, 0);
    EXPECT_EQ(proxy.GetAdTimes(), 1);
    // False means that no interstitial was shown, yet the close action has run and the show is
    // counted. A caller that runs its continuation again on false would run it twice.
    EXPECT_FALSE(proxy.Load2ShowAd(2, nullptr, [&] { ++closes; }));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(proxy.GetFullAdTimes(), 1);
    bool ntp = false;
    proxy.AddNtpListener([&] { ntp = true; });
    EXPECT_TRUE(ntp);
    EXPECT_EQ(proxy.GetNetCountryCode(), "US");
    EXPECT_EQ(proxy.GetSysLanguageCode(), "en");
}

// A native side whose start fails.
struct FailingBridge : RecordingBridge {
    // The text of this exception is expected again in the logged line.
    void OnGameInit() override { throw std::runtime_error("no native object"); }
};

TEST(SecondEntry, HasItsOwnManagerAndFallsBackToTheDoNothingProxyWhenTheNativeStartFails) {
    EXPECT_NE(&sdk::Sdk::manager(), &QMgr::Instance());
    // Opening the gate of one manager must leave the other's shut. It is shut again afterwards,
    // because the instance outlives this case.
    QMgr::Instance().log().setOpen(true);
    EXPECT_FALSE(sdk::Sdk::manager().log().open()) << "its own log gate";
    QMgr::Instance().log().setOpen(false);

    engine::Scene scene;
    ScopedLog log;
    sdk::Sdk::manager().useBridge(std::make_unique<FailingBridge>());
    sdk::Sdk::OnGameInit();
    EXPECT_TRUE(log.has("the native SDK did not start: no native object")) << log.text();
    EXPECT_NE(dynamic_cast<QDefaultProxy*>(&sdk::Sdk::manager().bridge()), nullptr);
    // FailingBridge derives from RecordingBridge, so this cast would succeed if the failed bridge
    // were still installed.
    EXPECT_EQ(dynamic_cast<RecordingBridge*>(&sdk::Sdk::manager().bridge()), nullptr);

    auto bridge = std::make_unique<RecordingBridge>();
    RecordingBridge* b = bridge.get();
    // The fallback is not final: a bridge set later receives the calls again.
    sdk::Sdk::manager().useBridge(std::move(bridge));
    sdk::Sdk::SetAppCurrency("฿", 33.5f, 2);
    // The recorder writes the rate with six decimals, so 33.5 appears as 33.500000.
    EXPECT_EQ(b->calls, std::vector<std::string>{"SetAppCurrency(฿,33.500000,2)"});
}

// QMgr only logs the failed start and keeps its bridge. The change to the do-nothing proxy belongs
// to sdk::Sdk, as the case before shows.
TEST(FirstEntry, KeepsItsBridgeWhenTheNativeStartFails) {
    Manager m;
    m.mgr.useBridge(std::make_unique<FailingBridge>());
    engine::Scene scene;
    ScopedLog log;
    m.mgr.OnGameInit();
    EXPECT_TRUE(log.has("the native SDK did not start")) << log.text();
    EXPECT_NE(dynamic_cast<FailingBridge*>(&m.mgr.bridge()), nullptr);
}

}  // namespace
}  // namespace hexpop::testing
