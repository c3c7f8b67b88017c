// The launcher's hint arrow turns every few seconds in a level, and waits
// while the home screen hides the level.
#include <gtest/gtest.h>

#include "game/GameSceneHarness.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "shooter/ArrowRotation.h"
#include "shooter/ArrowRotationScene.h"
#include "ui/SUIManager.h"

namespace hexpop::testing {
namespace hint_arrow_test {

bool homeUp() {
    const SUIManager* ui = SUIManager::Instance;
    SUIBase* home = ui ? ui->find(EUITYPE::MainUI) : nullptr;
    return home && ui->UIHadInVisibleList(home);
}

// Whether the arrow is ever away from its rest over `seconds` of frames.
bool turnsWithin(GameScene& game, engine::Object& arrow, double seconds) {
    bool turned = false;
    for (double t = 0; t < seconds; t += GameScene::kFrame) {
        game.frame();
        turned = turned || arrow.transform().localRotationZ() != 0;
    }
    return turned;
}

TEST(HintArrow, WaitsUnderTheHomeScreenAndTurnsInTheLevel) {
    GameScene game(HEXPOP_SOURCE_ASSETS, 1, kLaterLaunchPrefs);
    for (int k = 0; k < 600 && !homeUp(); ++k) game.frame();
    ASSERT_TRUE(homeUp()) << "the home screen came";
    ArrowRotation* rotation = findArrowRotation(game.scene());
    ASSERT_TRUE(rotation && rotation->jiantou);
    engine::Object& arrow = *rotation->jiantou;

    EXPECT_FALSE(turnsWithin(game, arrow, 2 * rotation->nextTime)) << "the arrow turned under the home screen";

    ASSERT_TRUE(game.startFromHome());
    EXPECT_TRUE(turnsWithin(game, arrow, rotation->nextTime + 1)) << "the arrow turns again in the level";
}

}  // namespace hint_arrow_test
}  // namespace hexpop::testing
