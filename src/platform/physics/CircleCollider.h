#pragma once
// A circle collider. Its world radius is `radius` times the larger of the
// object's lossy x and y scales, so a circle stays a circle under any scale.
#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"

namespace engine {

class CircleCollider final : public Collider {
public:
    float radius = 0.5f;

    CircleCollider() : Collider(Kind::Circle) {}

    RoundedBox worldShape(Vec2 centre, Vec2 lossyScale) const override {
        const float scale = std::max(std::fabs(lossyScale.x), std::fabs(lossyScale.y));
        return {centre, {0, 0}, std::max(radius, 0.f) * scale};
    }
};

}  // namespace engine
