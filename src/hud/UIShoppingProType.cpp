/*
 * Runs the shop popup for one prop, picked by the game manager's 1-based openProInfoindex. awake
 * wires the buttons of all five panels, OnEnter shows the panel asked for and turns shooting off,
 * and OnExit puts shooting back as it was. Both ways of paying end in changePropStock and a
 * refresh of the props bar. Coins pay at once, while a video pays later through a static callback
 * that does not need the popup.
 */
#include "hud/UIShoppingProType.h"

#include <functional>
#include <initializer_list>

#include "audio/PAudiosManager.h"
#include "game/GameManager.h"
#include "hud/MyMenu.h"
#include "hud/PropTable.h"
#include "hud/UITopMenu.h"
#include "platform/core/ChildPath.h"
#include "platform/core/Object.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/SUIManager.h"

namespace hexpop {

using engine::Object;

namespace {

// The indexes belong to three levels: the popup's own children, then the window's, then a panel's.
// The panel of prop i is child 2 + i, so the hammer's is child 6.
constexpr int kShadeChild = 0, kWindowChild = 1, kFirstPanel = 2;
constexpr int kBalanceChild = 0, kCloseChild = 1, kRaysChild = 2;
constexpr int kItemChild = 0, kAdChild = 3, kBuyChild = 4, kPriceChild = 1;
// The value2 of the shop's events: how the panel was left.
constexpr const char* kByAdvert = "2";
constexpr const char* kByCoins = "0";
constexpr const char* kClosed = "1";

// The prop (0 … 4) whose panel the props bar asked for, or -1.
int askedProp() {
    const GameManager* gm = GameManager::Instance;
    const int index = gm ? gm->openProInfoindex : 0;
    // The request counts from 1 and the table from 0: 1 gives the bomb's row 0, 5 gives the
    // hammer's row 4, and 0 or 6 gives -1. Without a game manager the index is 0, so that also
    // ends as -1.
    return index >= 1 && index <= kPropCount ? index - 1 : -1;
}

void sendShopEvent(int prop, const char* how) {
    const GameManager* gm = GameManager::Instance;
    const char* event = propTable()[static_cast<size_t>(prop)].shopEvent;
    // The hammer's row has a null event, so nothing is sent when its panel is paid for or closed.
    if (gm && event) QSDKManager::Track513Commit(event, std::to_string(gm->LeveL), std::string(how));
}

void hook(Object& root, std::initializer_list<int> path, const char* what, std::function<void()> action) {
    if (auto* button = engine::componentAt<engine::Button>(root, path, what)) button->onClick.addListener(std::move(action));
}

// Writes the balance in this popup and in the top bar, because a purchase made here changes the
// number shown in both.
void showCoins(Object& root) {
    const GameManager* gm = GameManager::Instance;
    if (!gm) return;
    if (auto* balance = engine::componentAt<engine::Text>(root, {kWindowChild, kBalanceChild, 0}, "coin balance"))
        balance->setText(std::to_string(gm->goldNumber));
    if (gm->topMenuUi)
        if (auto* top = gm->topMenuUi->getComponent<UITopMenu>(); top && top->goldNumber)
            top->goldNumber->setText(std::to_string(gm->goldNumber));
}

}  // namespace

void UIShoppingProType::awake() {
    Object& root = object();
    hook(root, {kWindowChild, kBalanceChild}, "coin balance", [this] { clickGold(); });
    hook(root, {kWindowChild, kCloseChild}, "close button", [this] { clickClo(); });
    if (Object* rays = engine::childAt(root, {kWindowChild, kRaysChild}, "light rays")) light.push_back(rays);
    for (int prop = 0; prop < kPropCount; ++prop) {
        const int panel = kFirstPanel + prop;
        hook(root, {panel, kItemChild, 0}, "prop icon", [this] { lightRota(); });
        // The hammer's row has no advert, so its video button gets no handler.
        if (propTable()[static_cast<size_t>(prop)].advert)
            hook(root, {panel, kAdChild}, "video button", [this, prop] { clickAd(prop); });
        // The coin handler takes a prop counted from 1, unlike the video handler above, and
        // clickBuy subtracts the 1 again. Passing the plain loop index would sell the neighbouring
        // prop and refuse the bomb.
        hook(root, {panel, kBuyChild}, "coin button", [this, prop] { clickBuy(prop + 1); });
        if (auto* price = engine::componentAt<engine::Text>(root, {panel, kBuyChild, kPriceChild}, "price"))
            price->setText(std::to_string(kPropPackPrice));
        if (auto* pack = engine::componentAt<engine::Text>(root, {panel, kItemChild, 1}, "pack size"))
            pack->setText("\u00d7" + std::to_string(propTable()[static_cast<size_t>(prop)].packSize));
    }
}

void UIShoppingProType::OnEnter() {
    for (const auto& l : light)
        if (l)
            engine::doLocalRotate(*l, -360, 3, engine::RotateMode::Beyond360)
                .setEase(engine::Ease::Linear)
                .setLoops(-1, engine::LoopType::Incremental);
    GameManager* gm = GameManager::Instance;
    if (gm) {
        QSDKManager::Track513Commit("g_props", std::to_string(gm->LeveL));
        // Closing gives back what was allowed, not more (a hammer armed or a
        // guide still waiting keeps shooting off).
        shootingBefore_ = gm->isShort;
        gm->isShort = false;
    }
    Object& root = object();
    if (auto* shade = engine::componentAt<engine::Image>(root, {kShadeChild}, "shade")) {
        shade->setAlpha(0);
        engine::doFade(*shade, 1, 0.5f).setEase(engine::Ease::Linear);
    }
    growIn_ = true;
    showCoins(root);
    const int prop = askedProp();
    if (prop >= 0) {
        if (Object* panel = engine::childAt(root, {kFirstPanel + prop}, "prop panel")) panel->setActive(true);
        // The coin button shows faded while the coins do not pay for the pack (it does nothing then).
        if (auto* buy = engine::componentAt<engine::Image>(root, {kFirstPanel + prop, kBuyChild}, "coin button"))
            buy->setAlpha(gm && gm->goldNumber >= kPropPackPrice ? 1.f : 0.5f);
        if (const auto& advert = propTable()[static_cast<size_t>(prop)].advert) QSDKManager::OnUIShow(*advert);
    }
    SUIBase::OnEnter();
}

// The popup grows in once it stands on its layer (placing it there sets its scale).
void UIShoppingProType::OnResume() {
    SUIBase::OnResume();
    // OnEnter sets the flag and the first resume clears it, so a later resume of the same popup
    // does not play the growth again.
    if (!growIn_) return;
    growIn_ = false;
    transform().setLocalScale({0.6f, 0.6f, 1});
    engine::doScale(object(), {1, 1, 1}, 0.5f).setEase(engine::Ease::Linear);
}

void UIShoppingProType::OnExit() {
    if (GameManager* gm = GameManager::Instance) gm->isShort = shootingBefore_;
    SUIBase::OnExit();
}

void UIShoppingProType::clickAd(int i) {
    PAudiosManager::play(&PAudiosManager::key);
    // The bound leaves out the hammer, index 4: its advert is empty and must not be dereferenced,
    // and the reward list has just four entries, in the order of the table's rows.
    if (i >= 0 && i < kHammerProp) {
        static void (*const kRewards[])() = {addBoom, addCaiqiu, addLight, addLaser};
        QSDKManager::OnAdClick(*propTable()[static_cast<size_t>(i)].advert, kRewards[i]);
    }
    if (SUIManager::Instance) SUIManager::Instance->CloseUI(this);
}

void UIShoppingProType::rewardPack(int i) {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;  // the game is gone by the time the video paid
    sendShopEvent(i, kByAdvert);
    // The stock must rise before the bar is refreshed, since showCount is given the index and not
    // the new count.
    changePropStock(*gm, i, propTable()[static_cast<size_t>(i)].packSize);
    if (MyMenu* bar = MyMenu::find()) bar->showCount(i);
}

void UIShoppingProType::clickBuy(int i) {
    PAudiosManager::play(&PAudiosManager::key);
    GameManager* gm = GameManager::Instance;
    // Exactly 5000 coins are enough. With 4999 the tap plays its sound and does nothing more,
    // which matches the faded button set up in OnEnter.
    if (!gm || i < 1 || i > kPropCount || gm->goldNumber < kPropPackPrice) return;
    const int prop = i - 1;
    sendShopEvent(prop, kByCoins);
    changePropStock(*gm, prop, propTable()[static_cast<size_t>(prop)].packSize);
    if (MyMenu* bar = MyMenu::find()) bar->showCount(prop);
    gm->goldNumber -= kPropPackPrice;
    engine::PlayerPrefs::instance().setInt("goldNumber", gm->goldNumber);
    // Has to follow the deduction because it reads goldNumber afresh: from 12000 coins both
    // balances now show 7000.
    showCoins(object());
    PAudiosManager::play(&PAudiosManager::key);
    if (SUIManager::Instance) SUIManager::Instance->CloseUI(this);
}

void UIShoppingProType::clickClo() {
    PAudiosManager::play(&PAudiosManager::key);
    // The advert and coin buttons call CloseUI directly, so this is the one place that reports a
    // panel as closed.
    if (const int prop = askedProp(); prop >= 0) sendShopEvent(prop, kClosed);
    if (SUIManager::Instance) SUIManager::Instance->CloseUI(this);
}

void UIShoppingProType::clickGold() {
    PAudiosManager::play(&PAudiosManager::key);
    if (SUIManager::Instance) SUIManager::Instance->OpenUI(EUITYPE::Shopping);
}

int UIShoppingProType::shownPanel() const {
    // The test against childCount stops the search early on a template with fewer panels, and the
    // first active panel wins.
    for (int panel = kFirstPanel; panel < kFirstPanel + kPropCount && panel < object().childCount(); ++panel)
        if (object().child(panel).activeSelf()) return panel;
    return -1;
}

// The icon of the panel shown turns once round and back.
void UIShoppingProType::lightRota() {
    const int panel = shownPanel();
    if (panel < 0) return;
    Object* icon = engine::findChildAt(object(), {panel, kItemChild, 0});
    if (!icon) return;
    // The way back starts a second later, from the completion callback. The icon may be gone by
    // then, so it is held in a Ref and tested before the second turn.
    engine::Ref<Object> turning(icon);
    engine::doLocalRotate(*icon, 360, 1, engine::RotateMode::Beyond360).setEase(engine::Ease::Linear).onComplete([turning] {
        if (turning)
            engine::doLocalRotate(*turning, 0, 1, engine::RotateMode::Beyond360).setEase(engine::Ease::Linear);
    });
}

}  // namespace hexpop
