#pragma once
// The share button of the home screen and of the props bar, and what the
// share service's notices do to it: the state notice shows or hides it and
// writes the withdrawable balance (in local currency) on its label, the icon
// notice starts its breathing, the reward notice flies the dollar icons into
// it and, for a reward of type 3, takes the player on to sharing's second
// step. It breathes until it has been pressed once, ever ("breathingBtnShare").
//
// A press sends "c_share_icon", stills the button and enters sharing from the
// button (step 1). The screen listens while it is shown: listen() on entry,
// stopListening() on exit and when it is destroyed, so a screen that is not
// up neither changes nor enters anything.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "sdk/share/ShareTypes.h"

namespace engine {
class Button;
class Component;
class Object;
}  // namespace engine

namespace hexpop {

class ShareButton {
public:
    static constexpr const char* kBreathingKey = "breathingBtnShare";

    ShareButton() = default;
    ShareButton(const ShareButton&) = delete;
    ShareButton& operator=(const ShareButton&) = delete;
    // A screen destroyed while shown leaves no listener behind.
    ~ShareButton();

    // The screen that owns this (its routines run the flight); the button,
    // whose first child is its balance label; the container of the dollar
    // icons that fly into it (may be missing). Binds the press, once.
    void bind(engine::Component& screen, engine::Ref<engine::Button> button, engine::Ref<engine::Object> dollars);

    // The screen is shown: hear the share service (a notice it sent before
    // is replayed now), ask it for its state, and breathe.
    void listen();
    void stopListening();

    void breathingBtnShare();
    // What a press does before sharing is entered: the event, remembered for
    // good, the breathing stopped.
    void clickBtnShare();

    void OnShareCallback(ShareType shareType, int rewardType, double rewardVal, int animType, bool fissionSwitchOpen,
                         bool crossSwitchOpen, double withdrawBalance);

private:
    ShareAction notices();
    // The dollar icons fly in one after the other; each pulses the button.
    engine::Routine shareFlyDollarAll();
    void pulse();
    void putDollarsHome();

    engine::Component* screen_ = nullptr;  // the owner; this lives inside it
    engine::Ref<engine::Button> button_;
    engine::Ref<engine::Object> dollars_;
    // Where each icon waits between flights, taken from the template once,
    // so a flight cut short (the screen closed meanwhile) cannot move them.
    std::vector<engine::Vec3> oneDollar;
};

}  // namespace hexpop
