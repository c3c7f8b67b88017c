#pragma once
// Fades and locks a whole subtree: alpha multiplies into everything drawn
// below it (and into nested groups); interactable false stops the buttons
// below from clicking; blocksRaycasts false lets presses fall through.
#include "platform/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
