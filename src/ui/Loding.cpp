/*
 * Carries the player from launch to the home screen. OnEnter finds the widgets, picks the filling
 * time and starts the bar; the full bar sets up the currency, and checkLogo then either closes the
 * screen or opens the consent window. Closing leads through OnExit to enterGame, which writes the
 * firstGame mark that the next launch reads to skip consent.
 */
#include "ui/Loding.h"

#include "game/GameManager.h"
#include "locale/Currency.h"
#include "platform/core/ChildPath.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"
#include "sdk/bridge/Qeb.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/SUIManager.h"

namespace hexpop {

using engine::Object;

namespace {
engine::PlayerPrefs& prefs() { return engine::PlayerPrefs::instance(); }

// Binds a button found by name below `root` to an action.
void bind(Object* root, const char* name, std::function<void()> action) {
    // A missing root or an unknown name binds nothing and reports nothing here. When several
    // buttons share the name, each gets the action.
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

void Loding::resolveWidgets() {
    fill_ = engine::componentAt<engine::Image>(object(), {2, 0, 0}, "bar fill");
    runner_ = engine::childAt(object(), {2, 1}, "bar runner");
    // Without the consent elements their three references stay empty, so the code that uses them
    // tests each one.
    if (!firstGame) return;
    notice_ = engine::childAt(*firstGame, {0}, "consent notice");
    accepted_ = engine::childAt(*firstGame, {1}, "consent accepted");
    acceptedMark_ = engine::childAt(*firstGame, {1, 0}, "consent mark");
}

void Loding::start() {
    // The runner takes a fixed 2 seconds, whatever the bar's own filling time is.
    if (!runner_ || !start_ || !end_) return;
    runner_->transform().setPosition(start_->transform().position());
    engine::doMove(*runner_, end_->transform().position(), 2.0f).setEase(engine::Ease::Linear);
}

void Loding::OnEnter() {
    resolveWidgets();
    bindButtons();
    QSDKManager::Track513Commit("s_load");
    // Must come before the fill starts, because it sets the speed the fill uses as its duration.
    checkFirstGame();
    if (GameManager::Instance) GameManager::Instance->isShort = false;
    if (fill_) {
        fill_->setFillAmount(0);
        engine::doFillAmount(*fill_, 1, speed).setEase(engine::Ease::Linear).onComplete([this] { barFull(); });
    }
    SUIBase::OnEnter();
}

void Loding::checkFirstGame() {
    // Only the presence of the key counts, not its value. A returning player waits 2 seconds, a
    // new one 5.
    if (prefs().hasKey("firstGame")) {
        if (accepted_) accepted_->setActive(false);
        if (notice_) notice_->setActive(false);
        speed = 2;
    } else {
        speed = 5;
    }
}

void Loding::barFull() {
    // The currency is made and passed to the SDK before checkLogo, which may close the screen and
    // open the home screen at once.
    const Currency& currency = makeGameCurrency();
    QSDKManager::SetAppCurrency(currency.symbol, currency.exchangeRate, currency.scount);
    checkLogo();
}

void Loding::checkLogo() {
    // A tick that is already on counts as consent, so even a first launch then closes without the
    // window.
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

// The native side knows the pages.
void Loding::clickPrivacy() { Qeb::Jump2PrivacyCenter(""); }
void Loding::clickTerms() { Qeb::Jump2TermsUse(""); }

void Loding::clickYes() {
    if (acceptedMark_) acceptedMark_->setActive(true);
    SUIManager::Instance->CloseUI(EUITYPE::Loding);
}

// The firstGame mark is written only on closing by way of OnExit, not here.
void Loding::clickNo() { object().scene().requestQuit(); }

void Loding::OnExit() {
    SUIBase::OnExit();
    enterGame(object().scene());
}

void Loding::enterGame(engine::Scene& scene) {
    auto& p = prefs();
    p.setString("firstGame", "firstGame");
    SUIManager::Instance->OpenUI(EUITYPE::MainUI);
    GameManager* gm = GameManager::Instance;
    // The first answer of the remote switch is kept for the installation: a 1 is stored and read
    // back on later launches without asking again, and a value other than 1 leaves the new numbers
    // off.
    if (p.hasKey("numberical")) {
        if (gm) gm->numerical = p.getInt("numberical", 0) == 1;
    } else {
        int v = QSDKManager::GetAB(remote::numerical_switch);
        if (gm) gm->numerical = v == 1;
        p.setInt("numberical", v);
    }
    engine::Log::info(std::string("SDK>>>>>是否开启新数值:") + ((gm && gm->numerical) ? "True" : "False"));
    QSDKManager::OnGameEnter();
    p.setString("OneGame", "1");
    // One save covers the keys set above.
    p.save();
}

}  // namespace hexpop
