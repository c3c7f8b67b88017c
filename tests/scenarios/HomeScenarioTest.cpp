// The home screens through the real binary, headless: the run's language and
// country are not stored, bad values of the flags are refused with their
// reason, and the pots' countdown goes on after a restart and ends when the
// wall clock is moved on with --clock-shift.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "game/GameSceneHarness.h"

namespace hexpop::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A later launch on level 7 with the cash economy and the pots switched on.
const char* kLaterLaunch = R"({"int": {"hightScore": 7}, "string": {"firstGame": "firstGame", "OneGame": "1"}})";
const char* kPotsOn = R"({"lucky_gold_switch": 1, "pot_switch": 1, "pot_open_level": 1})";
// Script lines (screen pixels, origin top left) once the home screen is up.
const char* kOpenPots = "140 click 610 845";
// Clicked ten frames after the pots are opened, because the click needs that screen to be up
// already; both clicks fall well inside runGame's 200 frames.
const char* kOpenMiddlePot = "150 click 360 725";

// What one finished process left behind. dump and prefs hold a discarded JSON value when their
// file could not be parsed, and at() then reads null from them.
struct GameRun {
    int exitCode = -1;
    json dump;
    json prefs;
    std::string log;
};

GameRun runGame(const fs::path& data, const std::string& flags, const std::string& script, const TempDir& dir) {
    const fs::path scriptFile = dir.write("script.txt", script + "\n");
    const fs::path dump = dir.path() / "dump.json", log = dir.path() / "log.txt";
    // One test may run the game several times in the same dir, so the previous run's dump goes
    // first; otherwise a run that wrote none would be judged by the old one.
    fs::remove(dump);
    const std::string command = std::string(HEXPOP_BINARY) + " --headless --frames 200 --data-dir " + data.string() +
                                " --script " + scriptFile.string() + " --dump-state " + dump.string() +
                                " --log-file " + log.string() + " " + flags + " > /dev/null 2>&1";
    GameRun run;
    const int status = std::system(command.c_str());
    // std::system returns an encoded wait status, not the exit code: an exit with 1 arrives as 256
    // on Linux. Anything but a normal exit becomes -1, which no exit code can equal.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.log = readFile(log);
    // The false turns parse exceptions off, so a run that failed early still returns and the test
    // can print its log.
    run.dump = json::parse(readFile(dump), nullptr, false);
    run.prefs = json::parse(readFile(data / "prefs.json"), nullptr, false);
    return run;
}

// A missing path gives null instead of throwing, so a comparison with an expected value fails as
// an ordinary check.
json at(const json& doc, const std::string& pointer) {
    const json::json_pointer p(pointer);
    return doc.contains(p) ? doc.at(p) : json();
}

TEST(HomeFlags, TheRunsLanguageAndCountryAreShownButNotStored) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    dir.write("data/prefs.json", kLaterLaunch);
    const GameRun run = runGame(data, "--lang th --country th", "", dir);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("country th for this run"), std::string::npos) << run.log;
    EXPECT_EQ(at(run.dump, "/GameManager/curCt"), "th");
    EXPECT_EQ(at(run.prefs, "/string/cirCt"), "US") << "the install keeps the network's country";
    // at() would also give null for an unreadable prefs.json; the country check just above shows
    // that the file was parsed.
    EXPECT_TRUE(at(run.prefs, "/int/Language").is_null()) << "the language is not stored";
}

TEST(HomeFlags, BadValuesAreRefusedWithTheirReason) {
    struct Case { const char* flags; const char* reason; };
    // The last case has no value at all. Its flag ends the argument list, since the shell takes
    // the redirections away, so there is nothing left to read as the value.
    for (const Case c : {Case{"--lang fr", "--lang takes"}, Case{"--country ZZ", "--country takes"},
                         Case{"--clock-shift 6x", "--clock-shift takes"}, Case{"--clock-shift", "needs a value"}}) {
        TempDir dir;
        const fs::path data = dir.path() / "data";
        fs::create_directories(data);
        // Started directly rather than through runGame, because the reason is looked for in stdout
        // and stderr, which runGame throws away.
        const std::string command = std::string(HEXPOP_BINARY) + " --headless --frames 5 --data-dir " + data.string() +
                                    " " + c.flags + " > " + (dir.path() / "out.txt").string() + " 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << c.flags;
        EXPECT_NE(readFile(dir.path() / "out.txt").find(c.reason), std::string::npos) << c.flags;
    }
}

TEST(HomePots, TheCountdownGoesOnAfterARestartAndEndsWhenTheClockMovesOn) {
    TempDir dir;
    const fs::path data = dir.path() / "data", copy = dir.path() / "copy";
    dir.write("data/prefs.json", kLaterLaunch);
    dir.write("data/remote_config.json", kPotsOn);
    const GameRun first = runGame(data, "", std::string(kOpenPots) + "\n" + kOpenMiddlePot, dir);
    ASSERT_EQ(first.exitCode, 0) << first.log;
    // The later runs build on this one opened pot, so the test stops here if the click did not
    // open it.
    ASSERT_EQ(at(first.dump, "/GameManager/clickBoxNumber"), 1) << first.log;
    EXPECT_EQ(at(first.dump, "/GameManager/m_boxInfo/4"), false) << "the middle pot is open";
    EXPECT_EQ(at(first.dump, "/GameManager/startCountDown"), true);
    // Copied before any further run, since a run writes to its own data folder. Both later runs
    // thus start from the same stored state, one with the plain clock and one with the shifted
    // clock.
    fs::copy(data, copy, fs::copy_options::recursive);

    // Only the pots' screen is opened here, no pot is clicked, so the count of 1 can only come
    // from what the first run stored.
    const GameRun restarted = runGame(copy, "", kOpenPots, dir);
    ASSERT_EQ(restarted.exitCode, 0) << restarted.log;
    EXPECT_EQ(at(restarted.dump, "/GameManager/startCountDown"), true) << "still counting down";
    EXPECT_EQ(at(restarted.dump, "/GameManager/clickBoxNumber"), 1);

    const GameRun later = runGame(data, "--clock-shift 7h", kOpenPots, dir);
    ASSERT_EQ(later.exitCode, 0) << later.log;
    EXPECT_EQ(at(later.dump, "/GameManager/startCountDown"), false);
    EXPECT_EQ(at(later.dump, "/GameManager/clickBoxNumber"), 0) << "the pots are closed again";
    // An entry is true for a closed pot and false for an open one: entry 4 was false after the
    // first run and is true again here.
    EXPECT_EQ(at(later.dump, "/GameManager/m_boxInfo/4"), true);
}

}  // namespace
}  // namespace hexpop::testing
