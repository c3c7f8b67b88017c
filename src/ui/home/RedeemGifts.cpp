/*
 * Wires the page's buttons to their handlers on awake, then fills one shared detail panel for
 * whichever good is pressed. Each press reads that good's collected and required amounts from the
 * ledger GameManager holds, so the panel shows the figures as they stood at the press. Entering
 * and leaving the page clear and set GameManager's isShort, so the two must stay paired. The
 * exchange button leaves the ledger untouched.
 */
#include "ui/home/RedeemGifts.h"

#include "game/Exchange.h"
#include "game/GameManager.h"
#include "locale/NumberFormat.h"
#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/SUIManager.h"
#include "ui/ScreenButtons.h"
#include "ui/home/FadingTip.h"

namespace hexpop {

void RedeemGifts::awake() {
    engine::Object& root = object();
    // i is captured by value, so each handler keeps its own index once the loop is over.
    for (int i = 0; i < Exchange::kGifts; ++i) onClick(root, "goods/" + std::to_string(i), [this, i] { clickObj(i); });
    onClick(root, "tips/panel/close", [this] { closeTips(); });
    onClick(root, "tips/panel/exchange", [this] { clickExchange(); });
    onClick(root, "tipsMask", [this] { closeTipsMask(); });
    onClick(root, "back", [this] { clickBack(); });
}

void RedeemGifts::OnEnter() {
    QSDKManager::Track513Commit("c_redeemgifts");
    if (GameManager::Instance) GameManager::Instance->isShort = false;
    // Yoyo reverses every second pass: one full turn in 3 s, the same turn back in the next 3 s,
    // without end.
    if (roundObj)
        engine::doRotate(roundObj, 360, kRoundSeconds, engine::RotateMode::Beyond360)
            .setEase(engine::Ease::Linear)
            .setLoops(-1, engine::LoopType::Yoyo);
    SUIBase::OnEnter();
}

void RedeemGifts::OnExit() {
    if (GameManager::Instance) GameManager::Instance->isShort = true;
    _handleAble = false;
}

void RedeemGifts::clickObj(int i) {
    buttonSound();
    if (i < 0 || i >= Exchange::kGifts) return;
    if (tips) tips->setActive(true);
    QSDKManager::Track513Commit("c_redeemgifts");
    // Without a GameManager or a ledger the panel still opens and shows 0 of 0.
    const Exchange* ledger = GameManager::Instance ? GameManager::Instance->exChange : nullptr;
    const size_t g = static_cast<size_t>(i);
    if (icon && g < my_sprite.size()) {
        icon->setSprite(my_sprite[g]);
        icon->setNativeSize();
    }
    const float collected = ledger ? ledger->currentObjNumber[g] : 0.f;
    const int required = ledger && g < ledger->maxObjNumber.size() ? ledger->maxObjNumber[g] : 0;
    // A target of 0 gives an empty bar instead of a division by zero; 15 collected of 60 fills
    // 0.25.
    if (jdt) jdt->setFillAmount(required > 0 ? collected / static_cast<float>(required) : 0.f);
    QSDKManager::Track513Commit("c_redeemgifts", std::to_string(i), "1");
    // Goods count from 0 but their name keys from 1: good 0 takes key 1, good 11 key 12.
    if (title) title->setText(Localization::GetValue(kGoodsNames.key(i + 1)));
    if (currentNumber) currentNumber->setText(plainNumber(collected) + "/" + std::to_string(required));
    if (textChange) textChange->setText(textWith("实物兑换界面-兑换弹窗4", std::to_string(required)));
}

void RedeemGifts::closeTips() {
    buttonSound();
    if (tips) tips->setActive(false);
    QSDKManager::Track513Commit("c_specific", "1");
}

void RedeemGifts::clickExchange() {
    buttonSound();
    QSDKManager::Track513Commit("c_specific", "0");
    if (tipsMask) showFadingTip(*this, *tipsMask);
}

void RedeemGifts::closeTipsMask() {
    buttonSound();
    if (tipsMask) hideFadingTip(*this, *tipsMask);
}

void RedeemGifts::clickBack() {
    buttonSound();
    SUIManager::Instance->CloseUI(EUITYPE::RedeemGifts);
}

}  // namespace hexpop
