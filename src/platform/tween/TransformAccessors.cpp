#include "platform/tween/TransformAccessors.h"

#include <cmath>

#include "platform/core/Object.h"

namespace engine {
namespace {
float& component(Vec3& v, Axis axis) { return axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z; }
}  // namespace

Vec3 PositionAccessor::get() const {
    const Transform& t = object->transform();
    return space == Space::World ? t.position() : t.localPosition();
}

void PositionAccessor::set(Vec3 v) const {
    Transform& t = object->transform();
    if (space == Space::World) t.setPosition(v);
    else t.setLocalPosition(v);
}

float PositionAxisAccessor::get() const {
    Vec3 p = PositionAccessor{object, space}.get();
    return component(p, axis);
}

void PositionAxisAccessor::set(float v) const {
    Transform& t = object->transform();
    const Transform* parent = t.parent();
    if (space == Space::Local || !parent) {
        Vec3 p = t.localPosition();
        component(p, axis) = v;
        t.setLocalPosition(p);
        return;
    }
    // Move by the change in the parent's space rather than writing the whole
    // world position back: a round trip through the parent would nudge the
    // other two coordinates by a rounding step every frame.
    const Vec3 from = t.position();
    Vec3 to = from;
    component(to, axis) = v;
    t.setLocalPosition(t.localPosition() + (parent->inverseTransformPoint(to) - parent->inverseTransformPoint(from)));
}

Vec3 ScaleAccessor::get() const { return object->transform().localScale(); }
void ScaleAccessor::set(Vec3 v) const { object->transform().setLocalScale(v); }

float RotationAccessor::get() const {
    const Transform& t = object->transform();
    return space == Space::World ? t.rotationZ() : t.localRotationZ();
}

void RotationAccessor::set(float v) const {
    Transform& t = object->transform();
    if (space == Space::World) t.setRotationZ(v);
    else t.setLocalRotationZ(v);
}

void RotationAccessor::resolveEnd(float start, float& end) const {
    if (mode != RotateMode::Shortest) return;
    if (end - start <= 180 && end - start > -180) return;  // already the short way
    float turn = std::fmod(end - start, 360.f);  // (-360, 360)
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    end = start + turn;
}

}  // namespace engine
