#pragma once
// A thank-you popup: pops in, and closes on its button.
//
// Template contract: 0 dimming background; 1 panel (child 0 its close button).
#include "ui/SUIBase.h"

namespace hexpop {

class UIThank : public SUIBase {
public:
    void OnEnter() override;
    void OnExit() override;
    void clickClo();

protected:
    void resolve() override;

private:
    engine::Object* bg_ = nullptr;
    engine::Object* panel_ = nullptr;
};

}  // namespace hexpop
