// The whole game from a fresh install, through the binary: the bot plays
// levels one after the other through every screen it meets, and what it won
// is on disk for the next run.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "game/GameSceneHarness.h"

namespace hexpop::testing {
namespace {

using nlohmann::json;

struct BotRun {
    int exitCode = -1;
    json dump;
};

BotRun runBot(const TempDir& dir, const std::string& args) {
    const std::string dump = (dir.path() / "dump.json").string();
    const std::string command = std::string(HEXPOP_BINARY) + " --headless --seed 3 --data-dir " + (dir.path() / "data").string() +
                                " --dump-state " + dump + " " + args + " > /dev/null 2>&1";
    BotRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.dump = json::parse(readFile(dump), nullptr, false);
    return run;
}

int state(const BotRun& run, const char* field) { return run.dump.value(json::json_pointer(std::string("/GameManager/") + field), -1); }

TEST(LevelEndRun, TheBotPlaysTheFirstTenLevelsInARowFromAFreshInstall) {
    TempDir dir;
    // With the reward economy on, so that boxes and their prizes come along.
    dir.write("data/remote_config.json", R"({"lucky_gold_switch": 1})");
    const BotRun run = runBot(dir, "--bot-until 11 --frames 30000");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(state(run, "LeveL"), 11);
    EXPECT_LT(run.dump.value("frame", 30000), 30000) << "the bot quit when it reached level 11";
    EXPECT_GT(state(run, "gold"), 10 * 29) << "every won level paid its coins";
    const json prefs = json::parse(readFile(dir.path() / "data" / "prefs.json"), nullptr, false);
    EXPECT_EQ(prefs.value(json::json_pointer("/int/hightScore"), 0), 11);
    EXPECT_GE(prefs.value(json::json_pointer("/int/clickAdNumber"), 0), 1) << "a box was opened on the way";
    EXPECT_GE(prefs.value(json::json_pointer("/int/clickMultipleBtnNumber"), 0), 1) << "dollars were doubled on the way";
    EXPECT_GT(state(run, "dollarNumber"), 0);
    EXPECT_EQ(state(run, "currentDollarNumber"), 0) << "every level's dollars were paid in";
}

TEST(LevelEndRun, ALevelWonInOneRunIsTheNextRunsStart) {
    TempDir dir;
    const BotRun first = runBot(dir, "--bot-until 2 --frames 20000");
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_EQ(state(first, "LeveL"), 2);
    const int gold = state(first, "gold");
    EXPECT_GT(gold, 0);

    // The bot starts the level from the home screen; the run stops before it can be won.
    const BotRun second = runBot(dir, "--bot --frames 500");
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_EQ(state(second, "LeveL"), 2);
    EXPECT_EQ(state(second, "gold"), gold);
    EXPECT_GT(second.dump.value(json::json_pointer("/grid/curY"), 0), 0) << "level 2 is laid out";
}

}  // namespace
}  // namespace hexpop::testing
