#pragma once
// The 2D physics of a scene, in the z = 0 plane: the colliders that are
// enabled on active objects, the casts and overlap queries the game asks of
// them, and the trigger contacts found once a frame. Get it with
// scene.system<PhysicsWorld>(); colliders join and leave it by themselves.
//
// Casts take a direction of any length (a zero direction finds nothing) and
// see a collider when its layer bit is in the mask. Equal distances come in
// the order the colliders were enabled.
//
// A cast that starts already overlapping a collider:
//  - sphereCast and raycast pass over it and report what they run into
//    next. The aim trace restarts each segment at the point where the last
//    one touched a wall, so its sphere starts half inside that wall.
//  - sphereCastAll and raycastAll list it first, at distance 0, with the
//    normal opposite the direction and the cast's origin as the point.
#include <limits>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/physics/ColliderTable.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/TriggerContacts.h"

namespace engine {

class Collider;

class PhysicsWorld final : public SceneSystem {
public:
    // After the tweens, which move the flying ball.
    static constexpr int kOrder = 100;
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    explicit PhysicsWorld(Scene&) {}

    int order() const override { return kOrder; }
    // Finds and reports this frame's trigger contacts.
    void step() override;

    // The first collider that a circle of `radius` moving from `origin` along
    // `direction` for at most `maxDistance` runs into.
    bool sphereCast(Vec2 origin, float radius, Vec2 direction, float maxDistance, LayerMask layerMask,
                    RaycastHit& hit, QueryTriggers triggers = QueryTriggers::Hit);
    // Every collider that circle touches on its way, nearest first.
    std::vector<RaycastHit> sphereCastAll(Vec2 origin, float radius, Vec2 direction, float maxDistance,
                                          LayerMask layerMask = kAllLayers,
                                          QueryTriggers triggers = QueryTriggers::Hit);
    bool raycast(Vec2 origin, Vec2 direction, float maxDistance, LayerMask layerMask, RaycastHit& hit,
                 QueryTriggers triggers = QueryTriggers::Hit);
    std::vector<RaycastHit> raycastAll(Vec2 origin, Vec2 direction, float maxDistance,
                                       LayerMask layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Hit);

    // The colliders that a circle at `centre` overlaps or touches, in the
    // order they were enabled; radius 0 asks about a single point.
    std::vector<Collider*> overlapCircle(Vec2 centre, float radius, LayerMask layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Hit);
    // The first collider (in enabling order) under a point, or nullptr: what
    // a tap on the board lands on.
    Collider* overlapPoint(Vec2 point, LayerMask layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::Hit);

    // The colliders and their shapes; colliders join and leave it themselves.
    ColliderTable& colliders() { return table_; }

private:
    struct Cast {
        Vec2 origin;
        Vec2 direction;  // unit
        float radius;
        float maxDistance;
        LayerMask layerMask;
        bool hitTriggers;
    };
    struct Found {
        float distance;
        int index;
        Vec2 normal;
        bool startedInside;
    };

    static bool makeCast(Vec2 origin, float radius, Vec2 direction, float maxDistance, LayerMask mask,
                         QueryTriggers triggers, Cast& out);
    static bool sees(const ColliderState& s, LayerMask mask, bool hitTriggers) {
        return ((s.layerBit & mask) != 0) & (hitTriggers | !s.isTrigger);
    }
    // Syncs, then lists the colliders the cast may touch: a cheap test that
    // rules out most of the board without a branch per ball.
    int gatherCandidates(const Cast& cast);
    bool castFirst(const Cast& cast, RaycastHit& hit);
    std::vector<RaycastHit> castAll(const Cast& cast);
    RaycastHit toHit(const Cast& cast, const Found& found) const;

    ColliderTable table_;
    TriggerContacts contacts_;
    std::vector<int> candidates_;  // reused by every cast
    std::vector<Found> found_;     // reused by castAll
};

}  // namespace engine
