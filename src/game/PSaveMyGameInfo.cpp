#include "game/PSaveMyGameInfo.h"

#include "game/GameInfo.h"
#include "game/GameManager.h"
#include "platform/storage/PlayerPrefs.h"

namespace hexpop {

void PSaveMyGameInfo::start() {
    auto& p = engine::PlayerPrefs::instance();
    gameNumber = p.getInt("gameNumber", 0) + 1;
    startGame = p.getInt("startGame", 1);
    if (startGame <= 1) p.setInt("startGame", startGame + 1);
    if (GameManager::Instance) savedList_ = GameManager::Instance->desBallObj;
    launched_ = true;
}

void PSaveMyGameInfo::storeCounters() {
    const GameManager* gm = GameManager::Instance;
    if (!gm || !launched_) return;
    auto& p = engine::PlayerPrefs::instance();
    p.setInt("hightScore", gm->LeveL);
    p.setInt("gold", gm->gold);
    p.setInt("boomNumber", gm->boomNumber);
    p.setInt("caiqiuNumber", gm->caiqiuNumber);
    p.setInt("lightningNmber", gm->lightningNmber);
    p.setInt("laserNumber", gm->laserNumber);
    p.setInt("hammerNumber", gm->hammerNumber);
    p.setInt("proIndex", gm->proIndex);
    p.setInt("gameNumber", gameNumber);
    p.setInt("goldNumber", gm->goldNumber);
    p.setFloat("dollarNumber", gm->dollarNumber);
    p.setFloat("amazonNumber", gm->amazonNumber);
}

void PSaveMyGameInfo::lateUpdate() {
    storeCounters();  // no change, no work: the store keeps only what differs
    const GameManager* gm = GameManager::Instance;
    if (gm && gm->desBallObj != savedList_) {
        savedList_ = gm->desBallObj;
        GameInfo::Instance().setListSoon(savedList_);
    }
}

void PSaveMyGameInfo::save() {
    storeCounters();
    if (!GameManager::Instance) return;
    savedList_ = GameManager::Instance->desBallObj;
    GameInfo::Instance().setList(savedList_);
}

void PSaveMyGameInfo::onApplicationPause(bool pause) {
    if (pause) save();
}

void PSaveMyGameInfo::onApplicationFocus(bool focus) {
    if (!focus) save();
}

}  // namespace hexpop
