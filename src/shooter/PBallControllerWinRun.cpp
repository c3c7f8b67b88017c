// The win run: when the last colour ball is gone, the remaining balls of the
// board tumble away, the launcher's balls and one bonus ball per move left
// fly to cells near the top as a show, each paying its bonus, and the
// level-won screen opens.
#include "audio/PAudiosManager.h"
#include "game/BoardBalls.h"
#include "game/ReadMapInfo.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shooter/PBallController.h"
#include "shooter/PBtnShort.h"
#include "shooter/ShotSupport.h"
#include "ui/LevelFlow.h"
#include "ui/SUIManager.h"

namespace hexpop {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {


int drawFrom(const std::vector<int>& values) {
    if (values.empty()) return 0;
    return values[static_cast<size_t>(engine::Random::global().range(0, static_cast<int>(values.size())))];
}

// One of the 16 show cells: a column of ballMoveX, a row counted down from the top.
Vec3 winRunCell(const PBallController& shooter, const ReadMapInfo& map) {
    const int column = drawFrom(shooter.ballMoveX);
    const int row = map.curY - drawFrom(shooter.moveYNumb);
    return Vec3(map.cellCentre(column, row));
}

// The settings button, disabled while the run plays.
void setSettingsEnabled(const GameManager& gm, bool enabled) {
    if (!gm.settingObjRest) return;
    if (auto* button = gm.settingObjRest->getComponent<engine::Button>()) button->interactable = enabled;
}

// The blocker over the top bar (its fourth child).
void setTopBarBlocked(const GameManager& gm, bool blocked) {
    if (gm.topMenuUi && gm.topMenuUi->childCount() > 3) gm.topMenuUi->child(3).setActive(blocked);
}

// Where the bonus balls start: the first child of the second slot marker's
// grandparent (its parent when the marker sits one level higher).
Vec3 bonusBallStart(const GameManager& gm) {
    if (!gm.shorts2) return gm.shorts1 ? gm.shorts1->transform().position() : Vec3{};
    Object* holder = gm.shorts2->parent();
    if (holder && holder->parent()) holder = holder->parent();
    if (holder && holder->childCount() > 0) return holder->child(0).transform().position();
    return gm.shorts2->transform().position();
}

void flyToShowCell(Object& ball, Vec3 cell, float destroyAfter) {
    GameManager& gm = *GameManager::Instance;
    PAudiosManager::play(&PAudiosManager::launch);
    engine::doMove(ball, cell, 0.5f).setEase(engine::Ease::OutCubic);
    gm.PlayTx(GameManager::LIHUA_Ball, cell);
    gm.addScore100(cell, &ball);
    engine::destroy(&ball, destroyAfter);
}

}  // namespace

engine::Routine PBallController::ballDown() {
    GameManager& gm = *GameManager::Instance;
    ReadMapInfo& map = *gm.loadMap;
    if (gm.lostLink.size() > 1) PAudiosManager::play(&PAudiosManager::ground);
    for (const BallRef& ball : gm.lostLink)
        if (ball) gm.tumbleBall(*ball, headR);
    map.nowAllBallCrolor();
    co_await engine::wait(GameManager::kTumbleSeconds);
    for (const BallRef& ball : gm.lostLink) engine::destroy(ball);
}

engine::Routine PBallController::shortBall() {
    GameManager& gm = *GameManager::Instance;
    setTopBarBlocked(gm, true);
    setSettingsEnabled(gm, false);
    co_await engine::wait(0.61);

    ReadMapInfo& map = *gm.loadMap;
    gm.currentGold = gm.moveNum + 29;
    gm.isShort = false;
    gm.isPro = false;
    if (PBtnShort* swap = swapControl(gm)) swap->isClick = false;

    for (int slot = 0; slot < 2; ++slot) {
        const BallRef ball = gm.ballNumber[slot];
        // A ball that has joined the board (the shot that won) is no launcher ball any more.
        if (!ball || ball->tag == "ball") continue;
        gm.ballNumber[slot] = nullptr;
        flyToShowCell(*ball, winRunCell(*this, map), 0.15f);
        gm.currentScore += gm.ballScore;
        --gm.moveNum;
        writeMovesLabel(gm);
    }

    const int bonusMoves = gm.moveNum >= 1 ? gm.moveNum : 0;
    while (gm.moveNum > 0) {
        co_await engine::wait(0.1);
        Object& bonus = gm.CreatBall(drawFrom(ballColor));
        bonus.transform().setPosition(bonusBallStart(gm));
        flyToShowCell(bonus, winRunCell(*this, map), 0.5f);
        --gm.moveNum;
        writeMovesLabel(gm);
    }
    gm.currentScore += gm.ballScore * bonusMoves * 2;
    if (gm.topMenuUi) gm.topMenuUi->sendMessage("changeScore");
    co_await engine::wait(0.5);

    if (map.shorts && map.shorts->childCount() > 0) map.shorts->child(0).setActive(false);
    if (map.textMoveNumber) {
        Object* parent = map.textMoveNumber->parent();
        if (parent && parent->childCount() > 0 && parent->child(0).childCount() > 1)
            parent->child(0).child(1).setActive(false);
        if (auto* text = map.textMoveNumber->getComponent<engine::Text>()) text->setAlpha(0);
    }
    openScreenOr(EUITYPE::UIWin, passLevelWithoutScreen);
    Object* win = object().scene().find("SUIManager/UIRoot/MainRoot/UIWin");
    if (win && win->childCount() > 1 && win->child(1).childCount() > 2 && win->child(1).child(2).childCount() > 0)
        gm.winJdt = &win->child(1).child(2).child(0);
    setTopBarBlocked(gm, false);
    setSettingsEnabled(gm, true);
}

}  // namespace hexpop
