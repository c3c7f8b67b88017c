#pragma once
// A circle collider. Its world radius is `radius` times the larger of the
// object's lossy x and y scales, so a circle stays a circle under any scale.
#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"

namespace engine {

class CircleCollider final : public Collider {
public:
    CircleCollider() : Collider(Kind::Circle) {}

    float radius() const { return radius_; }
    void setRadius(float radius) {
        if (radius == radius_) return;
        radius_ = radius;
        shapeChanged();
    }

    RoundedBox worldShape(Vec2 centre, Vec2 lossyScale) const override {
        const float scale = std::max(std::fabs(lossyScale.x), std::fabs(lossyScale.y));
        return {centre, {0, 0}, std::max(radius_, 0.f) * scale};
    }

private:
    float radius_ = 0.5f;
};

}  // namespace engine
