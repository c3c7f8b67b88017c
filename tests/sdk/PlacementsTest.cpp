// Placements from the configuration to the bridge: interstitial
// continuations, rewarded requests, the app-open ad of the second run, and
// what a broken placement file leaves working.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "sdk/SdkTestSupport.h"
#include "sdk/facade/QAds.h"
#include "sdk/facade/QAdsData.h"
#include "sdk/facade/QSDKManager.h"

namespace hexpop::testing {
namespace {

// A small placement file: PausRest blocked by its first-show filter on the
// first request, getBox listed twice, AddMove and OpenBox rewarded, an app-open position.
const char* kConfig = R"({
  "serverIdKey": "grp", "adsIntervalKey": "gap",
  "openAds": {"adsName": "open", "adsId": 1, "adsServerId": "op_launch"},
  "fullAds": [
    {"adsName": "PausRest", "adsId": 104, "adsServerId": "fl_pausrest",
     "adsFiletr": [{"type": 1, "abKey": "pausrest_first", "defaultValue": 1}, {"type": 7, "abKey": "x", "defaultValue": 0}]},
    {"adsName": "getBox", "adsId": 103, "adsServerId": "fl_getbox"},
    {"adsName": "getBox", "adsId": 113, "adsServerId": "fl_getbox2"}
  ],
  "rewardAds": [
    {"adsName": "AddMove", "adsId": 203, "adsServerId": "rv_addmove"},
    {"adsName": "OpenBox", "adsId": 208, "adsServerId": "rv_openbox"}
  ]
})";

// Members are built before SetUp and destroyed after TearDown, so the recording bridge and the
// scoped preferences still stand while positions are dropped. Each case starts from kConfig with
// no positions built; TearDown drops them again before Reload, so the small configuration does not
// reach later tests.
struct Placements : ::testing::Test {
    ScopedBridge bridge;
    ScopedPrefs prefs;
    engine::Scene scene;
    void SetUp() override {
        QAdsData::Load(kConfig);
        QAds::reset();
    }
    void TearDown() override {
        QAds::reset();
        QAdsData::Reload();
    }
    // Runs both start-up steps, then empties the record, because start-up itself makes bridge
    // calls such as LoadAd(203). After this, a case can compare the whole list with the calls it
    // caused itself.
    void enter() {
        QSDKManager::OnGameInit();
        QSDKManager::OnGameEnter();
        bridge->calls.clear();
    }
};

// The continuation does not depend on an advert being shown: the counter rises on both requests,
// while the bridge is asked only on the second. Game flow can therefore hang on the continuation
// even when a filter refuses.
TEST_F(Placements, AnInterstitialsContinuationRunsAtOnceEvenWhenItsFiltersBlockTheAdvert) {
    enter();
    int continued = 0;
    QSDKManager::OnAdClick(FullAdsType::PausRest, [&] { ++continued; });
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(bridge->callsOf("Load2ShowAd").empty()) << "the first-show filter refused";
    // The first-show filter lets the second request through, and the shared interval does not hold
    // it back since no interstitial has been shown yet. The list below has one entry for two
    // requests, made of the id, then the server id under ext_key1.
    QSDKManager::OnAdClick(FullAdsType::PausRest, [&] { ++continued; });
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(bridge->callsOf("Load2ShowAd"), std::vector<std::string>{"Load2ShowAd(104,ext_key1,fl_pausrest#)"});
}

// A request goes to every entry bearing the name, here 103 and 113, and each one runs the
// continuation, blocked or not. A continuation that must run once therefore needs its placement
// listed once.
TEST_F(Placements, APlacementListedTwiceAsksForTwoShowsAndRunsItsContinuationTwice) {
    enter();
    int continued = 0;
    QSDKManager::OnAdClick(FullAdsType::getBox, [&] { ++continued; });
    EXPECT_EQ(continued, 2);
    // The second entry's shared interval has not passed since the first show.
    EXPECT_EQ(bridge->callsOf("Load2ShowAd"), std::vector<std::string>{"Load2ShowAd(103,ext_key1,fl_getbox#)"});
}

