// Broken or missing content never leaves a blank or wrong game: the level
// that cannot be played refuses to start with a message that names what is
// wrong, on screen (light text on the dark panel, for several seconds) and
// in the log, and everything else goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "game/GameManager.h"
#include "game/GameSceneHarness.h"
#include "game/ReadMapInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "scenarios/ShotRun.h"
#include "ui/SUIManager.h"
#include "ui/home/MainUI.h"

namespace hexpop::testing {
namespace {

namespace fs = std::filesystem;

const char* kSecondLaunch = R"({"string": {"firstGame": "firstGame", "OneGame": "1"}})";

// The texts of the toasts on the tip layer.
std::vector<const engine::Text*> toasts(engine::Scene& scene) {
    std::vector<const engine::Text*> found;
    if (engine::Object* tips = scene.find("SUIManager/UIRoot/TipRoot"))
        for (int i = 0; i < tips->childCount(); ++i)
            if (tips->child(i).name == "Toast" && tips->child(i).childCount() > 0)
                if (auto* text = tips->child(i).child(0).getComponent<engine::Text>()) found.push_back(text);
    return found;
}

const LevelRows kRedRow = {std::vector<LevelCell>(11, {1, 0})};
const LevelRows kUnknownKind = {{{1, 0}, {1, 0}, {15, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}}};
const LevelRows kYellowRow = {std::vector<LevelCell>(11, {2, 0})};

struct BadContent {
    const char* name;
    std::string level1;               // the document of level 1
    std::set<std::string> missing;    // shipped files taken away
    bool starts;                      // level 1 is played
    const char* onScreen;             // part of the message the player reads ("" if none)
    const char* inLog;                // part of the log
    double shownAt = 2.5;             // seconds after the start: when start is pressed, or at once
    friend void PrintTo(const BadContent& c, std::ostream* os) { *os << c.name; }
};

class BadContentRun : public ::testing::TestWithParam<BadContent> {};

TEST_P(BadContentRun, NamesTheFaultAndGoesOn) {
    const BadContent& c = GetParam();
    TempDir dir;
    dir.write("levels/Level1.json", c.level1);
    const fs::path assets = assetsWithout(dir, c.missing, dir.path() / "levels");
    std::string log;
    engine::Log::captureTo(&log);
    GameScene game(assets.string(), 1, kSecondLaunch);
    game.run(2.5);  // the bar of a second launch takes 2 s, then the home screen is up
    engine::Object* home = game.scene().find("SUIManager/UIRoot/MainRoot/MainUI");
    ASSERT_TRUE(home && home->getComponent<MainUI>()) << "the home screen did not open";
    home->getComponent<MainUI>()->clickStartGame();
    game.frame();
    engine::Log::captureTo(nullptr);

    EXPECT_NE(log.find(c.inLog), std::string::npos) << log;
    EXPECT_EQ(game.map().lastError.empty(), c.starts) << game.map().lastError;
    const auto shown = toasts(game.scene());
    if (*c.onScreen) {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0]->text().find(c.onScreen), std::string::npos) << shown[0]->text();
        EXPECT_GT(shown[0]->color().r + shown[0]->color().g + shown[0]->color().b, 2.5f) << "light text on the dark panel";
        game.run(c.shownAt + 4.9 - 2.5 - GameScene::kFrame);
        EXPECT_EQ(toasts(game.scene()).size(), 1u) << "readable for at least 5 s";
    } else {
        EXPECT_TRUE(shown.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadContentRun,
    ::testing::Values(
        BadContent{"DocumentDoesNotParse", "{\"levelId\": 1, ", {}, false, "Level1.json", "Level1.json"},
        BadContent{"UnknownKind", levelDocument(1, 10, kUnknownKind), {}, false, "Level1.json has a ball the game does not know (cell 2)",
                   "Level1.json: block 2 (ballType 15, propsType 0): unknown ballType"},
        BadContent{"LevelNeedsAMissingBall", levelDocument(1, 10, kRedRow), {"balls/red.json"}, false, "balls/red",
                   "needs the ball template balls/red, which did not load"},
        BadContent{"MissingBallOfAnotherLevel", levelDocument(1, 10, kYellowRow), {"balls/red.json"}, true, "",
                   "balls/red.json: does not exist"},
        BadContent{"NoLoadingScreen", levelDocument(1, 10, kYellowRow), {"UIPrefabs/Loding.json"}, true,
                   "loading screen", "the loading screen (UIPrefabs/Loding) did not open; going on without it", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hexpop::testing
