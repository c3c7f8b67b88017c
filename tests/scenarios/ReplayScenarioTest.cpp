// Replays through the real binary, headless: a game played by script with
// the keyboard and the pointer is recorded, and the recording played in a
// fresh data folder ends in the same state dump; F12 saves the run so far,
// which replays to the state the run had then; a replay of another build or
// level refuses to play; M mutes and unmutes all sound.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/GameSceneHarness.h"

namespace hexpop::testing {
namespace replay_scenario {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace nlohmann::literals;

// A later launch: the home screen comes after the 2 s bar; its start button
// starts level 1.
const char* kLaterLaunch = R"({"string":{"firstGame":"firstGame"},"int":{},"float":{}})";

// Level 1 played with the keys and the pointer: turn right and fire, swap,
// turn left finely and fire with Enter, a pointer shot, all sound off.
const char* kGame =
    "130 click 360 615\n"
    "260 keydown right\n300 keyup right\n310 key space\n"
    "420 key tab\n"
    "480 keydown left_shift\n481 keydown left\n540 keyup left\n541 keyup left_shift\n560 key return\n"
    "700 down 300 700\n720 move 200 650\n740 up 200 650\n"
    "900 key m\n";

struct GameRun {
    int exitCode = -1;
    json dump;  // null when none was written
    std::string log;
};

class Replays : public ::testing::Test {
protected:
    TempDir dir;

    // A fresh data folder of a later launch.
    fs::path dataFolder(const std::string& name, const std::string& prefs = kLaterLaunch) {
        const fs::path data = dir.path() / name;
        fs::create_directories(data);
        std::ofstream(data / "prefs.json") << prefs;
        return data;
    }

    GameRun run(const fs::path& data, const std::string& args) {
        static int runs = 0;
        const fs::path dump = dir.path() / ("dump" + std::to_string(++runs) + ".json");
        const fs::path log = dir.path() / ("log" + std::to_string(runs) + ".txt");
        const std::string command = std::string(HEXPOP_BINARY) + " --headless --data-dir " + data.string() +
                                    " --dump-state " + dump.string() + " --log-file " + log.string() + " " + args +
                                    " > /dev/null 2>&1";
        const int status = std::system(command.c_str());
        GameRun r;
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.log = readFile(log);
        if (fs::exists(dump)) r.dump = json::parse(readFile(dump), nullptr, false);
        return r;
    }
};

TEST_F(Replays, ARecordedGameOfKeysAndPointerReplaysToTheSameDump) {
    const fs::path script = dir.write("game.txt", kGame), replay = dir.path() / "replay.txt";
    const GameRun first = run(dataFolder("first"), "--frames 1000 --seed 11 --script " + script.string() + " --record " + replay.string());
    ASSERT_EQ(first.exitCode, 0) << first.log;
    // The game was played: three shots, one swap, and all sound off.
    EXPECT_EQ(first.dump.value("/sounds/played/launch"_json_pointer, 0), 3) << first.dump["sounds"];
    EXPECT_EQ(first.dump.value("/sounds/played/switchs"_json_pointer, 0), 1);
    EXPECT_EQ(first.dump.value("/prefs/int/settingMute"_json_pointer, 0), 1);

    // No --seed and no --frames: the replay brings both.
    const GameRun again = run(dataFolder("again"), "--script " + replay.string());
    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_NE(again.log.find("playing the replay"), std::string::npos) << again.log;
    EXPECT_EQ(again.dump, first.dump) << readFile(replay);
}

TEST_F(Replays, F12SavesTheRunSoFarWhichReplaysToTheStateOfThatMoment) {
    const std::string game = std::string(kGame) + "800 key f12\n";
    const fs::path script = dir.write("game.txt", game);
    const fs::path data = dataFolder("first");
    const GameRun first = run(data, "--frames 900 --seed 5 --script " + script.string() + " --record " +
                                     (dir.path() / "whole.txt").string());
    ASSERT_EQ(first.exitCode, 0) << first.log;
    std::smatch saved;
    ASSERT_TRUE(std::regex_search(first.log, saved, std::regex("replay saved to (\\S+)"))) << first.log;
    const fs::path file = saved[1].str();
    EXPECT_EQ(file.parent_path(), data) << "in the data folder";
    EXPECT_TRUE(fs::exists(file));

    // The state the run had when F12 was pressed: the same script cut there.
    const GameRun cut = run(dataFolder("cut"), "--frames 799 --seed 5 --script " + script.string());
    const GameRun replayed = run(dataFolder("replayed"), "--script " + file.string());
    ASSERT_EQ(replayed.exitCode, 0) << replayed.log;
    EXPECT_EQ(replayed.dump.value("frame", 0), 799);
    EXPECT_EQ(replayed.dump, cut.dump);
}

struct Refusal {
    const char* name;
    const char* from;  // replaced in the replay's text ...
    const char* to;    // ... by this
    const char* prefs;  // of the folder it is played in
    const char* says;
};

class ReplayRefusals : public Replays, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ReplayRefusals, SayWhyAndPlayNothing) {
    const Refusal& c = GetParam();
    const fs::path script = dir.write("game.txt", "130 click 360 615\n310 key space\n");
    const fs::path replay = dir.path() / "replay.txt";
    ASSERT_EQ(run(dataFolder("first"), "--frames 400 --script " + script.string() + " --record " + replay.string()).exitCode, 0);
    std::string text = readFile(replay);
    if (*c.from) text = std::regex_replace(text, std::regex(c.from), c.to);
    const fs::path edited = dir.write("edited.txt", text);

    const GameRun refused = run(dataFolder("other", c.prefs), "--script " + edited.string());
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.log.find(c.says), std::string::npos) << refused.log;
    EXPECT_TRUE(refused.dump.is_null()) << "nothing was played";
}

const Refusal kRefusals[] = {
    {"AnotherBuild", "# build \\S+", "# build 0.0.9-0123456789ab", kLaterLaunch,
     "was recorded by build 0.0.9-0123456789ab; this is build"},
    {"AnotherLevel", "", "", R"({"string":{"firstGame":"firstGame"},"int":{"hightScore":4},"float":{}})",
     "was recorded on level 1; this game is on level 4"},
};

INSTANTIATE_TEST_SUITE_P(Replays, ReplayRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Replays, MTurnsAllSoundOffAndOnThroughTheSettingsSwitches) {
    struct Case { const char* presses; int stored; };
    for (const Case c : {Case{"200 key m\n", 1}, Case{"200 key m\n230 key m\n", 0}}) {
        const fs::path script = dir.write("m.txt", c.presses);
        const GameRun r = run(dataFolder("m"), "--frames 260 --script " + script.string());
        ASSERT_EQ(r.exitCode, 0) << r.log;
        EXPECT_EQ(r.dump.value("/prefs/int/settingMute"_json_pointer, -1), c.stored) << c.presses;
        EXPECT_EQ(r.dump.value("/prefs/int/settingAudios"_json_pointer, -1), c.stored) << c.presses;
        EXPECT_EQ(r.dump.value("/prefs/int/settingVibration"_json_pointer, -1), 0) << "vibration is not sound";
    }
}

}  // namespace replay_scenario
}  // namespace hexpop::testing
