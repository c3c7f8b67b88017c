// Remote values: how an A/B group's text from the native side becomes a
// game value, the switches, what the desktop answers, and the developer's
// stand-in file.
#include <gtest/gtest.h>

#include <string>

#include "game/GameSceneHarness.h"
#include "sdk/SdkTestSupport.h"
#include "sdk/analytics/QebAb.h"
#include "sdk/bridge/LocalAbContent.h"
#include "sdk/facade/QAds.h"
#include "sdk/facade/QSDKManager.h"

namespace hexpop::testing {
namespace {

// Each row pairs a text with the answer GetAB must give when asked for "pot_switch" with a default
// of 2. No row's text holds a readable 2, so an expected 2 means the default was used, while 1 and
// -3 can only have come from the text.
struct ValueCase {
    const char* name;
    std::string content;  // the app group's text
    int expected;         // GetAB("pot_switch", 2)
};

// The parameterised tests register under "Contents/RemoteValue", so the plain TEST below that
// shares the name forms a suite of its own and does not use this fixture.
class RemoteValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(RemoteValue, AMemberThatIsMissingEmptyOrNotANumberGivesTheDefault) {
    ScopedBridge bridge;
    // GetAB takes only a key and reads the app's own group, so the text has to sit under
    // ServerIdName(); under another name the bridge would answer empty and each row would see the
    // default.
    bridge->abContent[QAds::ServerIdName()] = GetParam().content;
    EXPECT_EQ(QSDKManager::GetAB("pot_switch", 2), GetParam().expected);
}

// A quoted whole number counts as a number, so "-3" gives -3, but 1.5 is not cut down to 1 and
// true is not taken as 1. 4294967296 is 2^32: narrowed to 32 bits it would become 0, yet the
// default 2 must come back. The names become part of the test names, so they must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Contents, RemoteValue,
                         ::testing::Values(ValueCase{"Number", R"({"pot_switch":1})", 1},
                                           ValueCase{"NumericText", R"({"pot_switch":"1"})", 1},
                                           ValueCase{"NegativeText", R"({"pot_switch":"-3"})", -3},
                                           ValueCase{"EmptyText", R"({"pot_switch":""})", 2},
                                           ValueCase{"OtherKey", R"({"other":1})", 2},
                                           ValueCase{"NotANumber", R"({"pot_switch":"on"})", 2},
                                           ValueCase{"Fraction", R"({"pot_switch":1.5})", 2},
                                           ValueCase{"TooLarge", R"({"pot_switch":4294967296})", 2},
                                           ValueCase{"Boolean", R"({"pot_switch":true})", 2},
                                           ValueCase{"NoContent", "", 2},
                                           ValueCase{"NotJson", "pot_switch=1", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RemoteValue, EmptyContentIsLoggedAsTheDefault) {
    ScopedBridge bridge;
    ScopedLog log;
    // Two things are needed to see these lines: ScopedLog captures what is written, and this gate
    // lets the SDK's manager write it.
    ScopedSdkLog open;
    EXPECT_EQ(QSDKManager::GetAB("progress_bar_first", 2), 2);
    // The colon after "default" is a full-width character. The search compares bytes, so an ASCII
    // colon here would not match.
    EXPECT_TRUE(log.has("SdkMgr:--GetAb-default：serverName:" + QAds::ServerIdName() + "--value:2")) << log.text();
    bridge->abContent[QAds::ServerIdName()] = R"({"progress_bar_first":3})";
    EXPECT_EQ(QSDKManager::GetAB("progress_bar_first", 2), 3);
    EXPECT_TRUE(log.has("--GetAb-noDefault：serverName:" + QAds::ServerIdName() + R"(--value:{"progress_bar_first":3})"));
}

// A null group means that no text is set for any group. The three flags are the expected answers
// of IsRateOpen, IsFunOpen and IsAuditMode, in that order.
struct SwitchCase {
    const char* name;
    const char* group;
    std::string content;
    bool rate, fun, audit;
};

class Switches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(Switches, ASwitchIsOnOnlyWhenItsGroupSaysOne) {
    const SwitchCase& c = GetParam();
    ScopedBridge bridge;
    if (c.group) bridge->abContent[c.group] = c.content;
    EXPECT_EQ(QSDKManager::IsRateOpen(), c.rate);
    EXPECT_EQ(QSDKManager::IsFunOpen(), c.fun);
    // Audit mode leans the other way from the first two switches: with no content it is on, and
    // only the row that answers 0 turns it off. IsAuditOpen stays false in every row, even where
    // IsAuditMode is true.
    EXPECT_EQ(QebAb::IsAuditMode(), c.audit);
    EXPECT_FALSE(QSDKManager::IsAuditOpen());
}

// FunInTheWrongGroup has the right key with the value 1, but under "rate"; the fun switch is
// looked up under "eid", so it stays off.
INSTANTIATE_TEST_SUITE_P(
    Groups, Switches,
    ::testing::Values(SwitchCase{"NoContent", nullptr, "", false, false, true},
                      SwitchCase{"FunOn", "eid", R"({"lucky_gold_switch":1})", false, true, true},
                      SwitchCase{"FunNotANumber", "eid", R"({"lucky_gold_switch":"yes"})", false, false, true},
                      SwitchCase{"FunInTheWrongGroup", "rate", R"({"lucky_gold_switch":1})", false, false, true},
                      SwitchCase{"RateOn", "rate", R"({"fun_rate_switch":1})", true, false, true},
                      SwitchCase{"AuditOff", "audit_mode", R"({"audit_mode_switch":0})", false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The manager is local but LocalAbContent is shared by the process, so it is cleared first or a
// value left by another test could answer. The defaults 2, 2 and 1 differ from the expected 1, 1
// and 0, which shows that the proxy answered; "hexpop" gets no answer and falls back to 2.
TEST(Switches, TheDesktopProxyTurnsEverySwitchOnAndAuditOff) {
    QMgr mgr;
    mgr.useBridge(std::make_unique<QDefaultProxy>());
    LocalAbContent::Instance().clear();
    EXPECT_EQ(mgr.GetAb<int>("eid", "lucky_gold_switch", 2), 1);
    EXPECT_EQ(mgr.GetAb<int>("rate", "fun_rate_switch", 2), 1);
    EXPECT_EQ(mgr.GetAb<int>("audit_mode", "audit_mode_switch", 1), 0);
    EXPECT_EQ(mgr.GetAb<int>("hexpop", "pot_switch", 2), 2);
}

// The two ways of clearing differ. clearRemoteValues leaves no values at all, so the fun switch is
// off, while LocalAbContent's clear gives the word back to the desktop proxy, which answers on.
TEST(Switches, TestHooksStandInForTheNativeSide) {
    QSDKManager::clearRemoteValues();
    EXPECT_FALSE(QSDKManager::IsFunOpen()) << "with no remote values at all the reward economy is off";
    QSDKManager::setFunOpen(true);
    EXPECT_TRUE(QSDKManager::IsFunOpen());
    QSDKManager::setRemoteValue("pot_open_level", 9);
    EXPECT_EQ(QSDKManager::GetAB("pot_open_level", 5), 9);
    QSDKManager::setFunOpen(false);
    EXPECT_FALSE(QSDKManager::IsFunOpen());
    LocalAbContent::Instance().clear();
    EXPECT_TRUE(QSDKManager::IsFunOpen()) << "back to the desktop proxy's answer";
}

TEST(DeveloperRemoteValues, AFileOfGroupsReplacesTheProxysAnswersAndABrokenOneChangesNothing) {
    TempDir dir;
    LocalAbContent::Instance().clear();
    // Nothing was written under this name, so the load reports false and the proxy's "on" still
    // stands.
    EXPECT_FALSE(QSDKManager::loadRemoteValues((dir.path() / "none.json").string()));
    EXPECT_TRUE(QSDKManager::IsFunOpen());

    ScopedLog log;
    // The app group's name is known only at run time, so it is spliced in: the first raw string
    // ends with the name's opening quote and the second begins with its closing one. The value 2
    // turns the fun switch off, since only 1 means on, and the proxy would have said 1. The "rate"
    // member is logged and left out without failing the load.
    const auto good = dir.write("good.json", R"({"eid": {"lucky_gold_switch": 2}, ")" + QAds::ServerIdName() +
                                                 R"(": {"pot_switch": 1}, "rate": "not an object"})");
    EXPECT_TRUE(QSDKManager::loadRemoteValues(good.string()));
    EXPECT_FALSE(QSDKManager::IsFunOpen());
    EXPECT_EQ(QSDKManager::GetAB("pot_switch", 2), 1);
    EXPECT_TRUE(log.has("remote value rate")) << log.text();

    // Without this clear the good file's 2 would still hold the fun switch off, and the check
    // after the broken load could not show that the proxy's answer survived.
    LocalAbContent::Instance().clear();
    const auto broken = dir.write("broken.json", R"({"eid": {"lucky_gold_switch": )");
    EXPECT_FALSE(QSDKManager::loadRemoteValues(broken.string()));
    EXPECT_TRUE(QSDKManager::IsFunOpen());
    EXPECT_TRUE(log.has("remote values ignored")) << log.text();
    EXPECT_TRUE(log.has("broken.json")) << log.text();
}

TEST(DeveloperRemoteValues, PlainNumbersByKeyGoToTheSwitchsGroupOrTheAppsGroup) {
    TempDir dir;
    // Starting from no values matters: the desktop proxy would turn the fun switch on by itself,
    // and the check below would then pass without the file.
    QSDKManager::clearRemoteValues();
    const auto flat = dir.write("flat.json", R"({"lucky_gold_switch": 1, "progress_bar_first": 3, "numerical_switch": "x"})");
    EXPECT_TRUE(QSDKManager::loadRemoteValues(flat.string()));
    EXPECT_TRUE(QSDKManager::IsFunOpen());
    EXPECT_EQ(QSDKManager::GetAB("progress_bar_first", 2), 3);
    EXPECT_EQ(QSDKManager::GetAB("numerical_switch", 2), 2) << "a value that is not a whole number is skipped";
    QSDKManager::clearRemoteValues();
}

// A whole number beyond 32 bits was taken in silently and then turned into the
// key's default at every lookup, so the developer never learnt why the value
// did nothing.
TEST(DeveloperRemoteValues, WholeNumbersBeyond32BitsAreRefusedWithTheirKey) {
    TempDir dir;
    QSDKManager::clearRemoteValues();
    ScopedLog log;
    // The file mixes bare keys with groups. 4294967297 is 2^32 + 1 and would narrow to a
    // believable 1; -2147483649 is one below the 32-bit minimum; 2147483647 is exactly the maximum
    // and must be kept.
    const auto file = dir.write("big.json", R"({"pot_switch": 4294967297, "progress_bar_first": -2147483649,
                                               "pot_open_level": 2147483647, "eid": {"lucky_gold_switch": 9223372036854775807},
                                               ")" + QAds::ServerIdName() + R"(": {"progress_bar_second": 7}})");
    // Refusing single values does not fail the load: three are dropped here, the other two are
    // read back below, and the result is still true.
    EXPECT_TRUE(QSDKManager::loadRemoteValues(file.string()));
    EXPECT_EQ(QSDKManager::GetAB("pot_switch", 2), 2);
    EXPECT_EQ(QSDKManager::GetAB("progress_bar_first", 2), 2);
    EXPECT_EQ(QSDKManager::GetAB("pot_open_level", 5), 2147483647) << "the largest value that fits is kept";
    EXPECT_EQ(QSDKManager::GetAB("progress_bar_second", 5), 7);
    // The refused value leaves "eid" without an answer, and with the store cleared beforehand that
    // reads as off.
    EXPECT_FALSE(QSDKManager::IsFunOpen());
    for (const char* refused : {"remote value pot_switch in ", "remote value progress_bar_first in ",
                                "remote value eid/lucky_gold_switch in "})
        EXPECT_TRUE(log.has(refused)) << refused << "\n" << log.text();
    EXPECT_TRUE(log.has("ignored: 4294967297 is outside the whole numbers the game reads (-2147483648 to 2147483647)"))
        << log.text();
    EXPECT_FALSE(log.has("remote value pot_open_level")) << log.text();
    QSDKManager::clearRemoteValues();
}

// A folder by that name in the data folder aborted the game.
TEST(DeveloperRemoteValues, AFolderInTheFilesPlaceIsIgnored) {
    TempDir dir;
    QSDKManager::clearRemoteValues();
    // The path exists but is a directory, so a check for existence alone would let it through. The
    // load must return false, and the fun switch stays off as the clear left it.
    EXPECT_FALSE(QSDKManager::loadRemoteValues(dir.path().string()));
    EXPECT_FALSE(QSDKManager::IsFunOpen());
}

}  // namespace
}  // namespace hexpop::testing
