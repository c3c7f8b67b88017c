// The economy in play, through the real game headless: pickups pay into the
// balances and the top bar, and every sound of a shot is played by its event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "locale/Money.h"
#include "scenarios/ShotRun.h"

namespace hexpop::testing {
namespace {

constexpr const char* kCashEconomyOn = R"({"lucky_gold_switch": 1})";
// The desktop's do-nothing SDK turns every switch on; this is a native side that says no.
constexpr const char* kCashEconomyOff = R"({"lucky_gold_switch": 2})";
constexpr int kAimRight = 10;

int played(const ShotResult& run, const std::string& clip) {
    return run.dump.value(nlohmann::json::json_pointer("/sounds/played/" + clip), 0);
}

std::string topBar(const ShotResult& run, const char* label) {
    return run.dump.value(nlohmann::json::json_pointer(std::string("/topBar/") + label), std::string("(none)"));
}

void expectLevelPlayed(const ShotResult& run) {
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_TRUE(run.dump["grid"].is_object()) << "no level was played\n" << run.log;
}

// The shot lands below columns 5 and 6 and bursts the four reds joined to
// them: a coin, a dollar and a box ball among them. The frames leave time for
// the icons' flights and the coin count-up.
TEST(EconomyScenario, OneShotPaysItsCoinDollarAndBoxBalls) {
    ShotPlay how{{row("TTTRxdcTTTR")}, 10, shotUp(kFirstShotFrame, kAimRight)};
    how.frames = 560;
    how.remoteConfig = kCashEconomyOn;
    const ShotResult run = play(how);
    expectLevelPlayed(run);
    EXPECT_EQ(run.state("currentScore"), 5 * 50);

    const int coins = run.state("goldNumber").get<int>();
    EXPECT_GT(coins, 0);
    EXPECT_EQ(run.state("currentGoldNumber"), coins) << "one shot's coins, from a balance of 0";
    EXPECT_EQ(run.dump["prefs"]["int"]["goldNumber"], coins) << "stored as soon as they were drawn";
    const double dollars = run.state("currentDollarNumber").get<double>();
    EXPECT_GT(dollars, 0.0);
    EXPECT_LE(dollars, 2.0) << "the first band pays at most $2";
    EXPECT_EQ(run.state("dollarNumber"), 0) << "the level's dollars are paid in at its end";

    // Coin and box cells are recorded, the dollar cell is not.
    EXPECT_EQ(run.state("desBallObj").size(), 2u) << run.state("desBallObj");
    // The box: its placement, a prize (a dice piece, a gem or gift progress
    // on level 2) and the reward popup asked for.
    EXPECT_NE(run.log.find("getBox"), std::string::npos) << run.log;
    const int prize = run.state("iconIndex").get<int>();
    EXPECT_TRUE(prize >= 0 && prize < 54) << prize;
    EXPECT_EQ(run.state("boxNumber"), 1);
    EXPECT_NE(run.log.find("GetTips: prize " + std::to_string(prize)), std::string::npos) << run.log;

    // The top bar after its count-up.
    EXPECT_EQ(topBar(run, "goldNumber"), std::to_string(coins));
    EXPECT_EQ(topBar(run, "currentDollarNumber"), dollarText(dollars));
    EXPECT_EQ(topBar(run, "dollarNumber"), dollarText(0));

    EXPECT_EQ(played(run, "card_coin"), 1);
    EXPECT_EQ(played(run, "card_dollar"), 2) << "the dollar's arrival and the box prize's";
    EXPECT_GE(played(run, "specialBubble"), 1) << "rings holding dollars or boxes sound special";
    EXPECT_EQ(run.dump["sounds"]["vibrations"], 3) << "the coin, the dollar and the box";
}

// The level is restarted from the pause screen while the shot's dollar is
// still flying to the top bar: that dollar belonged to the attempt given up
// and never lands in the new one.
TEST(EconomyScenario, ADollarStillFlyingWhenTheLevelRestartsIsNotTheNewAttempts) {
    ShotPlay how{{row("TTTRxdcTTTR")}, 10, shotUp(kFirstShotFrame, kAimRight)};
    how.script.push_back(std::to_string(kFirstShotFrame + 40) + " click 40 120");  // the gear
    how.script.push_back(std::to_string(kFirstShotFrame + 75) + " click 360 790");  // restart
    how.frames = kFirstShotFrame + 260;
    how.remoteConfig = kCashEconomyOn;
    const ShotResult run = play(how);
    expectLevelPlayed(run);
    EXPECT_NE(run.log.find("PausRest"), std::string::npos) << "restarted from the pause screen\n" << run.log;
    EXPECT_EQ(run.state("moveNum"), 10) << "the level started again";
    EXPECT_EQ(run.state("currentDollarNumber"), 0.0);
    EXPECT_EQ(topBar(run, "currentDollarNumber"), dollarText(0));
}

TEST(EconomyScenario, WithTheCashEconomyOffOnlyCoinsPay) {
    ShotPlay how{{row("TTTRxdcTTTR")}, 10, shotUp(kFirstShotFrame, kAimRight)};
    how.frames = 560;
    how.remoteConfig = kCashEconomyOff;
    const ShotResult run = play(how);
    expectLevelPlayed(run);
    EXPECT_GT(run.state("goldNumber").get<int>(), 0);
    EXPECT_EQ(run.state("currentDollarNumber"), 0);
    EXPECT_EQ(run.state("desBallObj").size(), 1u);
    EXPECT_EQ(run.log.find("getBox"), std::string::npos);
}

// Each sound of the table played by the event it belongs to.
TEST(EconomyScenario, EveryShotEventPlaysItsClip) {
    auto prop = [](const char* key, LevelRows rows, int dx, int moves = 9) {
        ShotPlay how{std::move(rows), moves, join({std::to_string(kFirstShotFrame - 5) + " key " + key},
                                                   shotUp(kFirstShotFrame, dx))};
        how.dev = true;
        return how;
    };
    const std::string onTheTopBall = " 360 " + std::to_string(1280 - (640 + 3 * 57));
    ShotPlay hammer{{row("TTTT.R.TTTR"), row("....T....."), row("....T......")},
                    8,
                    {std::to_string(kFirstShotFrame - 5) + " key h", std::to_string(kFirstShotFrame) + " down" + onTheTopBall,
                     std::to_string(kFirstShotFrame + 2) + " up" + onTheTopBall}};
    hammer.dev = true;
    // The pause button sits at the bar's bottom left (logical 40, 120 from the top left).
    ShotPlay pause{{row("TTTTTRRTTTR")}, 10, {std::to_string(kFirstShotFrame) + " click 40 120"}};

    struct Case { const char* event; ShotPlay how; std::vector<const char*> clips; };
    const std::vector<Case> cases = {
        {"a burst of three", {{row("TTTTTRRTTTR")}, 10, shotUp(kFirstShotFrame, kAimRight)}, {"launch", "clear", "girlClip0"}},
        {"five moves left", {{row("TTTTTRTTTTR")}, 6, shotUp(kFirstShotFrame, -10)}, {"warning"}},
        {"a bubble popped", {{row("TTTTTRRTTTR"), row(".....P....")}, 9, shotUp(kFirstShotFrame, kAimRight)}, {"air"}},
        {"a gold bubble popped", {{row("TTTTTRRTTTR"), row(".........."), row(".....g.....")}, 8, shotUp(kFirstShotFrame, kAimRight)}, {"airGold"}},
        {"a bomb", prop("b", {row("RRRRRRRRRRR"), row("..........")}, kAimRight), {"bomb"}},
        {"a rainbow", prop("r", {row("TTTTTRRTTTR")}, kAimRight, 10), {"rainbow"}},
        {"a lightning ball", prop("l", {row("TTTTTRRTTTR"), row("T........T")}, kAimRight), {"lightning"}},
        {"a laser", prop("z", {row("RRRR.R.RRRR"), row(".........."), row(".....R.....")}, 0, 8), {"laser"}},
        {"the hammer and the drop", hammer, {"hammer", "ground"}},
        {"the pause button", pause, {"key"}},
        {"the launcher balls swapped", {{row("TTTTTRYTTTR")}, 10, {std::to_string(kFirstShotFrame) + " click 232 1067"}}, {"switchs"}},
    };
    for (const Case& c : cases) {
        const ShotResult run = play(c.how);
        ASSERT_EQ(run.exitCode, 0) << c.event << "\n" << run.log;
        for (const char* clip : c.clips) EXPECT_GE(played(run, clip), 1) << c.event << ": " << clip;
    }
}

// Pausing opens the settings screen, and shooting waits while it is up.
TEST(EconomyScenario, ThePauseButtonAsksForTheSettings) {
    const ShotResult run = play({{row("TTTTTRRTTTR")}, 10, {std::to_string(kFirstShotFrame) + " click 40 120"}});
    expectLevelPlayed(run);
    EXPECT_NE(run.log.find("zanting"), std::string::npos) << run.log;
    EXPECT_TRUE(run.visible("Main", "UISetting")) << run.dump["screens"];
    EXPECT_EQ(run.state("isShort"), false);
}

}  // namespace
}  // namespace hexpop::testing
