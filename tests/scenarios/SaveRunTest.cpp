// Progress through the real binary: coins popped from a bubble are there at
// the next launch however the first run ended, and every launch without
// --seed plays with a seed of its own that --seed replays.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/GameSceneHarness.h"
#include "scenarios/ShotRun.h"

namespace hexpop::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Level 2 of the shot runs: the launcher's red ball flies up past a gold bubble.
const LevelRows kGoldBubbleLevel = {
    {{10, 0}, {10, 0}, {10, 0}, {10, 0}, {10, 0}, {1, 0}, {1, 0}, {10, 0}, {10, 0}, {10, 0}, {1, 0}},
    std::vector<LevelCell>(10, {0, 0}),
    {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {8, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
};
// Pixels to the right of the middle for the pointer: shotUp turns 10 into x = 370, a slight tilt
// off straight up.
constexpr int kPastTheBubble = 10;

// Looks at the folder's own entries, not into subfolders, and matches ".tmp-" anywhere in the
// name.
std::vector<std::string> temporaryFiles(const fs::path& dir) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos)
            found.push_back(entry.path().filename().string());
    return found;
}

struct Ending {
    const char* name;
    std::vector<std::string> script;  // after the shot
    double killAfterSeconds;          // 0: the --frames run ends
    friend void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }
};

// The fixture holds nothing; each Ending is one way for the first run to stop, and the same checks
// follow all of them.
class CoinsOfTheLastRun : public ::testing::TestWithParam<Ending> {};

TEST_P(CoinsOfTheLastRun, AreThereAtTheNextLaunch) {
    const Ending& ending = GetParam();
    TempDir data;
    ShotPlay first{kGoldBubbleLevel, 8, shotUp(kFirstShotFrame, kPastTheBubble)};
    // The ending's lines go after the press at frame 260 and the release at 262, so the shot is
    // the same in each case.
    first.script.insert(first.script.end(), ending.script.begin(), ending.script.end());
    first.dataDir = data.path().string();
    first.killAfterSeconds = ending.killAfterSeconds;
    const ShotResult run = play(first);
    if (ending.killAfterSeconds > 0) {
        // play reports death by a signal as the negative signal number, so a run that ended by
        // itself before the kill fails here instead of passing as killed.
        ASSERT_EQ(run.exitCode, -9) << "the run was to be killed: " << run.log;
    } else {
        ASSERT_EQ(run.exitCode, 0) << run.log;
        // Only a run that reached its last frame has a state dump to ask; after a kill the saved
        // file below is the only witness.
        ASSERT_EQ(run.state("gold"), 3) << "the shot did not pop the gold bubble";
    }
    // Read before the second launch, so the 3 can only have been written by the first run; -1
    // stands for a missing key.
    const json prefs = json::parse(readFile(data.path() / "prefs.json"), nullptr, false);
    EXPECT_EQ(prefs.value(json::json_pointer("/int/gold"), -1), 3) << prefs.dump();

    // Ten frames end well before the start click at frame 125, so no level is played and no new
    // coins can be earned: the 3 must come from the data folder.
    ShotPlay second{kGoldBubbleLevel, 8, {}, 10};
    second.dataDir = data.path().string();
    const ShotResult next = play(second);
    ASSERT_EQ(next.exitCode, 0) << next.log;
    EXPECT_EQ(next.state("gold"), 3);
    EXPECT_TRUE(temporaryFiles(data.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Endings, CoinsOfTheLastRun,
    ::testing::Values(Ending{"FramesRunOut", {}, 0},
                      Ending{"KilledTwoSecondsAfterThePop", {}, 2.1},
                      Ending{"PausedThenKilled", {std::to_string(kFirstShotFrame + 60) + " pause"}, 2.1}),
    [](const auto& info) { return std::string(info.param.name); });

// Equality leaves the seed out, because a launch with a given seed logs none and still has to
// compare equal to the launch it replays.
struct Draw {
    std::string seed;  // from the log
    int shaizi = -1, baoshi = -1;
    bool operator==(const Draw& o) const { return shaizi == o.shaizi && baoshi == o.baoshi; }
};

// A first launch of two frames; `seed` empty: none given.
Draw launchOnce(const std::string& seed) {
    // A new folder for each call, so there are no saved pieces from an earlier launch to read
    // back.
    TempDir dir;
    const fs::path log = dir.path() / "log.txt";
    std::string command = std::string(HEXPOP_BINARY) + " --headless --frames 2 --data-dir " +
                          (dir.path() / "data").string() + " --log-file " + log.string();
    if (!seed.empty()) command += " --seed " + seed;
    // EXPECT and not ASSERT: the fatal form returns without a value, which a function returning a
    // Draw cannot do.
    EXPECT_EQ(std::system((command + " > /dev/null 2>&1").c_str()), 0);
    Draw draw;
    std::smatch m;
    // The match keeps iterators into this string, so it has to stay alive until the seed is copied
    // out.
    const std::string text = readFile(log);
    if (std::regex_search(text, m, std::regex(R"(\[info\] random seed (\d+))"))) draw.seed = m[1];
    const json prefs = json::parse(readFile(dir.path() / "data" / "prefs.json"), nullptr, false);
    draw.shaizi = prefs.value(json::json_pointer("/int/shaizi"), -1);
    draw.baoshi = prefs.value(json::json_pointer("/int/baoshi"), -1);
    return draw;
}

TEST(Randomness, EachLaunchHasASeedOfItsOwnAndTheLoggedSeedReplaysIt) {
    std::vector<Draw> draws;
    for (int i = 0; i < 4; ++i) draws.push_back(launchOnce(""));
    std::set<std::string> seeds;
    std::set<std::pair<int, int>> pieces;
    for (const Draw& d : draws) {
        ASSERT_FALSE(d.seed.empty()) << "no seed logged";
        seeds.insert(d.seed);
        pieces.insert({d.shaizi, d.baoshi});
    }
    EXPECT_EQ(seeds.size(), draws.size());
    // Two launches may draw the same pair by chance, so the test asks only that the four are not
    // all alike.
    EXPECT_GT(pieces.size(), 1u) << "every installation drew the same dice and gem pieces";
    const Draw replay = launchOnce(draws[0].seed);
    EXPECT_TRUE(replay.seed.empty()) << "a given seed is not drawn";
    EXPECT_EQ(replay, draws[0]);
    EXPECT_EQ(launchOnce("12345"), launchOnce("12345"));
}

}  // namespace
}  // namespace hexpop::testing
