#include "platform/physics/RoundedBox.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

// Ray against an axis-aligned rectangle of half extents `h` centred at the
// origin; `o` is the ray's start relative to the centre and lies outside.
bool rayEntersRect(Vec2 o, Vec2 dir, Vec2 h, float maxDistance, RayEntry& out) {
    float enter = -INFINITY, exit = INFINITY;
    Vec2 normal;
    const float origin[2] = {o.x, o.y}, d[2] = {dir.x, dir.y}, half[2] = {h.x, h.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::fabs(d[axis]) < 1e-12f) {
            if (std::fabs(origin[axis]) > half[axis]) return false;  // parallel and beside the slab
            continue;
        }
        float t1 = (-half[axis] - origin[axis]) / d[axis];
        float t2 = (half[axis] - origin[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            float outward = d[axis] > 0 ? -1.f : 1.f;
            normal = axis == 0 ? Vec2{outward, 0} : Vec2{0, outward};
        }
        if (t2 < exit) exit = t2;
    }
    if (enter > exit || enter < 0 || !(enter <= maxDistance)) return false;
    out.distance = enter;
    out.normal = normal;
    return true;
}

}  // namespace

bool rayEntersRoundedBox(const RoundedBox& shape, float grow, Vec2 origin, Vec2 dir, float maxDistance,
                         RayEntry& out) {
    const Vec2 o = origin - shape.centre;
    const Vec2 h = shape.half;
    const float r = shape.radius + grow;
    bool found = false;
    auto keepNearest = [&](bool hit, const RayEntry& entry) {
        if (hit && (!found || entry.distance < out.distance)) {
            out = entry;
            found = true;
        }
    };
    RayEntry entry;
    if (r <= 0) {
        keepNearest(rayEntersRect(o, dir, h, maxDistance, entry), entry);
        return found;
    }
    // The rounded box is the union of a wide rectangle, a tall rectangle and
    // a circle at each corner; the ray enters it where it enters the first.
    keepNearest(rayEntersRect(o, dir, {h.x + r, h.y}, maxDistance, entry), entry);
    keepNearest(rayEntersRect(o, dir, {h.x, h.y + r}, maxDistance, entry), entry);
    for (Vec2 corner : {Vec2{h.x, h.y}, Vec2{-h.x, h.y}, Vec2{h.x, -h.y}, Vec2{-h.x, -h.y}})
        keepNearest(rayEntersCircle(o - corner, dir, r, maxDistance, entry), entry);
    return found;
}

bool segmentEnters(const RoundedBox& shape, Vec2 from, Vec2 to) {
    const Vec2 delta = to - from;
    const float length = delta.magnitude();
    if (length <= 0) return containsStrictly(shape, from, 0);
    RayEntry entry;
    return castAgainst(shape, 0, from, delta / length, length, entry) != CastOutcome::Miss;
}

}  // namespace engine
