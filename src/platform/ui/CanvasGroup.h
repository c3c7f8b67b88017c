#pragma once
// Fades and locks a whole subtree: alpha multiplies into everything drawn
// below it (and into nested groups); interactable false stops the buttons
// below from clicking; blocksRaycasts false lets presses fall through.
#include "platform/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { setDrawn(alpha_, alpha); }
    bool interactable = true;
    bool blocksRaycasts = true;

private:
    float alpha_ = 1;
};

}  // namespace engine