// Both counters are read straight after OnAdClick, with nothing run in between, so the payment
// must happen inside the call. Callers have to be ready for their reward action to run before
// OnAdClick returns.
TEST_F(Placements, ARewardedRequestOnTheDoNothingBridgePaysBeforeItReturnsAndNeverFails) {
    enter();
    int paid = 0, failed = 0;
    QSDKManager::OnUIShow(RewardAdsType::AddMove);
    QSDKManager::OnAdClick(RewardAdsType::AddMove, [&] { ++paid; }, [&] { ++failed; });
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(failed, 0);
    // The whole list is compared, so an extra, missing or reordered call fails. The listener has
    // to be added before the show request, because the answer may come during that request.
    EXPECT_EQ(bridge->calls, (std::vector<std::string>{
                                 "AdPageShow(203,ext_key1,rv_addmove#)", "LoadAd(203)",
                                 "AdPageClick(203,ext_key1,rv_addmove#)", "AddAdListener(203)",
                                 "Load2ShowRewardAd(203,ext_key1,rv_addmove#)"}));
    // The manager keeps a call list of its own that names the placement, whereas the bridge's list
    // holds numeric ids.
    EXPECT_EQ(QSDKManager::adCalls().back(), "OnAdClick:AddMove");
}

// The event's k and v appear in neither expected call, and no AdPageShow is made, unlike for a
// rewarded placement. Both getBox entries load, in file order.
TEST_F(Placements, AnInterstitialsScreenShownLoadsItAndIgnoresTheRecord) {
    enter();
    QAdEvent event;
    event.Put("k", "v");
    QSDKManager::OnUIShow(FullAdsType::getBox, &event);
    EXPECT_EQ(bridge->calls, (std::vector<std::string>{"LoadAd(103)", "LoadAd(113)"}));
}

// Calls the two start-up steps directly instead of enter(), which would wipe the LoadAd and
// OnGameEnter records checked at the end.
TEST_F(Placements, PositionsAreBuiltInFileOrderWithTheirFiltersAndTheFirstRewardedOneLoads) {
    QSDKManager::OnGameInit();
    QSDKManager::OnGameEnter();
    // Has to be an ASSERT: the lines below index up to element 2.
    ASSERT_EQ(QAds::FullAds().size(), 3u);
    EXPECT_EQ(QAds::FullAds()[0]->Name, "fl_pausrest");
    // The file gives PausRest filters of type 1 and type 7, yet only the first-show filter and the
    // interval are built. getBox lists none and still gets the interval, hence 1.
    EXPECT_EQ(QAds::FullAds()[0]->AdFilters()->size(), 2u) << "first-show and the shared interval";
    EXPECT_EQ(QAds::FullAds()[1]->AdFilters()->size(), 1u);
    // The interval comes last, at index 1 behind PausRest's own filter and at index 0 for the
    // second getBox entry. Being the same one, it lets a show at one position hold back the
    // others.
    EXPECT_EQ(QAds::FullAds()[0]->AdFilters()->at(1), QAds::FullAds()[2]->AdFilters()->at(0))
        << "one interval for every interstitial";
    // AddMove is the first rewarded entry; OpenBox, 208, is not loaded at start-up.
    EXPECT_EQ(bridge->callsOf("LoadAd"), std::vector<std::string>{"LoadAd(203)"});
    EXPECT_EQ(bridge->callsOf("OnGameEnter").size(), 1u);
}

// A run is OnGameInit followed by OnGameEnter: the first preloads the app-open ad, the second
// shows it. The first run does neither and only leaves a mark in the preferences.
TEST_F(Placements, TheAppOpenAdShowsFromTheSecondRunOn) {
    QSDKManager::OnGameInit();
    EXPECT_EQ(QAds::openAd(), nullptr) << "first run: nothing is preloaded";
    QSDKManager::OnGameEnter();
    EXPECT_TRUE(bridge->callsOf("Load2ShowAd").empty());
    // Written by the first run; with it stored, the next OnGameInit loads the ad.
    EXPECT_EQ(prefs->getString(QAds::kOpenAdsKey), "1");

    bridge->calls.clear();
    // The second run is played in the same process with the same preferences and without a reset
    // of the positions.
    QSDKManager::OnGameInit();  // the second run
    EXPECT_EQ(bridge->callsOf("LoadAd"), std::vector<std::string>{"LoadAd(1)"});
    QSDKManager::OnGameEnter();
    EXPECT_EQ(bridge->callsOf("Load2ShowAd"), std::vector<std::string>{"Load2ShowAd(1,ext_key1,op_launch#)"});
}

// SetUp has reset the positions and no start-up step follows. Each request is still answered once,
// and the empty call list shows that the installed bridge takes no part.
TEST_F(Placements, BeforeThePositionsAreBuiltRequestsGetTheDoNothingAnswer) {
    int continued = 0, paid = 0;
    QSDKManager::OnAdClick(FullAdsType::PausRest, [&] { ++continued; });
    QSDKManager::OnAdClick(RewardAdsType::OpenBox, [&] { ++paid; });
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(bridge->calls.empty());
}

