#pragma once
// The collection pieces the home screen shows: the dice and gems the player
// can collect. A tap on its close button or on the shade around the panel
// closes it.
//
// Template contract: 0 shade, 1 panel (1/0 title, 1/1 pieces, 1/2 close button).
#include "ui/SUIBase.h"

namespace hexpop {

class Debris : public SUIBase {
protected:
    void resolve() override;
};

}  // namespace hexpop
