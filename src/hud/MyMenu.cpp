// The props bar: counts, choosing and taking back a prop, spending it once it
// has been used, the bomb's power ring and the cash and share buttons (the
// share button is the home screen's too: ui/ShareButton). The guides of the
// unlock levels are in MyMenuGuide.cpp.
#include "hud/MyMenu.h"

#include "audio/PAudiosManager.h"
#include "game/GameManager.h"
#include "game/ReadMapInfo.h"
#include "locale/Localization.h"
#include "platform/core/ChildPath.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/TweenAwait.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "sdk/analytics/QebAb.h"
#include "sdk/facade/QSDKManager.h"
#include "shooter/PropShot.h"
#include "ui/SUIManager.h"

namespace hexpop {

using engine::Object;

namespace {

constexpr int kPropsChild = 1, kCashChild = 2, kLocksChild = 3, kGuidesChild = 4, kFlyChild = 5, kShareChild = 6,
              kShareDollarsChild = 7;
constexpr int kMaskIndex = 5;  // in the props container, after the five buttons

GameManager* game() { return GameManager::Instance; }

// A popup, a tip or a screen of the middle layer is up: the bar is under it.
bool aScreenIsUp() {
    const SUIManager* ui = SUIManager::Instance;
    if (!ui) return false;
    for (EUILEVELTYPE layer : {EUILEVELTYPE::Middle, EUILEVELTYPE::Tip, EUILEVELTYPE::Pop})
        for (const auto& screen : ui->_dicVisibleUIObj[static_cast<size_t>(layer)])
            if (screen) return true;
    return false;
}

void setShown(Object* object, bool shown) {
    if (object) object->setActive(shown);
}

void setImageEnabled(Object* object, bool enabled) {
    if (!object) return;
    if (auto* image = object->getComponent<engine::Image>()) image->setEnabled(enabled);
}

void playKey() { PAudiosManager::play(&PAudiosManager::key); }

}  // namespace

Object* MyMenu::childOf(Object* parent, int index) {
    return parent && index < parent->childCount() ? &parent->child(index) : nullptr;
}

MyMenu* MyMenu::find() {
    GameManager* gm = game();
    return gm && gm->menuUi ? gm->menuUi->getComponent<MyMenu>() : nullptr;
}

void MyMenu::awake() {
    Object& root = object();
    shade_ = root.getComponent<engine::Image>();
    mask_ = engine::childAt(root, {kPropsChild, kMaskIndex}, "Mask");
    for (int i = 0; i < kPropCount; ++i) {
        buttons_[static_cast<size_t>(i)] = engine::childAt(root, {kPropsChild, i}, "prop button");
        if (engine::Button* control = buttonControl(i)) control->onClick.addListener([this, i] { clickProp(i); });
        locks_[static_cast<size_t>(i)] = engine::childAt(root, {kLocksChild, i}, "lock overlay");
        guides_[static_cast<size_t>(i)] = engine::childAt(root, {kGuidesChild, i}, "prop guide");
        if (auto* intro = engine::componentAt<engine::Button>(root, {kGuidesChild, i, 0}, "guide intro"))
            intro->onClick.addListener([this, i] { showProInfo(i); });
        if (auto* target = engine::componentAt<engine::Button>(root, {kGuidesChild, i, 1, 1}, "guide tap target"))
            target->onClick.addListener([this, i] { CloShowProInfo(i); });
    }
    boomPw = engine::componentAt<engine::Image>(root, {kPropsChild, 0, kSelectedChild, 0}, "power ring");
    glow_ = engine::childAt(root, {kPropsChild, 0, kSelectedChild, 1}, "power glow");
    zf = engine::childAt(root, {kCashChild}, "cash button");
    if (zf)
        if (auto* cash = zf->getComponent<engine::Button>()) cash->onClick.addListener([this] { clickZfBtn(); });
    fly_ = engine::childAt(root, {kFlyChild}, "power icon layer");
    btn_Share = engine::componentAt<engine::Button>(root, {kShareChild}, "share button");
    shareFlyDollar = engine::childAt(root, {kShareDollarsChild}, "share dollars");
    share_.bind(*this, btn_Share, shareFlyDollar);

    languageListener_ = LocalizationEvent::AddListener(LocalizationEventType::ChangeLanguage, [this] { writeLockLabels(); });

    // The shot code tells the bar when a prop was used or taken back.
    receive("changeChild", [this](const std::any&) { changeChild(); });
    receive("propCancelled", [this](const std::any&) { cancelLook(); });
}

void MyMenu::onDestroy() {
    LocalizationEvent::RemoveListener(LocalizationEventType::ChangeLanguage, languageListener_);
    QebAb::RemoveAbListener(QebAb::kFunGroup, AbAction(this, nullptr));
}

void MyMenu::writeLockLabels() {
    const GameManager* gm = game();
    if (!gm || !gm->loadMap) return;
    const std::string pattern = Localization::GetValue("top_level");
    for (int i = 0; i < kPropCount; ++i) {
        Object* label = childOf(locks_[static_cast<size_t>(i)].get(), 1);
        auto* text = label ? label->getComponent<engine::Text>() : nullptr;
        if (!text) continue;
        std::string line = pattern;
        const std::string level = std::to_string(gm->loadMap->*propTable()[static_cast<size_t>(i)].unlockLevel);
        if (const size_t at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, level);
        else line += " " + level;
        text->setText(line);
    }
}

engine::Button* MyMenu::buttonControl(int i) const {
    Object* b = button(i);
    return b ? b->getComponent<engine::Button>() : nullptr;
}

engine::Text* MyMenu::countText(int i) const {
    Object* count = childOf(button(i), kCountChild);
    return count ? count->getComponent<engine::Text>() : nullptr;
}

void MyMenu::OnEnter() {
    showPow2 = true;
    enableUnlockedButtons();
    SUIBase::OnEnter();
    // The padlocks name their levels from the first frame of the level's intro on.
    writeLockLabels();
    refreshCashButton();
    // The cash button follows the reward-economy switch while the bar lives.
    QebAb::AddAbListener(QebAb::kFunGroup, AbAction(this, [this](bool) { refreshCashButton(); }));
    // The share service's state shows or hides the share button (a state it
    // sent before the level is replayed now).
    share_.listen();
}

// The bar is closed (going home): it hears neither switch nor share notice.
void MyMenu::OnExit() {
    QebAb::RemoveAbListener(QebAb::kFunGroup, AbAction(this, nullptr));
    share_.stopListening();
    SUIBase::OnExit();
}

void MyMenu::refreshCashButton() { setShown(zf.get(), QSDKManager::IsFunOpen()); }

// Props whose unlock level has been reached can be pressed. The hammer's
// level is never reached: whether it can be used is the template's choice.
void MyMenu::enableUnlockedButtons() {
    const GameManager* gm = game();
    if (!gm || !gm->loadMap) return;
    for (int i = 0; i < kHammerProp; ++i)
        if (engine::Button* control = buttonControl(i))
            if (gm->LeveL >= gm->loadMap->*propTable()[static_cast<size_t>(i)].unlockLevel) control->interactable = true;
}

// --- the level ---

void MyMenu::levelStarting() {
    if (isClickMenu) cancelSelection();
    ready_ = false;
    // A guide the last level left up (a restart from the settings) goes.
    stopRoutine("ClosProInfo");
    guiding_ = -1;
    for (const auto& guide : guides_) setShown(guide.get(), false);
    if (shade_) shade_->setEnabled(false);
    if (boomPw) {
        engine::tweensOf(object()).killAll(*boomPw);
        boomPw->setFillAmount(0);
    }
    setShown(glow_.get(), false);
    showPow2 = true;
}

void MyMenu::Init() {
    GameManager* gm = game();
    if (!gm || !gm->loadMap) return;
    ready_ = true;
    enableUnlockedButtons();
    writeLockLabels();
    for (int i = 0; i < kPropCount; ++i) {
        const int level = gm->loadMap->*propTable()[static_cast<size_t>(i)].unlockLevel;
        ProInitialize(level, i);
        // A prop the template offers before its unlock level (the hammer,
        // whose level never comes) shows its count all the same.
        const engine::Button* control = buttonControl(i);
        if (gm->LeveL < level && control && control->interactable) changeProNum(i);
    }
}

void MyMenu::ProInitialize(int level, int i) {
    GameManager& gm = *game();
    if (gm.LeveL < level) return;
    // The prop's own level gives three of it, once.
    const bool ownLevel = gm.LeveL == level;
    if (ownLevel && gm.proIndex < i + 1) {
        changePropStock(gm, i, 3);
        ++gm.proIndex;
        engine::PlayerPrefs::instance().setInt("proIndex", gm.proIndex);
        if (engine::Button* control = buttonControl(i)) control->interactable = true;
    }
    changeProNum(i);
    setShown(locks_[static_cast<size_t>(i)].get(), false);
    if (!ownLevel) return;
    // Its guide waits for the player; it is what lets the level be played.
    gm.isShort = false;
    startGuide(i);
}

void MyMenu::changeProNum(int i) {
    const GameManager* gm = game();
    Object* b = button(i);
    if (!gm || !b) return;
    setShown(childOf(b, kUnlockBadgeChild), false);
    const int stock = propStock(*gm, i);
    setShown(childOf(b, kCountChild), stock > 0);
    setShown(childOf(b, kEmptyBadgeChild), stock <= 0);
    if (engine::Text* count = countText(i); count && stock > 0) count->setText(std::to_string(stock));
}

void MyMenu::showCount(int i) {
    const GameManager* gm = game();
    Object* b = button(i);
    if (!gm || !b) return;
    setShown(childOf(b, kEmptyBadgeChild), false);
    setShown(childOf(b, kCountChild), true);
    if (engine::Text* count = countText(i)) count->setText(std::to_string(propStock(*gm, i)));
}

std::string MyMenu::stockLabel(int i) const {
    Object* b = button(i);
    Object* count = childOf(b, kCountChild);
    if (count && count->activeSelf()) return countText(i) ? countText(i)->text() : "";
    Object* empty = childOf(b, kEmptyBadgeChild);
    return empty && empty->activeSelf() ? "empty" : "";
}

// --- choosing ---

void MyMenu::pickProp(int n) {
    if (n < 1 || n > kPropCount) return;
    // The keys reach the bar under a popup too; a tap cannot.
    if (aScreenIsUp()) return;
    clickProp(n - 1);
}

void MyMenu::clickProp(int i) {
    GameManager* gm = game();
    if (!gm) return;
    playKey();
    // The burst counters of the bomb and rainbow effects start again.
    if (i == 0) gm->boomIndex = 0;
    if (i == 1) gm->caiqiuIndex = gm->caiqiuBallcount = 0;
    // A ball in flight, a burst, a hammer strike, the win run or the level's
    // intro: nothing is chosen and nothing taken back.
    if (!gm->isPro || !ready_) return;
    if (isClickMenu && selected_ == i) {
        cancelSelection();
        return;
    }
    if (aScreenIsUp()) return;
    const bool freeBomb = i == 0 && powerFull();
    if (propStock(*gm, i) <= 0 && !freeBomb) {
        gm->openProInfoindex = i + 1;
        if (SUIManager::Instance) SUIManager::Instance->OpenUI(EUITYPE::UIShoppingProType);
        return;
    }
    if (isClickMenu) cancelSelection();  // only the keys can reach another prop past the Mask
    select(i);
}

void MyMenu::select(int i) {
    const PropDef& prop = propTable()[static_cast<size_t>(i)];
    if (i == 0) {
        showPow2 = false;
        setShown(glow_.get(), false);
    }
    const bool taken = i == kHammerProp ? armHammer() : loadPropBall(prop.ballKind);
    if (!taken) {
        if (i == 0) showPow2 = true;
        return;
    }
    setShown(mask_.get(), true);
    Object* b = button(i);
    setImageEnabled(childOf(b, kSelectedChild), true);
    if (b) b->transform().setAsLastSibling();
    isClickMenu = true;
    isBoom = i == 0;
    selected_ = i;
}

void MyMenu::cancelSelection() {
    if (!isClickMenu) return;
    cancelProp();  // the launcher side; it tells the bar back (cancelLook)
    cancelLook();  // in case the shot code had nothing to take back
}

// The bar's side of taking a prop back: nothing is spent.
void MyMenu::cancelLook() {
    if (!isClickMenu) return;
    const int i = selected_;
    restoreButtonLook();
    if (i == kHammerProp) changeProNum(i);
    if (i == 0) showPow2 = true;
    isClickMenu = false;
    isBoom = false;
    selected_ = -1;
}

// The chosen button goes back to its place under the Mask, which hides.
void MyMenu::restoreButtonLook() {
    setShown(mask_.get(), false);
    Object* b = button(selected_);
    if (!b) return;
    setImageEnabled(childOf(b, kSelectedChild), false);
    b->transform().setSiblingIndex(selected_);
}

void MyMenu::changeChild() {
    GameManager* gm = game();
    if (!isClickMenu || !gm || !gm->loadMap) return;
    const int i = selected_;
    restoreButtonLook();
    // On a prop's own level using it costs nothing.
    const bool unlockLevel = gm->LeveL == gm->loadMap->*propTable()[static_cast<size_t>(i)].unlockLevel;
    if (!unlockLevel) {
        if (i == 0 && powerFull()) {
            if (boomPw) engine::doFillAmount(*boomPw, 0, 0.1f).setEase(engine::Ease::Linear);
        } else {
            changePropStock(*gm, i, -1);
        }
        changeProNum(i);
        if (i == 0) showPow2 = true;
    }
    isClickMenu = false;
    isBoom = false;
    selected_ = -1;
}

// --- the bomb's power ---

float MyMenu::power() const { return boomPw ? boomPw->fillAmount() : 0.f; }

void MyMenu::showPowerReady(bool full) {
    Object* bomb = button(0);
    if (full) {
        setShown(childOf(bomb, kCountChild), false);
        setShown(childOf(bomb, kEmptyBadgeChild), false);
    } else if (game() && propStock(*game(), 0) > 0) {
        setShown(childOf(bomb, kCountChild), true);
    }
}

// A full ring pulses for as long as it stays full and the bomb is not chosen.
void MyMenu::update() {
    // The number keys pick the props in the bar's order.
    const engine::Input& input = object().scene().input();
    static const std::array<std::string, kPropCount> digits = {"1", "2", "3", "4", "5"};
    static const std::array<std::string, kPropCount> keypad = {"keypad_1", "keypad_2", "keypad_3", "keypad_4", "keypad_5"};
    for (int n = 1; n <= kPropCount; ++n)
        if (input.keyDown(digits[static_cast<size_t>(n - 1)]) || input.keyDown(keypad[static_cast<size_t>(n - 1)]))
            pickProp(n);
    static const std::string kPulse = "pulseGlow";  // asked every frame: made once
    if (showPow2 && powerFull()) {
        showPow2 = false;
        startRoutine(kPulse, pulseGlow());
    } else if (!powerFull() && isRoutineRunning(kPulse)) {
        // The ring was spent in the middle of a pulse.
        stopRoutine(kPulse);
        if (auto* glow = glow_ ? glow_->getComponent<engine::Image>() : nullptr) engine::tweensOf(object()).killAll(*glow);
        setShown(glow_.get(), false);
    }
}

engine::Routine MyMenu::pulseGlow() {
    auto* glow = glow_ ? glow_->getComponent<engine::Image>() : nullptr;
    if (!glow) co_return;
    glow_->setActive(true);
    glow->setAlpha(0);
    co_await engine::finished(engine::doFade(*glow, 1, 1).setEase(engine::Ease::Linear));
    co_await engine::finished(engine::doFade(*glow, 0, 1).setEase(engine::Ease::Linear));
    if (!isClickMenu) showPow2 = true;
}

// --- the cash button ---

void MyMenu::clickZfBtn() {
    if (GameManager* gm = game()) QSDKManager::Track513Commit("use_cash", std::to_string(gm->LeveL));
    playKey();
    if (SUIManager::Instance) SUIManager::Instance->OpenUI(EUITYPE::CatOut);
}

}  // namespace hexpop
