#pragma once
// The rules page: one picture when the reward economy is on, another when it
// is off.
//
// Template contract: 0 the picture (Image), 1 close button.
#include <string>

#include "ui/SUIBase.h"

namespace hexpop {

class Rules : public SUIBase {
public:
    std::string rule1 = "panel", rule2 = "panel_dark";

    void OnEnter() override;
    void OnExit() override;
    void onDestroy() override;
    void checkFunOpen();

protected:
    void resolve() override;

private:
    engine::Object* ImgObj_ = nullptr;
};

}  // namespace hexpop
