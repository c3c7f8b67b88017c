#include "shooter/MyBoomBall.h"

#include "audio/PAudiosManager.h"
#include "game/MyPool.h"
#include "game/ReadMapInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "shooter/PBallController.h"

namespace hexpop {

namespace {
void hideSprite(engine::Object& object) {
    if (auto* sprite = object.getComponent<engine::SpriteRenderer>()) sprite->setEnabled(false);
}
}  // namespace

BallRecord* MyBoomBall::record() {
    if (!paoBall)
        if (auto* info = object().getComponent<MyBallInfo>()) paoBall = info->record;
    return paoBall.get();
}

void MyBoomBall::start() {
    BallRecord* own = record();
    if (!mark) mark = object().findChild("mark");
    if (!own || !mark) return;
    const PropsType pickup = own->ballData->propsType;
    if (pickup != PropsType::lightning && pickup != PropsType::gold) return;
    if (auto* sprite = mark->getComponent<engine::SpriteRenderer>())
        sprite->setSprite(pickup == PropsType::lightning ? lightning : gold);
    mark->setActive(true);
}

void MyBoomBall::onTriggerEnter(engine::Collider& other) {
    if (other.tag() == "move") pop(other.object());
}

void MyBoomBall::pop(engine::Object& flyingBall) {
    BallRecord* own = record();
    if (popped_ || !own) return;
    popped_ = true;
    const PropsType pickup = own->ballData->propsType;
    // Its cell becomes empty. A ball that has just landed there holds the
    // cell with its own record, which stays as it is.
    own->ballData->ballType = kind::Empty;
    own->myBall.reset();
    item = &flyingBall;
    hideSprite(object());
    if (mark) mark->setActive(false);
    IsLight = pickup == PropsType::lightning;
    if (IsLight) {
        // The lightning takes the shot: it flies on and lands as nothing.
        engine::Log::info("islight");
        hideSprite(flyingBall);
        if (auto* info = flyingBall.getComponent<MyBallInfo>()) {
            info->record->ballData->ballType = kind::Empty;
            info->record->ballData->propsType = PropsType::None;
            info->record->myBall.reset();
        }
        engine::destroy(&flyingBall, 0.4f);
    }
    payOut(pickup);
    own->ballData->propsType = PropsType::None;
    engine::destroy(&object());
}

// A bubble that goes without being popped was burst or dropped (both empty
// its cell first) or is cleared away with the whole board: only the first
// makes a sound, and neither pays anything.
void MyBoomBall::onDestroy() {
    if (popped_ || !paoBall) return;
    if (paoBall->ballData->ballType == kind::Empty && paoBall->ballData->propsType == PropsType::None)
        PAudiosManager::play(&PAudiosManager::air);
}

void MyBoomBall::payOut(PropsType pickup) {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    if (pickup == PropsType::lightning && !gm->clickRest) {
        PAudiosManager::play(&PAudiosManager::lightning);
        gm->startdic = false;  // the row goes at once, not ring by ring
        clearRow(record()->y);
        if (engine::Object* effect = gm->PlayTx(GameManager::LIGHT_Ball, transform().position()))
            (gm->objectPool ? *gm->objectPool : MyPool::GetInstance()).Recycle(*effect);
    } else if (pickup == PropsType::gold && !gm->clickRest) {
        PAudiosManager::play(&PAudiosManager::airGold);
        gm->gold += 3;
    } else {
        PAudiosManager::play(&PAudiosManager::air);
    }
}

void MyBoomBall::clearRow(int row) {
    GameManager& gm = *GameManager::Instance;
    const ReadMapInfo* map = gm.loadMap;
    if (!map || row < 0 || row >= map->curY) return;
    for (int column = 0; column < map->rowLength(row); ++column) {
        const Cell& cell = map->m_ball[static_cast<size_t>(column)][static_cast<size_t>(row)];
        if (cell && cell->ballData->ballType != kind::Empty && cell->myBall) gm.m_listB.push_back(cell->myBall);
    }
    if (gm.m_listB.empty()) {
        gm.startdic = true;
        return;
    }
    if (PBallController::Instance) PBallController::Instance->shaBallSelect();
    else gm.addTouchingOfKind(kind::Sha);
    gm.destroBall();
}

}  // namespace hexpop
