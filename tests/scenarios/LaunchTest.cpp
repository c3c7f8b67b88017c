// The loading flow through the real binary, headless: the first launch asks
// for consent once the 5 s bar is full, a later launch goes straight to the
// home screen after 2 s and its start button starts the stored level,
// declining quits, and a level document that does not parse neither takes
// the game down nor costs the player anything.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/GameSceneHarness.h"

namespace hexpop::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const std::string kLaunchFixtures = std::string(HEXPOP_TEST_FIXTURES) + "/launch";
// Screen pixels (origin top left) of the consent window's buttons.
const char* kClickYes = "click 500 890";
const char* kClickNo = "click 220 890";
// The home screen's start button.
const char* kClickStart = "click 360 615";

// The value at a JSON pointer ("/grid/levelId"), or null.
json field(const json& doc, const std::string& pointer) {
    const json::json_pointer at(pointer);
    return doc.contains(at) ? doc.at(at) : json();
}

struct LaunchResult {
    int exitCode = -1;
    json dump;
    std::string log;
    json prefsFile;  // prefs.json as left on disk; null when none was written

    bool loadingOpen() const { return visibleOn("Pop", "Loding"); }
    bool homeOpen() const { return visibleOn("Main", "MainUI"); }
    bool visibleOn(const char* layer, const char* screen) const {
        for (const auto& s : field(dump, std::string("/screens/visible/") + layer))
            if (s == screen) return true;
        return false;
    }
    bool levelStarted() const { return field(dump, "/grid").is_object(); }
};

struct Launch {
    long long frames = 600;
    std::string script;
    std::string prefsFixture;  // copied in as prefs.json before the run
    std::string assetsDir;     // empty: the shipped assets
};

LaunchResult launch(const Launch& how) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    fs::create_directories(data);
    if (!how.prefsFixture.empty()) fs::copy_file(how.prefsFixture, data / "prefs.json");
    std::string command = std::string(HEXPOP_BINARY) + " --headless --frames " + std::to_string(how.frames) +
                          " --data-dir " + data.string() + " --dump-state " + (dir.path() / "dump.json").string() +
                          " --log-file " + (dir.path() / "log.txt").string();
    if (!how.script.empty()) command += " --script " + dir.write("script.txt", how.script + "\n").string();
    if (!how.assetsDir.empty()) command += " --assets " + how.assetsDir;
    command += " > /dev/null 2>&1";

    LaunchResult run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.log = readFile(dir.path() / "log.txt");
    run.dump = json::parse(readFile(dir.path() / "dump.json"), nullptr, false);
    if (fs::exists(data / "prefs.json")) run.prefsFile = json::parse(readFile(data / "prefs.json"), nullptr, false);
    return run;
}

bool storesFirstGame(const LaunchResult& run) {
    return field(run.prefsFile, "/string/firstGame") == "firstGame";
}

struct FirstLaunchCase {
    const char* name;
    long long frames;
    std::string script;
    bool consentShown;
    bool homeOpen;
    friend void PrintTo(const FirstLaunchCase& c, std::ostream* os) { *os << c.name; }
};

class FirstLaunch : public ::testing::TestWithParam<FirstLaunchCase> {};

TEST_P(FirstLaunch, TheConsentWindowWaitsForTheFullBarAndYesOpensTheHomeScreen) {
    const FirstLaunchCase& c = GetParam();
    const LaunchResult run = launch({c.frames, c.script, "", ""});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_TRUE(run.dump.is_object()) << run.log;
    EXPECT_EQ(field(run.dump, "/frame"), c.frames);
    EXPECT_EQ(run.log.find("弹窗") != std::string::npos, c.consentShown) << run.log;
    EXPECT_EQ(run.homeOpen(), c.homeOpen);
    EXPECT_EQ(run.loadingOpen(), !c.homeOpen);
    EXPECT_FALSE(run.levelStarted()) << "the level waits for the start button";
    EXPECT_EQ(storesFirstGame(run), c.homeOpen);
    if (c.homeOpen) {
        EXPECT_EQ(field(run.prefsFile, "/string/OneGame"), "1");
        EXPECT_EQ(field(run.prefsFile, "/string/cirCt"), "US") << "the install's country is fixed by then";
    }
}

