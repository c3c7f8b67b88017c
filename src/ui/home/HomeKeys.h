#pragma once
// Enter or Space on the home screen presses its start button, while the home
// tab shows and nothing is open over it (the rules, a popup): the level is
// reached from the keyboard as well.
#include "platform/core/Component.h"

namespace engine { class Scene; }

namespace hexpop {

class HomeKeys : public engine::Component {
public:
    void update() override;
};

// Adds an object carrying HomeKeys to the scene (once).
void installHomeKeys(engine::Scene& scene);

}  // namespace hexpop
