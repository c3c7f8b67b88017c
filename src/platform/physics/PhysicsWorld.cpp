/*
 * Answers casts and overlap queries from the collider table and drives the trigger contacts. A
 * cast is checked and normalised by makeCast, narrowed to candidate indices by gatherCandidates,
 * tested exactly by castAgainst and turned into a RaycastHit by toHit; a ray is the same cast with
 * radius 0. Queries sync the table before they read it. Casts share the scratch lists candidates_
 * and found_, so two casts on one world must not overlap in time.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/physics/Collider.h"

namespace engine {

void PhysicsWorld::step() {
    // The contact step takes its shapes and its list of movers from the table, so the sync has to
    // come first.
    table_.sync();
    contacts_.step(table_);
}

bool PhysicsWorld::makeCast(Vec2 origin, float radius, Vec2 direction, float maxDistance, LayerMask mask,
                            QueryTriggers triggers, Cast& out) {
    const Vec2 dir = direction.normalized();
    // Written as a negated >= so that a NaN distance is refused too; infinity passes, which
    // kUnlimited relies on.
    if (dir == Vec2{} || !(maxDistance >= 0)) return false;
    out = {origin, dir, radius > 0 ? radius : 0, maxDistance, mask, triggers == QueryTriggers::Hit};
    return true;
}

RaycastHit PhysicsWorld::toHit(const Cast& cast, const Found& found) const {
    RaycastHit hit;
    hit.collider = &table_.collider(found.index);
    // Only castAll passes such entries. castAgainst fills in no distance or normal for them, so
    // the values come from the cast itself.
    if (found.startedInside) {
        hit.point = cast.origin;
        hit.normal = -cast.direction;
        hit.distance = 0;
        return hit;
    }
    // For example, a circle of radius 0.5 cast from (0, 0) along (1, 0) at a circle of radius 1
    // centred at (5, 0) travels 3.5; the normal is (-1, 0), so the point is (4, 0).
    hit.distance = found.distance;
    hit.normal = found.normal;
    // The cast's centre at contact, moved back onto the collider's outline.
    hit.point = cast.origin + cast.direction * found.distance - found.normal * cast.radius;
    return hit;
}

int PhysicsWorld::gatherCandidates(const Cast& cast) {
    table_.sync();
    const int n = table_.size();
    // The list only grows and keeps old entries past the returned count, so callers must loop to
    // that count and not to size().
    if (candidates_.size() < static_cast<size_t>(n)) candidates_.resize(static_cast<size_t>(n));
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const ColliderState& s = table_.state(i);
        // Does the cast come near the collider's bounding circle? Its line
        // must pass within reach of the centre, and the centre must not lie
        // behind the origin by more than the reach. No branch per collider:
        // every index is written, only the kept ones are counted.
        const float reach = s.boundingRadius + cast.radius;
        const Vec2 o = cast.origin - s.shape.centre;
        const float b = Vec2::dot(o, cast.direction);
        // With reach 1.5 and a cast from (0, 0) along (1, 0), a centre at (4, 1) gives b = -4 and
        // c = 14.75, and 16 >= 14.75 keeps it; a centre at (4, 2) gives c = 17.75 and is dropped.
        // maxDistance is left to the exact test.
        const float c = Vec2::dot(o, o) - reach * reach;
        // An origin inside the reach passes both tests: c is negative there and b is no larger
        // than the distance to the centre.
        const bool near = (b * b >= c) & (b < reach);
        candidates_[static_cast<size_t>(count)] = i;
        // The count moves only for a kept index, so the next collider overwrites a rejected one.
        // Kept indices stay in ascending order, which the tie rule in castFirst needs.
        count += sees(s, cast.layerMask, cast.hitTriggers) & near;
    }
    return count;
}

bool PhysicsWorld::castFirst(const Cast& cast, RaycastHit& hit) {
    const int count = gatherCandidates(cast);
    // Index -1 means nothing found yet; the distance doubles as the search limit and shrinks with
    // each nearer hit.
    Found best{cast.maxDistance, -1, {}, false};
    RayEntry entry;
    for (int k = 0; k < count; ++k) {
        const int i = candidates_[static_cast<size_t>(k)];
        const ColliderState& s = table_.state(i);
        // Searching only up to the best so far; a tie keeps the earlier collider.
        if (castAgainst(s.shape, cast.radius, cast.origin, cast.direction, best.distance, entry) != CastOutcome::Hit)
            continue;
        // castAgainst also accepts an entry exactly at the limit, so a tie gets this far and is
        // dropped here. The index check still lets a first hit at exactly maxDistance through.
        if (best.index >= 0 && !(entry.distance < best.distance)) continue;
        best = {entry.distance, i, entry.normal, false};
    }
    if (best.index < 0) return false;
    hit = toHit(cast, best);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::castAll(const Cast& cast) {
    const int count = gatherCandidates(cast);
    found_.clear();
    RayEntry entry;
    for (int k = 0; k < count; ++k) {
        const int i = candidates_[static_cast<size_t>(k)];
        const ColliderState& s = table_.state(i);
        switch (castAgainst(s.shape, cast.radius, cast.origin, cast.direction, cast.maxDistance, entry)) {
            case CastOutcome::Hit: found_.push_back({entry.distance, i, entry.normal, false}); break;
            case CastOutcome::StartsInside: found_.push_back({0, i, {}, true}); break;
            case CastOutcome::Miss: break;
        }
    }
    // std::sort does not keep equal elements in order, so the index settles ties.
    std::sort(found_.begin(), found_.end(), [](const Found& a, const Found& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.index < b.index;
    });
    std::vector<RaycastHit> hits;
    hits.reserve(found_.size());
    for (const Found& f : found_) hits.push_back(toHit(cast, f));
    return hits;
}

bool PhysicsWorld::sphereCast(Vec2 origin, float radius, Vec2 direction, float maxDistance, LayerMask layerMask,
                              RaycastHit& hit, QueryTriggers triggers) {
    Cast cast;
    // hit is written only on success; a refused or empty cast leaves the caller's value as it was.
    return makeCast(origin, radius, direction, maxDistance, layerMask, triggers, cast) && castFirst(cast, hit);
}

std::vector<RaycastHit> PhysicsWorld::sphereCastAll(Vec2 origin, float radius, Vec2 direction, float maxDistance,
                                                    LayerMask layerMask, QueryTriggers triggers) {
    Cast cast;
    if (!makeCast(origin, radius, direction, maxDistance, layerMask, triggers, cast)) return {};
    return castAll(cast);
}

bool PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layerMask, RaycastHit& hit,
                           QueryTriggers triggers) {
    return sphereCast(origin, 0, direction, maxDistance, layerMask, hit, triggers);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec2 origin, Vec2 direction, float maxDistance,
                                                 LayerMask layerMask, QueryTriggers triggers) {
    return sphereCastAll(origin, 0, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::overlapCircle(Vec2 centre, float radius, LayerMask layerMask,
                                                   QueryTriggers triggers) {
    table_.sync();
    std::vector<Collider*> out;
    const float r = radius > 0 ? radius : 0;
    const bool hitTriggers = triggers == QueryTriggers::Hit;
    for (int i = 0; i < table_.size(); ++i) {
        const ColliderState& s = table_.state(i);
        if (!sees(s, layerMask, hitTriggers)) continue;
        // squaredDistanceToCore leaves out the shape's own radius, so it is added to the reach.
        // With <=, touching counts: a circle of radius 2 at (3, 0) finds a plain box of half
        // extents (1, 1) at the origin, as 4 <= 4.
        const float reach = s.shape.radius + r;
        if (squaredDistanceToCore(s.shape, centre) <= reach * reach) out.push_back(&table_.collider(i));
    }
    return out;
}

Collider* PhysicsWorld::overlapPoint(Vec2 point, LayerMask layerMask, QueryTriggers triggers) {
    std::vector<Collider*> under = overlapCircle(point, 0, layerMask, triggers);
    return under.empty() ? nullptr : under.front();
}

}  // namespace engine
