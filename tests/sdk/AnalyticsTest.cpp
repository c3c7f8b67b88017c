// Events and ad statistics records: their text encoding, and what the game's
// event channel sends to the native side.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "sdk/SdkTestSupport.h"
#include "sdk/analytics/QAdEvent.h"
#include "sdk/analytics/QTrack.h"
#include "sdk/analytics/QebTrack.h"
#include "sdk/facade/QSDKManager.h"

namespace hexpop::testing {
namespace {

// Checks event records at two levels. The encoding cases build a record and compare its text, in
// which each pair is written as key, comma, value and hash. The channel cases send events through
// QSDKManager or QebTrack and compare the native call that the fake bridge noted, or the lines
// that were logged. Both tables are run as parameterised tests, with the case name used as the
// test's name.
struct EncodingCase {
    const char* name;
    // Called inside the test, so the record is not built while the table is being set up.
    std::function<std::string()> build;
    std::string expected;
};

class Encoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(Encoding, PairsAreWrittenKeyCommaValueHashInTheOrderPut) {
    EXPECT_EQ(GetParam().build(), GetParam().expected);
}

// The two record types treat a missing value differently: QTrack leaves the key out, and removes
// it if it was already put, while QAdEvent keeps it with empty text. For example, k=v, a=b and
// then k without a value gives "a,b#". The 1 << 40 case is 1099511627776, which does not fit in 32
// bits, and a bool is written as "True".
INSTANTIATE_TEST_SUITE_P(
    Records, Encoding,
    ::testing::Values(
        EncodingCase{"EmptyEvent", [] { return QTrack(513, "s_load").expands(); }, ""},
        EncodingCase{"TwoNumbers", [] { return QTrack(513, "e").Put12(7, 1).expands(); }, "eb_key1,7#eb_key2,1#"},
        EncodingCase{"MissingFirstValue",
                     [] { return QTrack(513, "e").Put12(std::nullopt, "x").expands(); }, "eb_key2,x#"},
        EncodingCase{"MissingValueTakesTheKeyOut",
                     [] { return QTrack(513, "e").Put("k", "v").Put("a", "b").Put("k", std::nullopt).expands(); },
                     "a,b#"},
        EncodingCase{"EmptyKeyChangesNothing", [] { return QTrack(513, "e").Put("", "v").expands(); }, ""},
        EncodingCase{"TypedValues",
                     [] { return QTrack(513, "e").Put("b", true).Put("n", int64_t{1} << 40).expands(); },
                     "b,True#n,1099511627776#"},
        EncodingCase{"KeyPutTwiceKeepsItsFirstValue",
                     [] { return QTrack(513, "e").Put("k", "1").Put("k", "2").expands(); }, "k,1#"},
        EncodingCase{"AdEventMissingValueIsKeptEmpty",
                     [] { return QAdEvent().Put("k", std::nullopt).ToString(); }, "k,#"},
        EncodingCase{"AdEventNumberedKeys",
                     [] { return QAdEvent().Put1("fl_box").Put2(3).ToString(); }, "ext_key1,fl_box#ext_key2,3#"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ChannelCase {
    // Serves both as the event's name and as the test's name, so it must be unique in the table.
    const char* name;
    // An absent value sends no pair, and the other one keeps its own key: a lone second value
    // still goes out as eb_key2.
    std::optional<std::string> value1, value2;
    std::map<std::string, std::string> param;
    std::string expected;  // the native call
};

class EventChannel : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(EventChannel, Track513CommitSendsSource513WithTheValuesThenTheParameters) {
    const ChannelCase& c = GetParam();
    ScopedBridge bridge;
    // An empty map is passed as a null pointer, so cases without parameters cover the null path.
    // In the get_dollar case the value comes first and the map's pair after it: "eb_key1,1#a,b#".
    QSDKManager::Track513Commit(c.name, c.value1, c.value2, c.param.empty() ? nullptr : &c.param);
    EXPECT_EQ(bridge->callsOf("Track"), std::vector<std::string>{c.expected});
}

INSTANTIATE_TEST_SUITE_P(
    Events, EventChannel,
    ::testing::Values(ChannelCase{"s_load", std::nullopt, std::nullopt, {}, "Track(513,s_load,)"},
                      ChannelCase{"s_level", "12", std::nullopt, {}, "Track(513,s_level,eb_key1,12#)"},
                      ChannelCase{"get_dollar", "1", std::nullopt, {{"a", "b"}}, "Track(513,get_dollar,eb_key1,1#a,b#)"},
                      ChannelCase{"c_option", std::nullopt, "3", {}, "Track(513,c_option,eb_key2,3#)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EventChannel, Track512CommitLogsItsValuesAndSendsSource512) {
    ScopedBridge bridge;
    ScopedLog log;
    QSDKManager::Track512Commit("debug_event", "a", "b");
    // Source 512 uses the same eb_key1 and eb_key2 pairs as source 513.
    EXPECT_EQ(bridge->callsOf("Track"), std::vector<std::string>{"Track(512,debug_event,eb_key1,a#eb_key2,b#)"});
    EXPECT_TRUE(log.has("SDK>>>>发送512埋点事件:debug_event  ***参数1:[a]  ***参数2:[b]")) << log.text();
}

TEST(EventChannel, TheBridgeLogsEveryEventWhileItsGateIsOpen) {
    ScopedBridge bridge;
    ScopedLog log;
    // The gate belongs to the shared QMgr, so it is closed explicitly instead of relying on the
    // state an earlier test left.
    QMgr::Instance().log().setOpen(false);
    QebTrack::Track513Commit("shut", 1, std::nullopt);
    EXPECT_FALSE(log.has("shut"));
    // Opens the gate for the rest of the test; the event sent before it must have left no trace in
    // the log.
    ScopedSdkLog open;
    QebTrack::Track513Commit("c_index", 2, "x");
    EXPECT_TRUE(log.has("SdkMgr:--Track-eventName：c_index--espands:eb_key1,2#eb_key2,x#")) << log.text();
}

}  // namespace
}  // namespace hexpop::testing
