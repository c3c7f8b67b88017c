#pragma once
// Accessors for the transform values tweens animate (see PropertyTween.h).
// They hold the object by pointer: the tween only calls them while the
// object lives.
#include "platform/core/Math.h"

namespace engine {

class Object;

enum class Space { World, Local };
enum class Axis { X, Y, Z };

// How a rotation tween reaches its end angle.
enum class RotateMode {
    Shortest,  // the short way round: from 350 to 10 turns +20 degrees, ending on 10
    Beyond360, // the angles as given: 0 to -360 is a full turn
};

struct PositionAccessor {
    Object* object;
    Space space;
    Vec3 get() const;
    void set(Vec3 v) const;
};

// One coordinate of the position; the other two stay as they are at each
// step, so a tween of x and a tween of y can run on one object at once.
struct PositionAxisAccessor {
    Object* object;
    Space space;
    Axis axis;
    float get() const;
    void set(float v) const;
};

struct ScaleAccessor {  // local scale
    Object* object;
    Vec3 get() const;
    void set(Vec3 v) const;
};

struct RotationAccessor {  // degrees about z
    Object* object;
    Space space;
    RotateMode mode;
    float get() const;
    void set(float v) const;
    void resolveEnd(float start, float& end) const;
};

}  // namespace engine
