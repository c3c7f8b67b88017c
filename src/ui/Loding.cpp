#include "ui/Loding.h"

#include "game/GameManager.h"
#include "locale/Currency.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/SUIManager.h"

namespace hexpop {

using engine::Object;

namespace {
engine::PlayerPrefs& prefs() { return engine::PlayerPrefs::instance(); }

// Binds a button found by name below `root` to an action.
void bind(Object* root, const char* name, std::function<void()> action) {
    if (!root) return;
    std::vector<engine::Button*> buttons;
    root->getComponentsInChildren<engine::Button>(buttons, true);
    for (auto* b : buttons)
        if (b->object().name == name) b->onClick.addListener(action);
}
}  // namespace

void Loding::bindButtons() {
    Object* window = chuangkou.get();
    bind(window, "btnTongyi", [this] { clickTongyi(); });
    bind(window, "btnPrivacy", [this] { clickPrivacy(); });
    bind(window, "btnTerms", [this] { clickTerms(); });
    bind(window, "btnYes", [this] { clickYes(); });
    bind(window, "btnNo", [this] { clickNo(); });
}

void Loding::start() {
    Object& bar = object().child(2);
    if (bar.childCount() < 2 || !start_ || !end_) return;
    Object& runner = bar.child(1);
    runner.transform().setPosition(start_->transform().position());
    engine::doMove(runner, end_->transform().position(), 2.0f).setEase(engine::Ease::Linear);
}

void Loding::OnEnter() {
    bindButtons();
    QSDKManager::Track513Commit("s_load");
    checkFirstGame();
    if (GameManager::Instance) GameManager::Instance->isShort = false;
    if (object().childCount() > 2 && object().child(2).childCount() > 0 && object().child(2).child(0).childCount() > 0) {
        if (auto* fill = object().child(2).child(0).child(0).getComponent<engine::Image>()) {
            fill->setFillAmount(0);
            engine::doFillAmount(*fill, 1, speed).setEase(engine::Ease::Linear).onComplete([this] { barFull(); });
        }
    }
    SUIBase::OnEnter();
}

void Loding::checkFirstGame() {
    if (prefs().hasKey("firstGame")) {
        if (firstGame && firstGame->childCount() > 1) {
            firstGame->child(1).setActive(false);
            firstGame->child(0).setActive(false);
        }
        speed = 2;
    } else {
        speed = 5;
    }
}

void Loding::barFull() {
    const Currency& currency = makeGameCurrency();
    QSDKManager::SetAppCurrency(currency.symbol, currency.exchangeRate, currency.scount);
    checkLogo();
}

void Loding::checkLogo() {
    if (prefs().hasKey("firstGame") || (gou && gou->activeSelf())) {
        SUIManager::Instance->CloseUI(EUITYPE::Loding);
    } else {
        engine::Log::info("弹窗");
        if (chuangkou) chuangkou->setActive(true);
    }
}

void Loding::clickTongyi() {
    if (gou) gou->setActive(!gou->activeSelf());
}

void Loding::clickPrivacy() { engine::Log::info("open privacy page"); }
void Loding::clickTerms() { engine::Log::info("open terms page"); }

void Loding::clickYes() {
    if (firstGame && firstGame->childCount() > 1 && firstGame->child(1).childCount() > 0)
        firstGame->child(1).child(0).setActive(true);
    SUIManager::Instance->CloseUI(EUITYPE::Loding);
}

void Loding::clickNo() { object().scene().requestQuit(); }

void Loding::OnExit() {
    SUIBase::OnExit();
    auto& p = prefs();
    p.setString("firstGame", "firstGame");
    SUIManager::Instance->OpenUI(EUITYPE::MainUI);
    GameManager* gm = GameManager::Instance;
    if (p.hasKey("numberical")) {
        if (gm) gm->numerical = p.getInt("numberical", 0) == 1;
    } else {
        int v = QSDKManager::GetAB("numerical_switch", 2);
        if (gm) gm->numerical = v == 1;
        p.setInt("numberical", v);
    }
    engine::Log::info(std::string("SDK>>>>>是否开启新数值:") + ((gm && gm->numerical) ? "True" : "False"));
    QSDKManager::OnGameEnter();
    p.setString("OneGame", "1");
    p.save();
}

}  // namespace hexpop
