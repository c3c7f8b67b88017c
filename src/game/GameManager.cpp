/*
 * Brings the game-state component to life: it loads progress, balances and stocks from the
 * preference store, links the scene's other components, and opens the loading screen. awake()
 * publishes the instance and fills the fields, and start() then looks up the map and services and
 * hands over to the loading screen. Leftover dollars from a won level are settled during loading,
 * and the treasure activity resumes if its countdown was running. When the component goes, the
 * instance pointer and the clock's hold on the scene are released.
 */
#include "game/GameManager.h"

#include <algorithm>

#include "audio/PAudiosManager.h"
#include "game/Exchange.h"
#include "game/GameInfo.h"
#include "game/GoldAndDollarRandomUtil.h"
#include "game/GameClock.h"
#include "game/MyPool.h"
#include "game/ReadMapInfo.h"
#include "locale/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/bridge/Qeb.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/Loding.h"
#include "ui/SUIManager.h"
#include "ui/Toast.h"

namespace hexpop {

GameManager* GameManager::Instance = nullptr;

namespace {
engine::PlayerPrefs& prefs() { return engine::PlayerPrefs::instance(); }
}  // namespace

void GameManager::awake() {
    Instance = this;
    // Done before the fields load, because the countdown that getBoxInfo() may resume runs by this
    // clock.
    GameClock::follow(&object().scene().time());
    auto& p = prefs();
    LeveL = p.getInt("hightScore", 1);
    if (LeveL < 1) LeveL = 1;  // levels count from 1; a lower saved number is damage, not progress
    gold = p.getInt("gold", 0);
    // A stock is never negative, whatever the store says.
    boomNumber = std::max(0, p.getInt("boomNumber", 0));
    caiqiuNumber = std::max(0, p.getInt("caiqiuNumber", 0));
    lightningNmber = std::max(0, p.getInt("lightningNmber", 0));
    laserNumber = std::max(0, p.getInt("laserNumber", 0));
    hammerNumber = std::max(0, p.getInt("hammerNumber", 0));
    allXxNumber = p.getInt("allXxNumber", 0);
    proIndex = p.getInt("proIndex", 0);
    saveDay = p.getInt("saveDay", 0);
    currentDollarNumber = p.getFloat(kPendingDollarsKey, 0);
    dollarNumber = p.getFloat("dollarNumber", 0);
    my_Dollar = object().getComponent<GoldAndDollarRandomUtil>();
    exChange = object().getComponent<Exchange>();
    desBallObj = GameInfo::Instance().GetInfos().objList;
    goldNumber = p.getInt("goldNumber", 0);
    amazonNumber = p.getFloat("amazonNumber", 0);
    keepBalancesWithinCaps();
    // Needs both dollar fields loaded, and runs after the stored balances have been brought within
    // their caps.
    payPendingDollars();
    clickFreePro = p.getInt("clickFreePro", 0);
    // Two pieces this installation never wins, drawn once and kept.
    if (p.hasKey("shaizi")) {
        shaizi = p.getInt("shaizi", 0);
    } else {
        // The draw is stored at once, so later starts find the key. Testing for the key rather
        // than the value keeps a drawn 0 from being drawn again.
        shaizi = engine::Random::global().range(0, 18);
        p.setInt("shaizi", shaizi);
    }
    if (p.hasKey("baoshi")) {
        baoshi = p.getInt("baoshi", 0);
    } else {
        baoshi = engine::Random::global().range(0, 24);
        p.setInt("baoshi", baoshi);
    }
    isAmazon = false;
    getBoxInfo();
}

void GameManager::getBoxInfo() {
    auto& p = prefs();
    for (int i = 0; i < 9; ++i) {
        // The stored sense is inverted: 0, or no entry at all, loads as true, and any other number
        // as false.
        m_boxInfo[i] = p.getInt("m_boxInfo" + std::to_string(i), 0) == 0;
        m_sprite[i] = p.getInt("m_sprite" + std::to_string(i), 0);
    }
    clickBoxNumber = p.getInt("clickBoxNumber", 0);
    startCountDown = p.getInt("startCountDown", 0) != 0;
    isRefresh = p.getInt("isRefresh", 0) != 0;
    // Last, so that the fields above are loaded before the countdown resumes.
    if (startCountDown) startTime();
}

// A won level's dollars still waiting for the doubling screen's payout when
// the game ended are paid in as they are.
void GameManager::payPendingDollars() {
    // Nothing waiting is the usual case, and leaves the store untouched.
    if (currentDollarNumber <= 0) return;
    engine::Log::info("paying $" + std::to_string(currentDollarNumber) + " a won level left unpaid when the game ended");
    dollarNumber += currentDollarNumber;
    currentDollarNumber = 0;
    auto& p = engine::PlayerPrefs::instance();
    p.setFloat("dollarNumber", dollarNumber);
    // Clearing the stored amount together with the field keeps the next start from paying the same
    // dollars again. With 1.5 waiting and a balance of 10, the store ends at 11.5 and 0.
    p.setFloat(kPendingDollarsKey, 0);
}

void GameManager::start() {
    Qeb::SetNeedLog(true);
    engine::Object* map = object().scene().find("LoadMap");
    loadMap = map ? map->getComponent<ReadMapInfo>() : nullptr;
    // The map, its launcher points and a first child may each be absent; clickShortPoint then
    // stays as it was.
    if (loadMap && loadMap->shorts && loadMap->shorts->childCount() > 0)
        clickShortPoint = &loadMap->shorts->child(0);
    changeText = false;
    SUIManager::Instance->OpenUI(EUITYPE::Loding);
    audios = object().getComponent<PAudiosManager>();
    objectPool = &MyPool::GetInstance();
    adIndex = prefs().getInt("adIndex", 0);
    openBox1 = QSDKManager::GetAB(remote::progress_bar_first);
    openBox2 = QSDKManager::GetAB(remote::progress_bar_second);
    // OpenUI's outcome is judged by looking the screen up afterwards. If it is not there, the game
    // is entered directly, since no loading screen will do so.
    if (!SUIManager::Instance->find(EUITYPE::Loding)) {
        // Without its loading screen the game still goes on.
        engine::Log::error("the loading screen (UIPrefabs/Loding) did not open; going on without it");
        showToast(object().scene(), Localization::GetValue("error_loading_screen"));
        Loding::enterGame(object().scene());
    }
}

void GameManager::update() { gameTime += object().scene().time().deltaTime; }

void GameManager::onDestroy() {
    // The check keeps a manager that goes late from clearing the pointer of one that has already
    // taken its place.
    if (Instance == this) Instance = nullptr;
    GameClock::forget(&object().scene().time());
}

// Plain balls sit at kind - 1, and each pickup has its own block, seven entries after the one
// before. Kind 1 gives 0 plain, 14 with gold, 21 with a dollar, 28 with amazon and 35 with a box.
// The blocks stay apart only for kinds 1 to 7: kind 8 with gold would give 21 as well. The order
// of allBall has to match, and no range is checked here.
int GameManager::templateIndex(int t, int pickup) {
    // A bubble has a single template, so its pickup is ignored.
    if (t == kind::Bubble) return t - 1;
    switch (static_cast<PropsType>(pickup)) {
        case PropsType::gold: return t + 13;
        case PropsType::dollar: return t + 20;
        case PropsType::amazon: return t + 27;
        case PropsType::box: return t + 34;
        default: return t - 1;
    }
}

}  // namespace hexpop
