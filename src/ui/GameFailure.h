#pragma once
// The level is lost: play it again or go home, each behind an interstitial.
//
// Template contract: 0 dimming background; 1 panel: 0 level label, 1 retry
// button, 2 home button, 3 title.
#include "ui/SUIBase.h"
#include "ui/ScreenKit.h"

namespace hexpop {

class GameFailure : public SUIBase {
public:
    void OnEnter() override;
    void OnExit() override;
    void clickAgain();
    void tryAgain();
    // The level again without the interstitial and without the clean-up.
    void clo();
    void clickHome();
    void adHome();

protected:
    void resolve() override;

private:
    engine::Object* bg_ = nullptr;
    engine::Object* panel_ = nullptr;
    engine::Object* levelLabel_ = nullptr;
    engine::Object* retryBtn_ = nullptr;
    engine::Object* homeBtn_ = nullptr;
    screen::Once left_;  // retry or home, once
};

}  // namespace hexpop
