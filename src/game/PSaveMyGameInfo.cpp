/*
 * Copies the manager's counters and collected-pickup list to the store as they change. start reads
 * the launch values and sets launched_; lateUpdate then compares the current state with stored_
 * and savedList_ and writes only on a difference. Pausing or losing focus calls save, which writes
 * both without comparing.
 */
#include "game/PSaveMyGameInfo.h"

#include "game/GameInfo.h"
#include "game/GameManager.h"
#include "platform/storage/PlayerPrefs.h"

namespace hexpop {

void PSaveMyGameInfo::start() {
    auto& p = engine::PlayerPrefs::instance();
    gameNumber = p.getInt("gameNumber", 0) + 1;
    startGame = p.getInt("startGame", 1);
    // The marker goes from 1 to 2 on the first launch and then stays there.
    if (startGame <= 1) p.setInt("startGame", startGame + 1);
    // Starting from the manager's list keeps the first lateUpdate from writing an unchanged one.
    if (GameManager::Instance) savedList_ = GameManager::Instance->desBallObj;
    launched_ = true;
}

PSaveMyGameInfo::Counters PSaveMyGameInfo::countersNow() const {
    const GameManager& gm = *GameManager::Instance;
    // Filled by position, so this order must follow the members of Counters.
    return {gm.LeveL,        gm.gold,     gm.boomNumber, gm.caiqiuNumber, gm.lightningNmber,
            gm.laserNumber,  gm.hammerNumber, gm.proIndex, gameNumber,  gm.goldNumber,
            gm.dollarNumber, gm.amazonNumber};
}

void PSaveMyGameInfo::storeCounters() {
    // Before start has run, gameNumber is still 0 and would overwrite the stored launch count.
    if (GameManager::Instance && launched_) storeCounters(countersNow());
}

void PSaveMyGameInfo::storeCounters(const Counters& c) {
    stored_ = c;
    auto& p = engine::PlayerPrefs::instance();
    p.setInt("hightScore", c.level);
    p.setInt("gold", c.gold);
    p.setInt("boomNumber", c.boom);
    p.setInt("caiqiuNumber", c.rainbow);
    p.setInt("lightningNmber", c.lightning);
    p.setInt("laserNumber", c.laser);
    p.setInt("hammerNumber", c.hammer);
    p.setInt("proIndex", c.propIndex);
    p.setInt("gameNumber", c.gameNumber);
    p.setInt("goldNumber", c.goldNumber);
    p.setFloat("dollarNumber", c.dollars);
    p.setFloat("amazonNumber", c.amazon);
}

void PSaveMyGameInfo::lateUpdate() {
    // Every frame only looks: the store is written in the frame a counter changes.
    if (GameManager::Instance && launched_) {
        const Counters now = countersNow();
        // While stored_ is empty the comparison finds a difference, which is how the new launch
        // number reaches the store.
        if (now != stored_) storeCounters(now);
    }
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
