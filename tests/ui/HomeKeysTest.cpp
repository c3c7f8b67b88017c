// Enter and Space on the home screen start the level, as its start button
// does, but not while the rules are open over it nor on another tab.
#include <gtest/gtest.h>

#include <string>

#include "game/GameManager.h"
#include "game/GameSceneHarness.h"
#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "ui/SUIManager.h"
#include "ui/home/HomeKeys.h"
#include "ui/home/MainUI.h"

namespace hexpop::testing {
namespace home_keys_test {

// Each case boots the scene with these preferences, waits for the home screen, opens what the case
// asks for, sends one key and then judges the outcome by which screens are there. The stored
// firstGame entry makes this a later launch.
const char* kLaterLaunch = R"({"string":{"firstGame":"firstGame"},"int":{},"float":{}})";

struct HomeKeyCase {
    // Becomes the test's name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    const char* key;
    const char* before;  // "", "rules" or "shop": what the player opened first
    bool starts;
};

class HomeKeyCases : public ::testing::TestWithParam<HomeKeyCase> {};

TEST_P(HomeKeyCases, StartTheLevelOnlyFromTheHomeTab) {
    const HomeKeyCase& c = GetParam();
    GameScene game(HEXPOP_SOURCE_ASSETS, 1, kLaterLaunch);
    installHomeKeys(game.scene());
    engine::Ref<MainUI> home;
    // Stops at the first frame that has the screen; the 600-frame cap turns a missing one into a
    // failure instead of a hang.
    for (int k = 0; k < 600 && !home; ++k) {
        game.frame();
        home = SUIManager::Instance ? dynamic_cast<MainUI*>(SUIManager::Instance->find(EUITYPE::MainUI)) : nullptr;
    }
    ASSERT_TRUE(home) << "the home screen came";
    if (std::string(c.before) == "rules") home->openRules();
    if (std::string(c.before) == "shop") home->clickShopping();
    game.frame();

    engine::Input& input = game.scene().input();
    input.pressKey(c.key);
    // The key stays down across a whole frame, so that frame's update can see it.
    game.frame();
    input.releaseKey(c.key);
    game.run(0.5);
    EXPECT_EQ(SUIManager::Instance->find(EUITYPE::MyMenu) != nullptr, c.starts) << "the level's props bar";
    // A home reference that tests false counts as gone, so a starting case accepts the screen
    // either hidden or destroyed.
    EXPECT_EQ(home && home->object().activeInHierarchy(), !c.starts) << "the home screen";
}

const HomeKeyCase kHomeKeyCases[] = {
    {"EnterStarts", "return", "", true},
    {"SpaceStarts", "space", "", true},
    {"TheKeypadsEnterStarts", "keypad_enter", "", true},
    {"NotUnderTheRules", "return", "rules", false},
    {"NotOnTheShopTab", "return", "shop", false},
    {"OtherKeysDoNot", "tab", "", false},
};

INSTANTIATE_TEST_SUITE_P(Home, HomeKeyCases, ::testing::ValuesIn(kHomeKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace home_keys_test
}  // namespace hexpop::testing
