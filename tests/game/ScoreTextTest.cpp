// The score texts that float up from burst balls: they stay on the screen
// beside the walls and rise as they fade.
#include <gtest/gtest.h>

#include <string>

#include "game/GameManager.h"
#include "game/GameSceneHarness.h"
#include "game/ReadMapInfo.h"
#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

namespace hexpop::testing {
namespace {

engine::Object* newestChildNamed(engine::Object& parent, const std::string& name) {
    for (int i = parent.childCount() - 1; i >= 0; --i)
        if (parent.child(i).name.rfind(name, 0) == 0) return &parent.child(i);
    return nullptr;
}

TEST(ScoreText, BesideAWallStaysOnTheScreenAndRisesAsItFades) {
    // A later launch, past the consent window, on the first level.
    GameScene game(HEXPOP_SOURCE_ASSETS, 1, R"({"string": {"firstGame": "firstGame", "OneGame": "1"}})");
    ASSERT_TRUE(game.startFromHome());
    game.run(3);
    GameManager& gm = game.gm();
    ReadMapInfo& board = game.map();
    ASSERT_TRUE(gm.menuUi);
    for (const int column : {0, board.curX - 1}) {
        const engine::Vec2 cell = board.cellCentre(column, board.curY - 1);
        gm.addScore100({cell.x, cell.y, 0}, {});
        engine::Object* label = newestChildNamed(*gm.menuUi, "score100");
        ASSERT_NE(label, nullptr);
        game.run(0.8);  // grown to its full size
        auto* rect = label->getComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        const engine::Vec2 left = rect->localPointToScreenPoint({rect->rect().min.x, 0});
        const engine::Vec2 right = rect->localPointToScreenPoint({rect->rect().max().x, 0});
        EXPECT_GE(left.x, 0) << "column " << column;
        EXPECT_LE(right.x, engine::Input::kScreenWidth) << "column " << column;

        const float grown = label->transform().localPosition().y;
        game.run(0.6);
        EXPECT_NEAR(label->transform().localPosition().y, grown + 20, 0.5f) << "it floats up, column " << column;
    }
}

}  // namespace
}  // namespace hexpop::testing
