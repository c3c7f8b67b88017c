#include "shooter/PBallController.h"

#include <algorithm>

#include "game/GameManager.h"
#include "game/MyBallInfo.h"
#include "game/ReadMapInfo.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "shooter/PBtnShort.h"

namespace hexpop {

using engine::Vec3;

PBallController* PBallController::Instance = nullptr;

void PBallController::awake() { Instance = this; }
void PBallController::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

namespace {
PBtnShort* swapControl() {
    GameManager& gm = *GameManager::Instance;
    return gm.clickShortPoint ? gm.clickShortPoint->getComponent<PBtnShort>() : nullptr;
}
int kindOf(const engine::Ref<engine::Object>& ball) {
    auto* info = ball ? ball->getComponent<MyBallInfo>() : nullptr;
    return info ? info->ballType() : 0;
}
}  // namespace

engine::Routine PBallController::moveCarmeAndChangeBallPoint() {
    GameManager& gm = *GameManager::Instance;
    ReadMapInfo& map = *gm.loadMap;
    const auto& board = map.nowAllBallColro;
    if (gm.ballNumber[1] && !board.empty() &&
        std::find(board.begin(), board.end(), kindOf(gm.ballNumber[1])) == board.end()) {
        engine::destroy(gm.ballNumber[1]);
        gm.secondBall = false;
        gm.creatSecondBall();
    }
    co_await engine::wait(gm.speed);

    PBtnShort* swap = swapControl();
    engine::Ref<engine::Object> moving = gm.ballNumber[1];
    if (moving && swap) {
        auto pos = [](const engine::Ref<engine::Object>& o) { return o ? o->transform().position() : Vec3{}; };
        swap->point2 = {pos(swap->top2), pos(swap->point2p2), pos(swap->top)};
        engine::doPath(*moving, swap->point2, 0.2f).setEase(engine::Ease::Linear).onComplete([moving] {
            GameManager& g = *GameManager::Instance;
            g.moveCarmera = true;
            if (g.moveNum > 0) g.isShort = true;
            g.isPro = true;
            if (PBtnShort* s = swapControl()) s->isClick = true;
            if (moving) {
                Vec3 p = moving->transform().position();
                moving->transform().setPosition({p.x, p.y, -0.3f});
            }
        });
        engine::doScale(*moving, {1, 1, 0.1f}, 0.2f).setEase(engine::Ease::Linear);
    }
    gm.ballNumber[0] = moving;
    gm.ballNumber[1] = nullptr;
    if (!map.allBallColor.empty()) gm.creatSecondBall();
}

}  // namespace hexpop
