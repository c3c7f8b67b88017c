#pragma once
// The one shape every collider becomes in the world: an axis-aligned box of
// half extents `half` whose outline is pushed out by `radius`, which rounds its
// corners. A circle is a rounded box of no size; a plain box has radius 0.
//
// Growing a rounded box by a circle or by another box (their Minkowski sum)
// gives a rounded box again. That is what keeps every query exact with a
// single ray routine: a circle of radius r swept along a ray hits a shape
// exactly where the ray's centre line enters the shape grown by r.
#include <cmath>

#include "platform/core/Math.h"

namespace engine {

struct RoundedBox {
    Vec2 centre;
    Vec2 half;         // half extents of the inner box, never negative
    float radius = 0;  // never negative

    bool isCircle() const { return half.x == 0 && half.y == 0; }
};

// Where a ray enters a shape: the distance along the (unit) direction and the
// shape's outward normal there.
struct RayEntry {
    float distance = 0;
    Vec2 normal;
};

// How far `p` lies outside the inner box along each axis (negative inside).
inline Vec2 outsideCore(const RoundedBox& shape, Vec2 p) {
    return {std::fabs(p.x - shape.centre.x) - shape.half.x, std::fabs(p.y - shape.centre.y) - shape.half.y};
}

// Squared distance from `p` to the inner box (the radius not counted).
inline float squaredDistanceToCore(const RoundedBox& shape, Vec2 p) {
    const Vec2 d = outsideCore(shape, p);
    const float dx = d.x > 0 ? d.x : 0, dy = d.y > 0 ? d.y : 0;
    return dx * dx + dy * dy;
}

// True when `p` lies inside the shape grown by `grow`, its outline excluded.
inline bool containsStrictly(const RoundedBox& shape, Vec2 p, float grow) {
    const float r = shape.radius + grow;
    if (r > 0) return squaredDistanceToCore(shape, p) < r * r;
    const Vec2 d = outsideCore(shape, p);
    return d.x < 0 && d.y < 0;
}

// Ray against a circle of radius `r` centred at the origin; `o` is the ray's
// start relative to the centre. A ray that only touches the circle (grazing)
// enters it at the touching point.
inline bool rayEntersCircle(Vec2 o, Vec2 dir, float r, float maxDistance, RayEntry& out) {
    if (r <= 0) return false;
    float b = Vec2::dot(o, dir);
    float c = Vec2::dot(o, o) - r * r;
    if (b >= 0 && c >= 0) return false;  // outside and not heading in
    float disc = b * b - c;
    if (disc < 0) return false;
    float t = -b - std::sqrt(disc);
    if (t < 0) t = 0;
    if (!(t <= maxDistance)) return false;
    out.distance = t;
    out.normal = (o + dir * t).normalized();  // not "/ r": rounding would show on small circles
    return true;
}

// Ray against a box shape (one that is not a circle) grown by `grow`; the
// origin lies outside it.
bool rayEntersRoundedBox(const RoundedBox& shape, float grow, Vec2 origin, Vec2 dir, float maxDistance,
                         RayEntry& out);

enum class CastOutcome { Miss, Hit, StartsInside };

// A cast of a circle of radius `grow` (0 for a ray) from `origin` along the
// unit `dir` against `shape`: StartsInside when the circle already overlaps
// the shape at the origin, else Hit with the entry when it reaches the shape
// within `maxDistance`. A cast that only grazes the shape hits it.
inline CastOutcome castAgainst(const RoundedBox& shape, float grow, Vec2 origin, Vec2 dir, float maxDistance,
                               RayEntry& out) {
    if (shape.isCircle()) {
        const float r = shape.radius + grow;
        const Vec2 o = origin - shape.centre;
        if (r <= 0) return CastOutcome::Miss;
        if (Vec2::dot(o, o) < r * r) return CastOutcome::StartsInside;
        return rayEntersCircle(o, dir, r, maxDistance, out) ? CastOutcome::Hit : CastOutcome::Miss;
    }
    if (containsStrictly(shape, origin, grow)) return CastOutcome::StartsInside;
    return rayEntersRoundedBox(shape, grow, origin, dir, maxDistance, out) ? CastOutcome::Hit : CastOutcome::Miss;
}

// True when a point moving in a straight line from `from` to `to` is inside
// `shape` at some moment; grazing the outline on the way counts (callers that
// want a real overlap shrink the shape a little first).
bool segmentEnters(const RoundedBox& shape, Vec2 from, Vec2 to);

}  // namespace engine
