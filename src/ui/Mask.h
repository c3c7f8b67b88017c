#pragma once
// A full-screen pause with a real-time countdown; at zero an interstitial
// plays and the screen closes. The only screen that stops game time.
//
// Template contract: 0 dimming background, 1 countdown label; a CanvasGroup
// on the screen.
#include "ui/SUIBase.h"

namespace engine { class CanvasGroup; }

namespace hexpop {

class Mask : public SUIBase {
public:
    int number = 3;                   // seconds to count down
    double targetTime = 0;            // real time of the next step
    bool affectedByTimeScale = true;  // the countdown runs

    void OnEnter() override;
    void OnExit() override;
    void update() override;
    void RunTime();
    void closMaskUI();

protected:
    void resolve() override;

private:
    engine::Object* tex_Time_ = nullptr;
    engine::CanvasGroup* group_ = nullptr;
};

}  // namespace hexpop
