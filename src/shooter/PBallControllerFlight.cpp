// The shot after release: the flight along the trace, the snap into the
// landing cell, the wobble of the neighbours, the end of every resolution,
// and what follows it (move count and queue advance, win run, or a prop shot
// handing back to the props).
#include <cmath>

#include "audio/PAudiosManager.h"
#include "game/BoardBalls.h"
#include "game/MyBallInfo.h"
#include "game/ReadMapInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/LineRenderer.h"
#include "platform/tween/Tweens.h"
#include "shooter/MyBoomBall.h"
#include "shooter/PBallController.h"
#include "shooter/PBtnShort.h"
#include "shooter/PropShot.h"
#include "shooter/ShotSupport.h"
#include "ui/LevelFlow.h"
#include "ui/SUIManager.h"

namespace hexpop {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {
// Each ring of a staged burst is given this long before the board settles;
// the drop check waits exactly as long, and starts first.
constexpr double kRingAllowance = 0.073;

bool isFreeKind(int t) { return t == kind::Empty || t == kind::Bubble; }

}  // namespace

void PBallController::BallMove(int i) {
    GameManager& gm = *GameManager::Instance;
    gm.isAmazon = false;
    gm.isVibarDollar = true;
    gm.isVibarGold = true;
    gm.currentGoldNumber = 0;
    PAudiosManager::play(&PAudiosManager::launch);

    const BallRef ball = gm.ballNumber[0];
    if (ball && kindOf(ball) == kind::Laser) ball->setActive(false);  // the beam is what the player sees
    gm.isShort = false;
    gm.isPro = false;
    if (PBtnShort* swap = swapControl(gm)) swap->isClick = false;

    if (!_lineRender || i < 1 || i >= _lineRender->positionCount()) return;
    const bool last = i == _lineRender->positionCount() - 1;
    const Vec3 p = _lineRender->getPosition(i);
    Vec3 target;
    if (!last) {
        // A wall bounce: the ball turns one radius inside the wall.
        const float r = gm.loadMap ? gm.loadMap->m_BallRadius : 0.295f;
        target = {p.x < 0 ? p.x + r : p.x - r, p.y, p.z};
    } else {
        target = NearPoint(p);
        if (!nearPointFound_) target = p;  // no free cell left: the ball goes where the trace ends
    }
    dis = Vec3::distance(_lineRender->getPosition(i - 1), target);

    // The tween belongs to the shooter, not to the ball, so the shot still
    // lands and resolves when the ball is consumed on the way (a lightning bubble).
    const Vec3 from = ball ? ball->transform().position() : target;
    engine::doVector(*this, from, target, dis / kFlightSpeed, [ball](Vec3 at) {
        if (ball) ball->transform().setPosition(at);
    })
        .setEase(engine::Ease::Linear)
        .onComplete([this, i, last, target] {
            if (last) snap(target);
            else BallMove(i + 1);
        });
}

void PBallController::snap(Vec3 target) {
    GameManager& gm = *GameManager::Instance;
    if (_lineRender) _lineRender->setPositionCount(0);
    ReadMapInfo* map = gm.loadMap;
    const BallRef ball = gm.ballNumber[0];
    MyBallInfo* info = ball ? ball->getComponent<MyBallInfo>() : nullptr;
    Cell* cell = nullptr;
    if (map && x >= 0 && y >= 0 && x < map->curX && y < map->curY && map->m_ball[x][y]) cell = &map->m_ball[x][y];

    if (info && cell && info->ballType() != kind::Empty) {
        // A bubble still in the landing cell pops as the ball arrives.
        if ((*cell)->ballData->ballType == kind::Bubble && (*cell)->myBall)
            if (auto* bubble = (*cell)->myBall->getComponent<MyBoomBall>()) bubble->pop(*ball);
    }
    if (info && cell && info->ballType() != kind::Empty) {
        if (isFreeKind((*cell)->ballData->ballType)) {
            BallRecord& record = *info->record;
            record.ballPostion = target.xy();
            record.x = x;
            record.y = y;
            if (Object* container = map->m_point ? map->m_point->parent() : nullptr)
                ball->transform().setParent(&container->transform());
            // The cell takes the ball's very record, so the grid and the ball agree on it.
            record.myBall = ball;
            *cell = info->record;
            ball->tag = "ball";
        } else {
            // No free cell was left for it: the ball leaves instead of
            // covering a ball that is there.
            engine::Log::warn("shot landed with no free cell left; the ball is removed");
            info->record->ballData->ballType = kind::Empty;
            engine::destroy(ball);
        }
    }
    startRoutine("ballDuang", ballDuang(target));
}

engine::Routine PBallController::ballDuang(Vec3 myBallMove) {
    GameManager& gm = *GameManager::Instance;
    movementBall.clear();
    if (ReadMapInfo* map = gm.loadMap) {
        const float reach = map->m_BallRadius * static_cast<float>(number) * 2;
        for (int row = 0; row < map->curY; ++row)
            for (int column = 0; column < map->rowLength(row); ++column) {
                const Cell& cell = map->m_ball[static_cast<size_t>(column)][static_cast<size_t>(row)];
                if (cell && cell->ballData->ballType != kind::Empty && cell->myBall &&
                    Vec2::distance(cell->ballPostion, myBallMove.xy()) < reach)
                    movementBall.push_back(cell->myBall);
            }
    }
    for (const BallRef& ball : movementBall) {
        const Vec2 away = (cellCentreOf(*ball) - myBallMove.xy()).normalized();
        const Vec3 at = ball->transform().position();
        engine::doMove(*ball, {at.x + away.x * dir, at.y + away.y * dir, 0}, 0.3f).setCurve(curve);
    }
    DesListB();
    ballchangeIndex = 0;
    const double allowance = static_cast<double>(gm.destroy_B.size()) * kRingAllowance;
    if (allowance > 0) co_await engine::wait(allowance);
    postShotDecision();
}

void PBallController::postShotDecision() {
    GameManager& gm = *GameManager::Instance;
    ReadMapInfo& map = *gm.loadMap;
    Object* container = launcherBallContainer(gm);
    // The props bar hides the launcher balls while a prop ball is loaded.
    const bool ordinary = !container || container->childCount() == 0 || container->child(0).activeSelf();
    if (ordinary) {
        if (!map.nowAllBallColro.empty() && !map.allBallColor.empty()) changeBallPostion();
        else startWinRun();
        return;
    }
    for (int k = 0; k < container->childCount(); ++k) container->child(k).setActive(true);
    gm.ballNumber[0] = propAsideBall(0);
    gm.ballNumber[1] = propAsideBall(1);
    map.nowAllBallCrolor();
    const bool won = map.nowAllBallColro.empty();
    if (won) {
        startWinRun();
    } else {
        --gm.moveNum;
        writeMovesLabel(gm);
    }
    propUsed();
    if (won) {
        // The win run is under way: the props' hand-back must not let the player shoot.
        gm.isShort = false;
        gm.isPro = false;
    }
}

void PBallController::startWinRun() {
    GameManager& gm = *GameManager::Instance;
    for (const BallRef& ball : gm.thisAllBall) gm.lostLink.push_back(ball);
    startRoutine("ballDown", ballDown());
    gm.thisAllBall.clear();
    startRoutine("shortBall", shortBall());
}

void PBallController::ballChange() {
    GameManager& gm = *GameManager::Instance;
    if (kindOf(gm.ballNumber[0]) > kind::LastColour || propSelected() || gm.m_listB.size() > 2) {
        shaBallSelect();
        if (!gm.m_listB.empty()) gm.destroBall();
        else gm.startdic = true;  // nothing to burst; the next burst is staged again
    }
    clearSearchLists(gm);
    gm.selectTopBall();
    gm.selectAllBall();
    if (ballchangeIndex <= 0) {
        ++ballchangeIndex;
        gm.startRoutine("selectLinkTopBall", gm.selectLinkTopBall());
    }
    hitObj.clear();
}

void PBallController::changeBallPostion() {
    GameManager& gm = *GameManager::Instance;
    --gm.moveNum;
    writeMovesLabel(gm);
    if (gm.moveNum <= 5) gm.changeText = true;
    if (gm.moveNum == 5) PAudiosManager::play(&PAudiosManager::warning);
    if (gm.moveNum <= 0) {
        openOutOfMoves(gm.resurrectionNumber > 0);
        gm.isShort = false;
        gm.isPro = false;
        engine::Log::info("Game over!~");
    }
    gm.loadMap->nowAllBallCrolor();
    startRoutine("moveCarmeAndChangeBallPoint", moveCarmeAndChangeBallPoint());
}

}  // namespace hexpop
