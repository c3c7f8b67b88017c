#pragma once
// A second pause overlay: while it is up the win screen's stars show their
// flying look and shooting waits (not on the tutorial level).
#include "ui/SUIBase.h"

namespace hexpop {

class Suspended : public SUIBase {
public:
    void OnEnter() override;
    void OnExit() override;
    void clickClo();

protected:
    void resolve() override;

private:
    void showWinStarsFlying(bool flying);
};

}  // namespace hexpop
