#include "ui/LevelFlow.h"

#include "game/GameInfo.h"
#include "game/GameManager.h"
#include "game/ReadMapInfo.h"
#include "hud/MyMenu.h"
#include "hud/UITopMenu.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shooter/PropShot.h"
#include "ui/SUIManager.h"
#include "ui/ScreenKit.h"
#include "ui/Toast.h"

namespace hexpop {

using engine::Object;

namespace {

// The moves label and its decoration (the second child of the first child of
// the label's parent).
void hideMovesCounter(const GameManager& gm) {
    ReadMapInfo* map = gm.loadMap;
    if (!map || !map->textMoveNumber) return;
    Object* parent = map->textMoveNumber->parent();
    if (parent && parent->childCount() > 0 && parent->child(0).childCount() > 1) parent->child(0).child(1).setActive(false);
    if (auto* label = map->textMoveNumber->getComponent<engine::Text>()) label->setAlpha(0);
}

// The balls waiting in the launcher (its third child's children).
void removeWaitingBalls(GameManager& gm) {
    ReadMapInfo* map = gm.loadMap;
    if (map && map->shorts && map->shorts->childCount() > 2) {
        Object& waiting = map->shorts->child(2);
        for (int k = 0; k < waiting.childCount(); ++k) engine::destroy(&waiting.child(k));
    }
    gm.ballNumber[0] = nullptr;
    gm.ballNumber[1] = nullptr;
}

}  // namespace

void startCurrentLevel() {
    GameManager* gm = GameManager::Instance;
    if (!gm || !gm->loadMap) return;
    if (!gm->loadMap->startLevel()) showToast(gm->object().scene(), gm->loadMap->lastError);
}

SUIBase* openScreenOr(EUITYPE type, const std::function<void()>& otherwise) {
    // A scene without a screen manager (a bare board) has no screens to show or miss.
    if (!SUIManager::Instance) return nullptr;
    SUIBase* screen = SUIManager::Instance->OpenUI(type);
    if (!screen) {
        engine::Log::warn(std::string("no ") + toString(type) + " screen: the game goes on without it");
        if (otherwise) otherwise();
    }
    return screen;
}

void passLevelWithoutScreen() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    gm->gold += gm->currentGold;
    gm->allXxNumber += 1;
    gm->LeveL += 1;
    storeBoxProgress();
    emptyBoardSnapshot();
    if (gm->currentDollarNumber > 0) bankLevelDollars();
    else startCurrentLevel();
}

void openFailure() {
    openScreenOr(EUITYPE::GameFailure, [] {
        retryCleanUp();
        startCurrentLevel();
    });
}

void openOutOfMoves(bool canContinue) {
    if (canContinue) openScreenOr(EUITYPE::InadequateSteps, openFailure);
    else openFailure();
}

void retryCleanUp() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    ReadMapInfo* map = gm->loadMap;
    if (map && map->shorts && map->shorts->childCount() > 0) map->shorts->child(0).setActive(false);
    hideMovesCounter(*gm);
    screen::keySound();
    gm->isShort = false;
    // A chosen prop goes back unspent, and the bomb's power ring empties.
    if (MyMenu* bar = gm->menuUi ? gm->menuUi->getComponent<MyMenu>() : nullptr) {
        bar->cancelSelection();
        if (bar->boomPw) bar->boomPw->setFillAmount(0);
    }
    if (propSelected()) cancelProp();
    removeWaitingBalls(*gm);
}

void goHome(EUITYPE closing) {
    GameManager* gm = GameManager::Instance;
    SUIManager* ui = SUIManager::Instance;
    if (!gm || !ui) return;
    // The failure screen closes after the praise popup, the settings screen before it.
    const bool failure = closing == EUITYPE::GameFailure;
    for (EUITYPE screen : {EUITYPE::UITopMenu, EUITYPE::MyMenu, failure ? EUITYPE::UIScore : closing,
                           failure ? closing : EUITYPE::UIScore})
        ui->CloseUI(screen);
    if (gm->shortObj) gm->shortObj->setActive(false);
    hideMovesCounter(*gm);
    if (propSelected()) cancelProp();
    removeWaitingBalls(*gm);
    ReadMapInfo* map = gm->loadMap;
    if (Object* board = map && map->m_point ? map->m_point->parent() : nullptr)
        for (int k = 1; k < board->childCount(); ++k) engine::destroy(&board->child(k));
    ++gm->boardAttempt;
    ui->OpenUI(EUITYPE::MainUI);
}

void storeBoxProgress() {
    if (const GameManager* gm = GameManager::Instance) engine::PlayerPrefs::instance().setInt("allXxNumber", gm->allXxNumber);
}

void bankLevelDollars() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    gm->dollarNumber += gm->currentDollarNumber;
    gm->currentDollarNumber = 0;
    emptyBoardSnapshot();
    startCurrentLevel();
}

UITopMenu* topBar() {
    GameManager* gm = GameManager::Instance;
    return gm && gm->topMenuUi ? gm->topMenuUi->getComponent<UITopMenu>() : nullptr;
}

void emptyBoardSnapshot() {
    if (GameManager* gm = GameManager::Instance) gm->desBallObj.clear();
    // Written on the worker: the end of a level never waits for the disk, and
    // pause, focus loss and quit flush it like every other queued write.
    GameInfo::Instance().setListSoon({});
}

}  // namespace hexpop
