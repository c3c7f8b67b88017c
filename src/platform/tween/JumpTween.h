#pragma once
// Moves an object to an end point in `jumps` arcs, each rising `power` above
// the straight line between start and end.
#include "platform/tween/TransformAccessors.h"
#include "platform/tween/Tween.h"

namespace engine {

class JumpTween final : public Tween {
public:
    JumpTween(Object& object, Space space, Vec3 end, float power, int jumps, float duration);

private:
    void begin() override;
    bool steady() const override { return false; }
    void apply(int pass, float eased) override;

    PositionAccessor position_;
    Vec3 start_{};
    Vec3 end_;
    float power_;
    int jumps_;
};

}  // namespace engine