TEST(FirstLaunch, TheHomeScreensStartButtonStartsLevelOne) {
    const LaunchResult run = launch({420, std::string("310 ") + kClickYes + "\n330 " + kClickStart, "", ""});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_TRUE(run.levelStarted()) << run.log;
    EXPECT_FALSE(run.homeOpen());
    EXPECT_EQ(field(run.dump, "/grid/levelId"), 1);
    EXPECT_EQ(field(run.dump, "/GameManager/LeveL"), 1);
    for (int slot : {0, 1}) {
        const int k = field(run.dump, "/launcher/" + std::to_string(slot)).get<int>();
        EXPECT_TRUE(k == 1 || k == 2 || k == 4 || k == 5 || k == 6) << "slot " << slot << " holds " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FirstLaunch,
    ::testing::Values(
        // The bar takes 5 s (300 frames); only then does the window show, and it waits.
        FirstLaunchCase{"BarNotFullYet", 290, "", false, false},
        FirstLaunchCase{"NoAnswer", 600, "", true, false},
        // Before the window shows there is nothing to answer.
        FirstLaunchCase{"YesBeforeTheWindowShows", 600, std::string("290 ") + kClickYes, true, false},
        FirstLaunchCase{"YesOnceTheWindowShows", 600, std::string("310 ") + kClickYes, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FirstLaunch, NoQuitsAtOnceAndStoresNothing) {
    const LaunchResult run = launch({600, std::string("310 ") + kClickNo, "", ""});
    EXPECT_EQ(run.exitCode, 0) << run.log;
    ASSERT_TRUE(run.dump.is_object()) << run.log;
    EXPECT_LT(field(run.dump, "/frame").get<int>(), 320) << "the game quit";
    EXPECT_FALSE(run.levelStarted());
    EXPECT_FALSE(storesFirstGame(run)) << run.prefsFile.dump();
}

struct SecondLaunchCase {
    long long frames;
    bool homeOpen;
    friend void PrintTo(const SecondLaunchCase& c, std::ostream* os) { *os << c.frames << " frames"; }
};

class SecondLaunch : public ::testing::TestWithParam<SecondLaunchCase> {};

TEST_P(SecondLaunch, NoConsentTheBarFillsInTwoSecondsAndTheHomeScreenOpens) {
    const SecondLaunchCase c = GetParam();
    const LaunchResult run = launch({c.frames, "", kLaunchFixtures + "/second_launch_prefs.json", ""});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_TRUE(run.dump.is_object()) << run.log;
    EXPECT_EQ(run.log.find("弹窗"), std::string::npos);
    EXPECT_EQ(run.homeOpen(), c.homeOpen) << "after " << c.frames << " frames";
    EXPECT_EQ(run.loadingOpen(), !c.homeOpen);
}

INSTANTIATE_TEST_SUITE_P(Frames, SecondLaunch,
                         ::testing::Values(SecondLaunchCase{110, false}, SecondLaunchCase{130, true}));

TEST(SecondLaunch, StartFromHomePlaysTheStoredLevelWithTheStoredBalances) {
    const LaunchResult run = launch({200, std::string("125 ") + kClickStart,
                                     kLaunchFixtures + "/second_launch_prefs.json", ""});
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_TRUE(run.levelStarted()) << run.log;
    EXPECT_EQ(field(run.dump, "/grid/levelId"), 2);
    EXPECT_EQ(field(run.dump, "/GameManager/goldNumber"), 4321);
}

TEST(BadLevelInput, AnUnparsableDocumentKeepsTheGameRunningAndTheProgressKept) {
    TempDir dir;
    const fs::path assets = assetsWithLevels(dir, kLaunchFixtures + "/broken_levels");
    const std::string prefs = kLaunchFixtures + "/second_launch_prefs.json";
    const LaunchResult run = launch({300, std::string("125 ") + kClickStart, prefs, assets.string()});

    EXPECT_EQ(run.exitCode, 0) << run.log;
    ASSERT_TRUE(run.dump.is_object()) << run.log;
    EXPECT_EQ(field(run.dump, "/frame"), 300) << "the game ran on";
    // The file and the parser's own words are in the log.
    EXPECT_NE(run.log.find("Level1"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("parse error"), std::string::npos) << run.log;
    // With a document missing, the catalogue positions no longer say which
    // level is which: no other level may be played in place of level 2.
    EXPECT_FALSE(run.levelStarted()) << "played level " << field(run.dump, "/grid/levelId");
    EXPECT_TRUE(run.homeOpen()) << "the player stays at home with the reason";
    // Progress is kept, on disk too.
    const json before = json::parse(readFile(prefs));
    ASSERT_TRUE(run.prefsFile.is_object());
    for (const char* key : {"hightScore", "goldNumber", "boomNumber"})
        EXPECT_EQ(field(run.prefsFile, std::string("/int/") + key), before["int"][key]) << key;
    EXPECT_EQ(field(run.prefsFile, "/float/dollarNumber"), before["float"]["dollarNumber"]);
}

}  // namespace
}  // namespace hexpop::testing
