#pragma once
// The pause screen of a level (the top bar's pause button, or Esc in a
// window): music, sound and vibration toggles, close, restart and home
// behind their interstitials, and a mail to support. Shooting waits while it
// is up.
//
// Template contract: 0 dimming background; 1 panel: 0 sound toggle,
// 1 vibration toggle, 2 restart button, 3 home button, 4 close button,
// 5 contact button, 6 music toggle. A toggle's Image shows its look.
#include <string>

#include "ui/SUIBase.h"
#include "ui/ScreenKit.h"

namespace hexpop {

class UISetting : public SUIBase {
public:
    // The "on" and "off" looks of each toggle.
    std::string audios1 = "toggle_on", audios2 = "toggle_off";
    std::string mute1 = "toggle_on", mute2 = "toggle_off";
    std::string Vibration1 = "toggle_on", Vibration2 = "toggle_off";
    // Where the contact button writes to.
    std::string supportEmail = "support@hexpop.game";

    void OnEnter() override;
    void OnExit() override;
    void ImageInfo();
    void clickClo();
    void clickAudios();
    void clickMute();
    void clickVibration();
    void clickRest();
    void Restart();
    void clickHome();
    void adHome();
    void clickContacts();

protected:
    void resolve() override;

private:
    engine::Object* bg_ = nullptr;
    engine::Object* panel_ = nullptr;
    engine::Object* soundToggle_ = nullptr;
    engine::Object* vibrationToggle_ = nullptr;
    engine::Object* restartBtn_ = nullptr;
    engine::Object* homeBtn_ = nullptr;
    engine::Object* closeBtn_ = nullptr;
    engine::Object* contactBtn_ = nullptr;
    engine::Object* musicToggle_ = nullptr;
    screen::Once leaving_;  // close, restart or home: the screen is left once
    bool wasShort_ = false;  // the player could shoot when the screen opened
};

// Esc in a window opens the pause screen during a level and closes it
// again; the scene carries it on the screen manager's object.
class PauseKey : public engine::Component {
public:
    void update() override;
};

}  // namespace hexpop
