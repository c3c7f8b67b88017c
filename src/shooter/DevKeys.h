#pragma once
// Developer keys, for runs started with --dev: B, R, L and Z load a bomb,
// rainbow, lightning or laser ball into the first launcher slot; H arms the
// hammer. No stock is spent.
#include "platform/core/Component.h"

namespace engine { class Scene; }

namespace hexpop {

class DevKeys : public engine::Component {
public:
    void update() override;
};

// Adds an object carrying DevKeys to the scene (once).
void installDevKeys(engine::Scene& scene);

}  // namespace hexpop
