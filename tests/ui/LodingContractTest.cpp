// What the loading screen needs of its template (UIPrefabs/Loding): the bar's
// fill and runner under child 2, the runner's markers, the consent elements
// and the consent window's buttons; and a template that lacks one says so in
// the log instead of taking the game down.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "game/GameSceneHarness.h"
#include "platform/core/ChildPath.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/Loding.h"

namespace hexpop::testing {
namespace {

using engine::Object;

const char* kFirstLaunch = "";

TEST(LodingContract, TheShippedTemplateHasEveryWidgetTheScreenUses) {
    std::string log;
    engine::Log::captureTo(&log);
    GameScene game(HEXPOP_SOURCE_ASSETS, 1, kFirstLaunch);
    engine::Log::captureTo(nullptr);
    Object* screen = game.scene().find("SUIManager/UIRoot/PopRoot/Loding");
    ASSERT_TRUE(screen);
    auto* loding = screen->getComponent<Loding>();
    ASSERT_TRUE(loding);
    EXPECT_EQ(log.find("Loding: no"), std::string::npos) << log;

    EXPECT_TRUE(engine::componentAt<engine::Image>(*screen, {2, 0, 0}, "bar fill"));
    EXPECT_TRUE(engine::childAt(*screen, {2, 1}, "bar runner"));
    EXPECT_TRUE(loding->start_ && loding->end_) << "the runner's markers";
    ASSERT_TRUE(loding->firstGame);
    EXPECT_TRUE(engine::childAt(*loding->firstGame, {1, 0}, "consent mark"));
    ASSERT_TRUE(loding->chuangkou && loding->gou);
    std::vector<engine::Button*> buttons;
    loding->chuangkou->getComponentsInChildren<engine::Button>(buttons, true);
    std::set<std::string> names;
    for (auto* b : buttons) names.insert(b->object().name);
    for (const char* name : {"btnTongyi", "btnPrivacy", "btnTerms", "btnYes", "btnNo"})
        EXPECT_TRUE(names.count(name)) << name;
}

TEST(LodingContract, ATemplateWithoutItsBarLogsTheContractLineAndTheGameGoesOn) {
    TempDir dir;
    const auto assets = assetsWithout(dir, {"UIPrefabs/Loding.json"});
    nlohmann::json doc = nlohmann::json::parse(readFile(std::string(HEXPOP_SOURCE_ASSETS) + "/UIPrefabs/Loding.json"));
    doc["children"][2]["children"] = nlohmann::json::array();  // the bar without its fill and runner
    std::ofstream(assets / "UIPrefabs" / "Loding.json") << doc.dump();

    std::string log;
    engine::Log::captureTo(&log);
    GameScene game(assets.string(), 1, kFirstLaunch);
    game.run(1);
    engine::Log::captureTo(nullptr);
    EXPECT_NE(log.find("Loding: no child 2/0/0 (bar fill)"), std::string::npos) << log;
    EXPECT_NE(log.find("Loding: no child 2/1 (bar runner)"), std::string::npos) << log;
    EXPECT_TRUE(game.scene().find("SUIManager/UIRoot/PopRoot/Loding")) << "the screen is up";
}

}  // namespace
}  // namespace hexpop::testing
