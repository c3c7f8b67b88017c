#pragma once
// The laser beam's look: each frame the beam reaches along its forward axis
// (the object's right, +x turned by its rotation) to the first collider, with
// the impact effect there; with nothing in the way it runs 500 units.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine { class Object; }

namespace hexpop {

class XLine : public engine::Component {
public:
    static constexpr float kOpenLength = 500;

    // The beam body: its local y scale is set to the beam's length, so its
    // drawing should run from its origin along local +y (turned to the beam's +x).
    engine::Ref<engine::Object> Line;
    engine::Ref<engine::Object> FXef;  // impact effect

    void update() override;
};

}  // namespace hexpop
