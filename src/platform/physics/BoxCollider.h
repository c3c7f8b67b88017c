#pragma once
// A box collider, axis-aligned in the world: `size` is scaled by the object's
// lossy scale and centred on `offset` (which does follow the object's
// rotation), but the box itself does not turn with the object. The game's
// walls and ceiling are upright, which is all this needs.
#include <cmath>

#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    Vec2 size{1, 1};

    BoxCollider() : Collider(Kind::Box) {}

    RoundedBox worldShape(Vec2 centre, Vec2 lossyScale) const override {
        return {centre, {std::fabs(size.x * lossyScale.x) * 0.5f, std::fabs(size.y * lossyScale.y) * 0.5f}, 0};
    }
};

}  // namespace engine
