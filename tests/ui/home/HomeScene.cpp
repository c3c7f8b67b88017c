/*
 * Starts the game in-process at a chosen local time and lets tests reach screens, press buttons
 * and read the events sent. The clock, the language and the remote values are process-wide, so the
 * constructor sets them around the creation of the game and the destructor puts them back for the
 * next test. A press goes from the screen's object by path to its Button, and a screen is opened
 * after home has been reached.
 */
#include "ui/home/HomeScene.h"

#include <nlohmann/json.hpp>

#include "game/GameClock.h"
#include "locale/Currency.h"
#include "locale/Localization.h"
#include "platform/core/Object.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/SUIManager.h"

namespace hexpop::testing {

namespace {
// The two fixed strings go in first, so an entry of the same key in `strings` replaces them.
std::string laterLaunch(const std::map<std::string, int>& ints, const std::map<std::string, std::string>& strings) {
    nlohmann::json doc = {{"int", nlohmann::json::object()}, {"float", nlohmann::json::object()},
                          {"string", {{"firstGame", "firstGame"}, {"OneGame", "1"}}}};
    for (const auto& [key, value] : ints) doc["int"][key] = value;
    for (const auto& [key, value] : strings) doc["string"][key] = value;
    return doc.dump();
}
}  // namespace

engine::PlayerPrefs& homePrefs() { return engine::PlayerPrefs::instance(); }

HomeScene::HomeScene(LocalTime at, const std::map<std::string, int>& prefs, const std::map<std::string, int>& remote,
                     const std::map<std::string, std::string>& strings, const std::string& prefsJson) {
    GameClock::reset();
    GameClock::setLocal(at.year, at.month, at.day, at.hour, at.minute, at.second);
    Localization::reset();
    // The game starts on the clock and language set above. A non-empty `prefsJson` is the whole
    // store; `prefs` and `strings` are then ignored.
    game_ = std::make_unique<GameScene>(HEXPOP_SOURCE_ASSETS, 1,
                                        prefsJson.empty() ? laterLaunch(prefs, strings) : prefsJson);
    for (const auto& [key, value] : remote) QSDKManager::setRemoteValue(key, value);
    // Without a remote value the fallback 2 leaves the switch off; 1 turns it on.
    QSDKManager::setFunOpen(QSDKManager::GetAB("lucky_gold_switch", 2) == 1);
    QSDKManager::clearAdCalls();
}

HomeScene::~HomeScene() {
    // The game goes first, while the clock and remote values it ran with still stand.
    game_.reset();
    GameClock::reset();
    Localization::reset();
    QSDKManager::clearRemoteValues();
    QSDKManager::clearAdCalls();
    QSDKManager::setNetCountryCode("US");
}

SUIBase* HomeScene::find(EUITYPE type) const { return SUIManager::Instance ? SUIManager::Instance->find(type) : nullptr; }

bool HomeScene::shown(EUITYPE type) const {
    SUIBase* screen = find(type);
    return screen && SUIManager::Instance->UIHadInVisibleList(screen);
}

SUIBase& HomeScene::home() {
    // Returns without running a frame when home is already visible; 400 frames bound the wait.
    for (int frame = 0; frame < 400 && !shown(EUITYPE::MainUI); ++frame) game_->frame();
    SUIBase* screen = find(EUITYPE::MainUI);
    if (!screen) throw std::runtime_error("the home screen did not open");
    return *screen;
}

SUIBase& HomeScene::open(EUITYPE type) {
    home();
    SUIManager::Instance->OpenUI(type);
    game_->frame();
    SUIBase* screen = find(type);
    if (!screen) throw std::runtime_error(std::string("no screen ") + toString(type));
    return *screen;
}

engine::Object* HomeScene::at(SUIBase& screen, const std::string& path) { return screen.object().find(path); }

bool HomeScene::press(SUIBase& screen, const std::string& path) {
    engine::Object* target = at(screen, path);
    auto* button = target ? target->getComponent<engine::Button>() : nullptr;
    if (!button) return false;
    // Invokes the listeners directly, without hit testing or a look at `interactable`, so a button
    // on a hidden tab answers too.
    button->onClick.invoke();
    return true;
}

std::vector<std::string> HomeScene::events() const {
    std::vector<std::string> out;
    for (const auto& e : QSDKManager::sentEvents()) out.push_back(e.name + (e.value1 ? " " + *e.value1 : ""));
    return out;
}

std::string HomeScene::storeJson() { return engine::PlayerPrefs::instance().toJson().dump(); }

}  // namespace hexpop::testing
