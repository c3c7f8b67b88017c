// The desktop ad simulator through the real game, headless: a dollar ball
// burst asks for its interstitial, the simulator answers later from its own
// thread, and play goes on after the advert. The call log (sdk-calls.jsonl)
// shows the request and the answers in order.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "game/GameSceneHarness.h"
#include "scenarios/ShotRun.h"
#include "sdk/facade/QAds.h"

namespace hexpop::testing {
namespace {

using nlohmann::json;

constexpr int kDollarFullPosition = 109;  // the shipped placement file's

// The top row: ties, two red dollar balls in columns 5 and 6, ties, a red.
std::vector<LevelCell> dollarRow() {
    std::vector<LevelCell> cells(11, {10, 0});
    cells[5] = {1, 3};
    cells[6] = {1, 3};
    cells[10] = {1, 0};
    return cells;
}

// With no free levels and no spacing, the dollar burst of level 2 asks for its advert.
std::string advertOnEveryLevel() {
    return R"({")" + QAds::ServerIdName() + R"(": {"leveldollar_nofull": 0, "leveldollar_full": 0}})";
}

// The call log's lines about ads, as "name@frame" with the line itself kept.
struct AdLine {
    std::string name;
    long long frame;
    json line;
};
std::vector<AdLine> adLines(const ShotResult& run) {
    std::vector<AdLine> out;
    for (const json& line : run.sdkCalls) {
        const std::string name = line.contains("callback") ? line.value("callback", "") : line.value("call", "");
        if (name == "Load2ShowAd" || name.rfind("OnAd", 0) == 0 || name == "OnRewarded")
            out.push_back({name, line.value("frame", -1LL), line});
    }
    return out;
}

struct SimCase {
    const char* outcome;
    std::vector<std::string> answers;  // after the request
    int advertFrames;                  // from OnAdShow to OnAdClosed
    friend void PrintTo(const SimCase& c, std::ostream* os) { *os << "--sdk-sim " << c.outcome; }
};

class DollarBurstAdvert : public ::testing::TestWithParam<SimCase> {};

TEST_P(DollarBurstAdvert, IsAnsweredLaterFromTheSimulatorAndPlayGoesOn) {
    const SimCase& c = GetParam();
    ShotPlay how{{dollarRow()}, 10, shotUp(kFirstShotFrame, 10)};
    const auto second = shotUp(kFirstShotFrame + 2 * kShotGap, -10);
    how.script.insert(how.script.end(), second.begin(), second.end());
    how.frames = kFirstShotFrame + 3 * kShotGap;
    how.args = {"--sdk-sim", c.outcome, "--sdk-log"};
    how.remoteConfig = advertOnEveryLevel();
    const ShotResult run = play(how);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_TRUE(run.dump.is_object()) << run.log;

    const std::vector<AdLine> ads = adLines(run);
    ASSERT_EQ(ads.size(), 1 + c.answers.size()) << run.log;
    EXPECT_EQ(ads[0].name, "Load2ShowAd");
    EXPECT_EQ(ads[0].line["args"], json::array({kDollarFullPosition, "ext_key1,fl_dollarfull#"}));
    EXPECT_EQ(ads[0].line["result"], true) << "accepted at once, answered later";
    for (size_t i = 0; i < c.answers.size(); ++i) {
        EXPECT_EQ(ads[i + 1].name, c.answers[i]);
        EXPECT_EQ(ads[i + 1].line.value("position", -1), kDollarFullPosition);
        EXPECT_GT(ads[i + 1].frame, ads[i].frame) << "answers come in later frames, in order";
    }
    if (c.advertFrames > 0) {
        EXPECT_NEAR(ads.back().frame - ads[1].frame, c.advertFrames, 2);
    }
    EXPECT_NE(run.log.find("SdkMgr:--" + c.answers[0] + ",109--thread:sdk-sim"), std::string::npos) << run.log;

    // The two dollar balls burst with the shot, and the second shot, after the advert, was played.
    EXPECT_EQ(run.state("currentScore"), 150);
    EXPECT_EQ(run.state("moveNum"), 8) << run.log;
}

INSTANTIATE_TEST_SUITE_P(Outcomes, DollarBurstAdvert,
                         ::testing::Values(SimCase{"reward", {"OnAdShow", "OnAdClosed"}, 32},
                                           SimCase{"close", {"OnAdShow", "OnAdClosed"}, 17},
                                           SimCase{"fail", {"OnAdFail"}, 0}),
                         [](const auto& info) { return std::string(info.param.outcome); });

// A rewarded video that fails to load (the continue offer's, once the free
// first continue is used up) leaves the offer up and tells the player so.
TEST(RewardedAdvert, AVideoThatCannotBeShownIsSaidSo) {
    TempDir dir;
    const std::string data = (dir.path() / "data").string();
    std::filesystem::create_directories(data);
    dir.write("data/prefs.json",
              R"({"int": {"hightScore": 2, "clickAddNumber": 1}, "string": {"firstGame": "firstGame", "OneGame": "1"}})");
    ShotPlay how{{row("TTTTTRTTTTT")}, 2, join(shotUp(kFirstShotFrame, 150), shotUp(kFirstShotFrame + kShotGap, -150))};
    const int offerFrame = kFirstShotFrame + 2 * kShotGap + 60;
    how.script.push_back(std::to_string(offerFrame) + " click 360 840");  // the advert's continue button
    how.frames = offerFrame + 60;
    how.dataDir = data;
    how.args = {"--sdk-sim", "fail"};
    const ShotResult run = play(how);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_TRUE(run.visible("Main", "InadequateSteps")) << run.dump["screens"] << run.log;
    EXPECT_NE(run.log.find("OnAdFail"), std::string::npos) << run.log;
    EXPECT_EQ(run.state("moveNum"), 0) << "no moves without the video";
    EXPECT_TRUE(run.dump["objects"].contains("SUIManager/UIRoot/TipRoot/Toast")) << "the player is told";
}

}  // namespace
}  // namespace hexpop::testing
