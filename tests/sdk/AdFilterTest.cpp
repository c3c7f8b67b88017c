// The interstitial filters: their counters and times in the preference
// store, their remote overrides, and the order in which an interstitial's
// filters are asked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "sdk/SdkTestSupport.h"
#include "sdk/ad/QAdFilterCount.h"
#include "sdk/ad/QAdFilterFirstNoShow.h"
#include "sdk/ad/QAdFilterTime.h"
#include "sdk/ad/QAdFilterVip.h"
#include "sdk/ad/QFullAd.h"
#include "sdk/ad/UtcClock.h"

namespace hexpop::testing {
namespace {

// Drives the filters through a fake bridge, a scoped preference store and a clock the test sets by
// hand, so that no real time has to pass. Single filters are asked with Filter and told of a show
// with OnShow, and the stored value is read back after it. The interstitial tests put several
// filters into one position and go through CheckShow, which asks them in the order added and
// reports a show back to them, or through PreShow, which decides about loading.
constexpr int64_t kStart = 1'700'000'000'000;  // ms since 1970

// Replaces the clock behind UtcClock for as long as the object lives. The installed function holds
// this object's address, so the object has to stay where it was made.
struct FilterClock {
    int64_t now = kStart;
    FilterClock() {
        UtcClock::set([this] { return now; });
    }
    // Without this reset, UtcClock would keep a function that reads a destroyed object.
    ~FilterClock() { UtcClock::set(nullptr); }
};

// One request to the filter ('?'), or a show it is told of ('!'), and what
// the store holds under the filter's key afterwards (-1: nothing).
struct Step {
    char what;
    // Compared for a request only; a show step ignores it.
    bool allowed;
    int stored;
};

// Runs the steps in order on one filter, so each step starts from the count the previous one left.
// Any step other than '?' is treated as a show.
void play(QIAdFilter& filter, const std::string& key, const std::vector<Step>& steps) {
    QFullAd position("fl_test", 9);
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        if (s.what == '?') EXPECT_EQ(filter.Filter(position), s.allowed) << "step " << i + 1;
        else filter.OnShow(position);
        EXPECT_EQ(engine::PlayerPrefs::instance().getInt(key, -1), s.stored) << "step " << i + 1;
    }
}

TEST(AdFilterCount, AfterEachShowTheNextIntervalRequestsAreRefused) {
    ScopedBridge bridge;
    ScopedPrefs prefs;
    QAdFilterCount filter("fl_test", "", "", 2);
    EXPECT_EQ(filter.key(), "AdFilter_Count__fl_test");
    // With an interval of 2, a filter with nothing stored allows the request and writes nothing.
    // The show stores 0, the next two requests raise it to 1 and 2 and are refused, and the third
    // finds 2 and passes without raising it. The next show starts again from 0.
    play(filter, filter.key(),
         {{'?', true, -1}, {'!', true, 0}, {'?', false, 1}, {'?', false, 2}, {'?', true, 2}, {'!', true, 0},
          {'?', false, 1}});
}

TEST(AdFilterFirstNoShow, TheFirstChecksOfAnInstallRefuseAndEveryCheckIsCounted) {
    ScopedBridge bridge;
    ScopedPrefs prefs;
    QAdFilterFirstNoShow filter("fl_test", "", "", 3);
    EXPECT_EQ(filter.key(), "AdFilter_First__fl_test");
    // The count goes up before it is compared with 3: checks 1 to 3 are refused and the fourth
    // passes. A show leaves the 4 in place, and later checks keep counting.
    play(filter, filter.key(),
         {{'?', false, 1}, {'?', false, 2}, {'?', false, 3}, {'?', true, 4}, {'!', true, 4}, {'?', true, 5}});
}

TEST(AdFilterTime, AShowWaitsForTheIntervalAndAClockSetBackCountsAsTimeGoneBy) {
    ScopedBridge bridge;
    ScopedPrefs prefs;
    FilterClock clock;
    QAdFilterTime filter("fl_all", "", "", 30);
    EXPECT_EQ(filter.key(), "AdFilter_Time__fl_all");
    QFullAd position("fl_test", 9);
    EXPECT_TRUE(filter.Filter(position)) << "never shown";
    filter.OnShow(position);
    // The time of the show is kept as decimal text in milliseconds, while the interval of 30 is in
    // seconds.
    EXPECT_EQ(prefs->getString(filter.key()), std::to_string(kStart));
    clock.now = kStart + 29'000;
    EXPECT_FALSE(filter.Filter(position));
    // The limit itself is enough: 29,000 ms after the show is refused, exactly 30,000 ms is
    // allowed.
    clock.now = kStart + 30'000;
    EXPECT_TRUE(filter.Filter(position));
    // No show was recorded since, so the stored time is still kStart and now lies 3,600,000 ms
    // ahead of the clock.
    clock.now = kStart - 3'600'000;
    EXPECT_TRUE(filter.Filter(position)) << "an hour back is an hour gone by";
}

TEST(AdFilterTime, AStoredTimeThatIsNotANumberCountsAsNoShow) {
    ScopedBridge bridge;
    ScopedPrefs prefs;
    FilterClock clock;
    prefs->setString("AdFilter_Time__fl_all", "12abc");
    QAdFilterTime filter("fl_all", "", "", 30);
    QFullAd position("fl_test", 9);
    EXPECT_TRUE(filter.Filter(position));
}

// Holds a factory instead of a filter, because parameters are created before the test body has set
// up its bridge, store and clock.
struct RemoteCase {
    const char* name;
    std::function<std::shared_ptr<QRemoteAdFilter>()> make;
};

class RemoteOverride : public ::testing::TestWithParam<RemoteCase> {};

// Zero has to replace the built-in number for this to pass. With their own 2 and 30, the count and
// time filters would refuse the second request, as the clock stands still; with its own 3, the
// first-show filter would refuse the very first.
TEST_P(RemoteOverride, ARemoteValueOfZeroLetsEveryRequestThrough) {
    ScopedBridge bridge;
    ScopedPrefs prefs;
    FilterClock clock;
    bridge->abContent["hexpop"] = R"({"fl_key":0})";
    auto filter = GetParam().make();
    QFullAd position("fl_test", 9);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(filter->Filter(position)) << "request " << i + 1;
        filter->OnShow(position);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RemoteOverride,
    ::testing::Values(
        RemoteCase{"Count", [] { return std::make_shared<QAdFilterCount>("fl_test", "hexpop", "fl_key", 2); }},
        RemoteCase{"FirstNoShow",
                   [] { return std::make_shared<QAdFilterFirstNoShow>("fl_test", "hexpop", "fl_key", 3); }},
        RemoteCase{"Time", [] { return std::make_shared<QAdFilterTime>("fl_all", "hexpop", "fl_key", 30); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RemoteOverride, AValueOnceReceivedStaysWhenLaterContentLacksTheKey) {
    ScopedBridge bridge;
    ScopedPrefs prefs;
    QAdFilterCount filter("fl_test", "hexpop", "fl_key", 0);
    QFullAd position("fl_test", 9);
    // The remote number is taken over during a Filter call, so each change of content is followed
    // by a request before the interval is read. It goes from 0 to 1 and does not fall back to 0.
    bridge->abContent["hexpop"] = R"({"fl_key":1})";
    filter.Filter(position);
    EXPECT_EQ(filter.intervalCount(), 1);
    bridge->abContent["hexpop"] = "{}";
    filter.Filter(position);
    EXPECT_EQ(filter.intervalCount(), 1);
}

// The order of an interstitial's filters decides which counters move: the
// first-show filter counts every request, the shared interval refuses
// without counting, and only then does the count filter count.
TEST(InterstitialFilters, ARefusingFilterStopsTheCheckSoTheFiltersAfterItKeepTheirCounters) {
    ScopedBridge bridge;
    ScopedPrefs prefs;
    FilterClock clock;
    QFullAd position("fl_box", 3);
    position.AddAdFilter({std::make_shared<QAdFilterFirstNoShow>("fl_box", "", "", 1),
                          std::make_shared<QAdFilterTime>("fl_all", "", "", 30),
                          std::make_shared<QAdFilterCount>("fl_box", "", "", 2)});
    // Shows both counts as "first/count", with -1 for a filter that has stored nothing yet.
    auto counters = [&] {
        return std::to_string(prefs->getInt("AdFilter_First__fl_box", -1)) + "/" +
               std::to_string(prefs->getInt("AdFilter_Count__fl_box", -1));
    };
    // The first-show filter refuses its check number 1, so the count filter is not reached and
    // stores nothing.
    EXPECT_FALSE(position.CheckShow(nullptr, nullptr));
    EXPECT_EQ(counters(), "1/-1");
    EXPECT_TRUE(position.CheckShow(nullptr, nullptr));
    EXPECT_EQ(counters(), "2/0") << "the show is recorded by every filter";
    clock.now += 1'000;
    EXPECT_FALSE(position.CheckShow(nullptr, nullptr));
    EXPECT_EQ(counters(), "3/0") << "the interval refused before the count filter was asked";
    clock.now += 31'000;
    // Now 32 s after the show, the interval lets the request pass and the count filter refuses it
    // as the first of its two. Of four checks, one reached the native side.
    EXPECT_FALSE(position.CheckShow(nullptr, nullptr));
    EXPECT_EQ(counters(), "4/1");
    EXPECT_EQ(bridge->callsOf("Load2ShowAd"), std::vector<std::string>{"Load2ShowAd(3,ext_key1,fl_box#)"});
}

TEST(InterstitialFilters, AShowTheNativeSideDoesNotAcceptIsNotRecorded) {
    ScopedBridge bridge;
    ScopedPrefs prefs;
    // With nothing stored the count filter allows the request, so the refusal comes from the
    // bridge. A recorded show would have left a 0 under the key.
    bridge->acceptShows = false;
    QFullAd position("fl_box", 3);
    position.AddAdFilter({std::make_shared<QAdFilterCount>("fl_box", "", "", 2)});
    EXPECT_FALSE(position.CheckShow(nullptr, nullptr));
    EXPECT_FALSE(prefs->hasKey("AdFilter_Count__fl_box"));
}

TEST(InterstitialFilters, OnlyVipFiltersDecideWhetherToLoad) {
    ScopedBridge bridge;
    ScopedPrefs prefs;
    bool vip = false;
    QFullAd position("fl_box", 3);
    // The first-show filter would refuse five checks if asked, yet the load goes ahead. The VIP
    // filter reads the flag by reference, so changing it later changes the answer.
    position.AddAdFilter({std::make_shared<QAdFilterFirstNoShow>("fl_box", "", "", 5),
                          std::make_shared<QAdFilterVip>([&] { return vip; })});
    EXPECT_TRUE(position.PreShow());
    EXPECT_FALSE(prefs->hasKey("AdFilter_First__fl_box")) << "a load asks no counting filter";
    vip = true;
    EXPECT_FALSE(position.PreShow());
    // The refused second load did not reach the bridge.
    EXPECT_EQ(bridge->callsOf("LoadAd"), std::vector<std::string>{"LoadAd(3)"});
}

}  // namespace
}  // namespace hexpop::testing