// The group name comes from serverIdKey in kConfig, and no start-up step is needed to read it. The
// argument 2 differs from the stored 1, so the result can only come from the group's content.
TEST_F(Placements, GetAbReadsTheConfiguredGroup) {
    bridge->abContent["grp"] = R"({"pot_switch":1})";
    EXPECT_EQ(QSDKManager::GetAB("pot_switch", 2), 1);
}

// One unusable or partly unusable file. The name becomes part of the test's name, so it may hold
// only letters, digits and underscores.
struct BrokenCase {
    const char* name;
    std::string file;
    std::vector<std::string> logged;  // parts of the problem lines
};

class BrokenPlacementFile : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenPlacementFile, EveryProblemIsLoggedByNameAndTheAffectedPlacementsAnswerLikeTheDoNothingProxy) {
    const BrokenCase& c = GetParam();
    ScopedBridge bridge;
    ScopedPrefs prefs;
    engine::Scene scene;
    // Must stand before Load, since the problem lines are looked for right after it.
    ScopedLog log;
    QAdsData::Load(c.file);
    for (const std::string& part : c.logged) EXPECT_TRUE(log.has(part)) << part << "\n" << log.text();
    QAds::reset();
    QSDKManager::OnGameInit();
    QSDKManager::OnGameEnter();
    int continued = 0, paid = 0;
    QSDKManager::OnAdClick(FullAdsType::DollarFull, [&] { ++continued; });
    QSDKManager::OnAdClick(RewardAdsType::AddMove, [&] { ++paid; });
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(paid, 1);
    // There is no fixture to tidy up here, so the case does it itself. The checks above are
    // EXPECTs, which do not leave the function, so a failed one still gets here.
    QAds::reset();
    QAdsData::Reload();
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenPlacementFile,
    ::testing::Values(
        BrokenCase{"NotJson", "{\"fullAds\": [", {"the file is not valid JSON", "placement DollarFull has no entry"}},
        BrokenCase{"NotAnObject", "[1, 2]", {"the file is not a JSON object", "placement AddMove has no entry"}},
        BrokenCase{"WrongTypes",
                   R"({"fullAds": [{"adsName": "DollarFull", "adsId": "109", "adsServerId": "fl_dollarfull"}],
                       "rewardAds": [{"adsName": "AddMove", "adsId": 203, "adsServerId": "rv_addmove",
                                      "adsFiletr": "none"}]})",
                   {"fullAds entry DollarFull: adsId is not a whole number", "rewardAds entry AddMove: adsFiletr is not a list"}},
        BrokenCase{"BadFilter",
                   R"({"fullAds": [{"adsName": "DollarFull", "adsId": 109, "adsServerId": "fl_dollarfull",
                                    "adsFiletr": [{"type": 1, "abKey": 5, "defaultValue": 1}]}]})",
                   {"fullAds entry DollarFull: filter 1: abKey is not a text"}},
        BrokenCase{"UnknownName",
                   R"({"fullAds": [{"adsName": "DolarFull", "adsId": 109, "adsServerId": "fl_dollarfull"}]})",
                   {"fullAds entry DolarFull names no placement", "placement DollarFull has no entry in fullAds",
                    "placement AddMove has no entry in rewardAds"}},
        BrokenCase{"ListNotAList", R"({"rewardAds": {"adsName": "AddMove"}})", {"rewardAds is not a list"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Guards the real configuration against what the small one shows: a missing entry leaves a
// placement without adverts, and a double one runs continuations twice.
TEST(ShippedPlacementFile, ConfiguresEveryPlacementOnceWithNothingToReport) {
    QAdsData::Reload();
    const QAdsData& data = QAdsData::Instance();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(data.problems.empty()) << data.problems.front();
    // Adds one for each matching entry, so 0 means missing and 2 means listed twice, as getBox is
    // in kConfig.
    auto count = [](const std::vector<AdsInfo>& list, const char* name) {
        int n = 0;
        for (const AdsInfo& info : list) n += info.adsName == name;
        return n;
    };
    // Walks the enum by number from 0 to the count less one, which needs values without gaps and
    // names from toString that equal the file's adsName.
    for (int i = 0; i < kFullAdsTypeCount; ++i) {
        const char* name = toString(static_cast<FullAdsType>(i));
        EXPECT_EQ(count(data.ads.fullAds, name), 1) << name;
    }
    for (int i = 0; i < kRewardAdsTypeCount; ++i) {
        const char* name = toString(static_cast<RewardAdsType>(i));
        EXPECT_EQ(count(data.ads.rewardAds, name), 1) << name;
    }
}

}  // namespace
}  // namespace hexpop::testing
