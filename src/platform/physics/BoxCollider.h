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
    BoxCollider() : Collider(Kind::Box) {}

    Vec2 size() const { return size_; }
    void setSize(Vec2 size) {
        if (size == size_) return;
        size_ = size;
        shapeChanged();
    }

    RoundedBox worldShape(Vec2 centre, Vec2 lossyScale) const override {
        return {centre, {std::fabs(size_.x * lossyScale.x) * 0.5f, std::fabs(size_.y * lossyScale.y) * 0.5f}, 0};
    }

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
