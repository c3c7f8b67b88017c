/*
 * Asks for a star rating and branches on the answer. OnEnter() hides whatever belongs to an answer
 * and starts a timer for the close button; ChoseStar() then locks the stars and reveals either the
 * rate button or the feedback button with its text. The timer runs under one routine name,
 * "timers", so a later start can replace the first. A banner of the DollarDouble screen is hidden
 * for the time the prompt is up.
 */
#include "ui/UIFiveStar.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/SUIManager.h"
#include "ui/ScreenKit.h"

namespace hexpop {

using engine::Object;

void UIFiveStar::resolve() {
    img_world_ = need({1, 0}, "picture");
    for (int k = 0; k < 3; ++k) locaText_[static_cast<size_t>(k)] = need({1, 1, k}, "text");
    for (int k = 0; k < 5; ++k) starTrans_[static_cast<size_t>(k)] = need({1, 2, k}, "star button");
    btn_EU_ = need({1, 3}, "rate button");
    btn_FeedBack_ = need({1, 4}, "feedback button");
    closeButton_ = need({1, 5}, "close button");
    sz_ = need({1, 6}, "hint");
}

void UIFiveStar::OnEnter() {
    for (int k = 0; k < 5; ++k) screen::onClick(starTrans_[static_cast<size_t>(k)], [this, k] { ChoseStar(k); });
    screen::onClick(btn_EU_, [this] { Btn_Evaluate(); });
    screen::onClick(btn_FeedBack_, [this] { Btn_Contact(); });
    screen::onClick(closeButton_, [this] { Btn_Close(); });
    // The banner of the dollar doubling below gives way to the prompt.
    if (Object* doubling = object().scene().find("SUIManager/UIRoot/MainRoot/DollarDouble"))
        dollarDoubleObj_ = engine::findChildAt(*doubling, {1, 0, 0});
    screen::show(dollarDoubleObj_, false);
    screen::show(closeButton_, false);
    screen::show(btn_EU_, false);
    screen::show(btn_FeedBack_, false);
    screen::show(locaText_[1], false);
    screen::show(locaText_[2], false);
    // The close button appears after five seconds, so a player who taps no star can still leave.
    startRoutine("timers", showCloseAfter(5));
    screen::breathe(sz_, 0.8f, 0.5f);
    SUIBase::OnEnter();
}

engine::Routine UIFiveStar::showCloseAfter(double seconds) {
    co_await engine::wait(seconds);
    screen::show(closeButton_, true);
}

void UIFiveStar::ClickSz() { screen::show(sz_, false); }

void UIFiveStar::ChoseStar(int index) {
    screen::show(sz_, false);
    screen::keySound();
    for (int k = 0; k < 5; ++k) {
        Object* star = starTrans_[static_cast<size_t>(k)];
        // Stars up to the tapped one get the chosen look: index 2 lights three. The five are
        // disabled together, so the first tap is final.
        if (k <= index) screen::setSprite(star, sp_chose);
        screen::setInteractable(star, false);
    }
    screen::show(locaText_[0], false);
    // The index counts from 0, so just the fifth star passes this test.
    if (index > 3) {
        // The first timer is replaced, which counts three seconds from the tap: a tap after 4
        // seconds brings the close button at 7 instead of 5. If it is already visible, it stays
        // so.
        stopRoutine("timers");
        startRoutine("timers", showCloseAfter(3));
        screen::show(locaText_[1], true);
        screen::show(btn_EU_, true);
    } else {
        screen::show(btn_FeedBack_, true);
        screen::show(locaText_[2], true);
        screen::show(closeButton_, true);
    }
    if (auto* picture = img_world_->getComponent<engine::Image>()) picture->setNativeSize();
}

void UIFiveStar::Btn_Evaluate() {
    screen::keySound();
    QSDKManager::Jump2GpMark();
}

void UIFiveStar::Btn_Contact() {
    screen::keySound();
    QSDKManager::Jump2Email("");
}

void UIFiveStar::Btn_Close() {
    screen::keySound();
    QSDKManager::Track513Commit("rate_close", "2");
    SUIManager::Instance->CloseUI(EUITYPE::UIFiveStar);
}

void UIFiveStar::OnExit() {
    // Gives back the banner that OnEnter() hid.
    screen::show(dollarDoubleObj_, true);
    _handleAble = false;
}

}  // namespace hexpop
