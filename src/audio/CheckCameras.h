#pragma once
// Fits the play camera's visible width to the 11-column board on every
// screen shape.
#include "platform/core/Component.h"

namespace hexpop {

class CheckCameras : public engine::Component {
public:
    float devHeight = 11.36f;
    float devWidth = 6.4f;

    void start() override;
    // The orthographic size for a camera of size `size` on a screen of aspect
    // width / height `aspect`.
    float fittedSize(float size, float aspect) const;
};

}  // namespace hexpop
