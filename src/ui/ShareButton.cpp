/*
 * Reacts to the share service's notices on behalf of a screen. The owner calls bind() once, then
 * listen() and stopListening() around each showing; between those two, notices arrive in
 * OnShareCallback, which updates the button, starts its breathing or launches the icon flight as a
 * routine on the owner. The flight, its restart and its cancelling all go through
 * putDollarsHome(), so the icons begin and end in one known state.
 */
#include "ui/ShareButton.h"

#include <string>

#include "locale/Currency.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/TweenAwait.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "sdk/facade/QSDKManager.h"
#include "sdk/share/QebShare.h"

namespace hexpop {

using engine::Object;

namespace {
constexpr const char* kFlight = "share dollars";
// From the share button, and after a reward of this type, the second step.
constexpr int kFromButton = 1, kAfterReward = 2;
constexpr int kRewardGoesOn = 3;
}  // namespace

void ShareButton::bind(engine::Component& screen, engine::Ref<engine::Button> button,
                       engine::Ref<engine::Object> dollars) {
    screen_ = &screen;
    button_ = std::move(button);
    dollars_ = std::move(dollars);
    // The places are read here, before any flight has moved an icon. The list runs parallel to the
    // container's children, so entry 2 belongs to the third icon.
    oneDollar.clear();
    if (dollars_)
        for (const auto& icon : dollars_->children()) oneDollar.push_back(icon->transform().localPosition());
    // The press is recorded and the breathing stopped before sharing is entered, so the button is
    // already at rest when the share step takes over.
    if (button_) button_->onClick.addListener([this] {
            clickBtnShare();
            QebShare::EnterShare(kFromButton);
        });
}

ShareButton::~ShareButton() { QebShare::RemoveListener(notices()); }

// Builds a new listener on each call. Functions cannot be compared, so the `this` passed as owner
// is what lets a freshly built one stand for the one added earlier; adding and removing must both
// go through here.
ShareAction ShareButton::notices() {
    return ShareAction(this, [this](ShareType type, int rewardType, double rewardVal, int animType, bool open,
                                    bool cross, double balance) {
        OnShareCallback(type, rewardType, rewardVal, animType, open, cross, balance);
    });
}

void ShareButton::listen() {
    // The listener goes in before the state is asked for, so that an answer given during
    // CheckShare() is not missed.
    QebShare::AddListener(notices());
    QebShare::CheckShare();
    breathingBtnShare();
}

void ShareButton::stopListening() {
    // The order matters: with the listener gone no notice can start a new flight, and with the
    // routine stopped nothing launches another icon after they have been put home.
    QebShare::RemoveListener(notices());
    if (screen_ && screen_->isRoutineRunning(kFlight)) screen_->stopRoutine(kFlight);
    putDollarsHome();
}

void ShareButton::breathingBtnShare() {
    // Only the key's presence counts, not its value, so the "1" written on a press ends the
    // breathing for later launches too.
    if (!button_ || engine::PlayerPrefs::instance().hasKey(kBreathingKey)) return;
    engine::doScale(*button_, 0.8f, 1.f).setEase(engine::Ease::InQuad).setLoops(-1, engine::LoopType::Yoyo).setUpdate(true);
}

void ShareButton::clickBtnShare() {
    QSDKManager::Track513Commit("c_share_icon");
    engine::PlayerPrefs::instance().setString(kBreathingKey, "1");
    if (!button_) return;
    // The breathing loops for ever and may be cut at any size, say 0.9, so the scale is set back
    // to 1 by hand.
    engine::killTweens(*button_);
    button_->object().transform().setLocalScale({1, 1, 1});
}

void ShareButton::OnShareCallback(ShareType shareType, int rewardType, double, int animType, bool fissionSwitchOpen,
                                  bool, double withdrawBalance) {
    switch (shareType) {
        case ShareType::StateChage: {
            engine::Log::info(std::string("裂变开关:") + (fissionSwitchOpen ? "True" : "False"));
            if (!button_) return;
            Object& button = button_->object();
            button.setActive(fissionSwitchOpen);
            if (fissionSwitchOpen) QSDKManager::Track513Commit("s_share_icon");
            // The label is written even when the button has just been hidden, so it is up to date
            // when a later notice shows it. A button without children, or whose first child has no
            // Text, just keeps its look.
            if (button.childCount() > 0)
                if (auto* label = button.child(0).getComponent<engine::Text>()) {
                    const Currency& c = currentCurrency();
                    label->setText(c.symbol + std::to_string(c.changeGoldToDollarLong(static_cast<float>(withdrawBalance))));
                }
            break;
        }
        case ShareType::IconAnim:
            if (animType == 1) breathingBtnShare();
            break;
        case ShareType::RewardAnim:
            if (screen_) {
                // A reward arriving during a flight starts it over from the icons' places.
                screen_->stopRoutine(kFlight);
                screen_->startRoutine(kFlight, shareFlyDollarAll());
            }
            // This stands outside the test for the owner and does not wait for the flight: the
            // second step is entered while the icons are still on their way.
            if (rewardType == kRewardGoesOn) QebShare::EnterShare(kAfterReward);
            break;
    }
}

engine::Routine ShareButton::shareFlyDollarAll() {
    putDollarsHome();
    if (!dollars_ || !button_) co_return;
    Object& group = *dollars_;
    group.setActive(true);
    for (const auto& icon : group.children()) engine::doScale(*icon, 1.f, 0.2f).setEase(engine::Ease::OutBack);
    engine::TweenHandle lastMove;
    for (const auto& child : group.children()) {
        engine::Ref<Object> icon(child.get());
        co_await engine::wait(0.2);
        // The button or the icon may have been destroyed during the wait, so both are tested again
        // before use.
        if (!button_ || !icon) co_return;
        // The button's local position is used as the icon's target without conversion, so the
        // icons' container and the button's parent need matching coordinates.
        lastMove = engine::doLocalMove(*icon, button_->object().transform().localPosition(), 0.5f)
                       .setEase(engine::Ease::InBack)
                       .onComplete([this, icon] {
                           pulse();
                           if (icon) icon->transform().setLocalScale({0, 0, 1});
                       });
    }
    // The icons go home once the last one has landed (half a second on).
    co_await engine::finished(lastMove);
    putDollarsHome();
}

// The button swells a little as a dollar lands in it.
void ShareButton::pulse() {
    if (!button_) return;
    // The callback captures this copy and not `this`, so the shrinking half does not depend on the
    // ShareButton still existing.
    engine::Ref<engine::Button> button = button_;
    engine::doScale(*button, 1.2f, 0.2f).setEase(engine::Ease::Linear).onComplete([button] {
        if (button) engine::doScale(*button, 1.f, 0.2f).setEase(engine::Ease::Linear);
    });
}

// Every icon back at its place, unseen, and the container hidden.
void ShareButton::putDollarsHome() {
    if (!dollars_) return;
    const auto& icons = dollars_->children();
    for (size_t i = 0; i < icons.size(); ++i) {
        // A tween left running would move the icon away again after the reset, so it is killed
        // first.
        engine::killTweens(*icons[i]);
        // An icon added after bind() has no recorded place and stays where it is.
        if (i < oneDollar.size()) icons[i]->transform().setLocalPosition(oneDollar[i]);
        icons[i]->transform().setLocalScale({0, 0, 1});
    }
    dollars_->setActive(false);
}

}  // namespace hexpop
