#pragma once
// Moves an object along a Catmull-Rom curve that starts where the object is
// when the tween starts and passes through the given points.
#include <vector>

#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/TransformAccessors.h"
#include "platform/tween/Tween.h"

namespace engine {

class PathTween final : public Tween {
public:
    PathTween(Object& object, Space space, std::vector<Vec3> points, float duration, int samplesPerSegment);

private:
    void begin() override;
    bool steady() const override { return false; }
    void apply(int pass, float eased) override;

    PositionAccessor position_;
    std::vector<Vec3> points_;  // handed to path_ at the start
    int samples_;
    CatmullRomPath path_;
};

}  // namespace engine
