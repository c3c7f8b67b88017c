#pragma once
// The colliders of a scene in the order they were enabled, with their shapes
// in the world. sync() runs before each query: while no transform anywhere
// has moved (Transform::changeStamp) it only rereads layers, trigger flags
// and shape values; otherwise it works out the world transform of each
// distinct parent once (the board's balls all share one) and recomputes
// only the shapes whose own transform changed, whose parent's frame moved or
// whose collider's values changed: an arrow turning elsewhere leaves the
// board's shapes as they are.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RoundedBox.h"

namespace engine {

class Collider;
class Object;
class Transform;

// What the queries scan: kept apart from the bookkeeping so the scan is dense.
struct ColliderState {
    RoundedBox shape;
    float boundingRadius = 0;  // of a circle about shape.centre holding the whole shape
    LayerMask layerBit = 0;
    bool isTrigger = false;
};

class ColliderTable {
public:
    // Returns the registration's serial, which remove() takes to find it
    // without a search: a whole board leaving at once stays linear.
    std::uint64_t add(Collider& collider);
    void remove(Collider& collider, std::uint64_t serial);

    // Brings every shape, layer and trigger flag up to date with the scene.
    // The accessors below are valid from one sync until colliders join or leave.
    void sync();

    int size() const { return static_cast<int>(states_.size()); }
    const ColliderState& state(int index) const { return states_[static_cast<size_t>(index)]; }
    Collider& collider(int index) const { return *entries_[static_cast<size_t>(index)].collider; }
    // A number given once per registration, rising with registration order.
    std::uint64_t serial(int index) const { return history_[static_cast<size_t>(index)].serial; }
    // Index of the registration with that serial, or -1 once it has left.
    int indexOfSerial(std::uint64_t serial) const;

    // Where the collider's centre was at the last rememberPositions(); its
    // current centre if it has joined since.
    Vec2 previousCentre(int index) const;
    // True when the shape moved or changed since rememberPositions(), and
    // for a collider that has joined since.
    bool changedSinceRemembered(int index) const;
    // The colliders for which changedSinceRemembered() is true, in
    // registration order: found among those whose shape was worked out again
    // since rememberPositions(), so a frame in which the board stands still
    // does not compare every ball's shape.
    const std::vector<int>& changedSinceRememberedList();
    // The triggers, in registration order, as of the last sync.
    const std::vector<int>& triggers() const { return triggers_; }
    void rememberPositions();

private:
    // A transform in the plane: world = linear * local + offset.
    struct Affine {
        float xx = 1, xy = 0, yx = 0, yy = 1;
        Vec2 offset;
        Vec2 apply(Vec2 v) const { return {xx * v.x + xy * v.y + offset.x, yx * v.x + yy * v.y + offset.y}; }
        Affine then(const Affine& inner) const;  // this ∘ inner
        bool operator==(const Affine&) const = default;
    };
    struct ParentFrame {
        Object* parent = nullptr;  // nullptr: colliders on root objects
        Ref<Object> alive;
        Affine toWorld;
        Vec2 lossyScale{1, 1};
        bool moved = false;  // toWorld or lossyScale changed at the last refresh
    };
    // What sync() reads for every collider, kept small.
    struct Entry {
        Collider* collider = nullptr;    // nullptr once removed, until compacted
        const Object* object = nullptr;  // the collider's, for its whole registration
        const Object* parent = nullptr;  // as of the last layout
        int frame = 0;
        // The collider's own shape values at the last full refresh.
        Vec2 offset;
        Vec2 dimensions;  // radius (x) of a circle, or a box's size
    };
    // Bookkeeping for the trigger contacts.
    struct History {
        std::uint64_t serial = 0;
        RoundedBox remembered;
        bool hasRemembered = false;
        bool reshaped = false;  // the shape was worked out again (or joined) since rememberPositions()
    };

    // Scale, then rotate about z, then move: the order Transform::transformPoint uses.
    static Affine localAffine(Vec3 position, float degrees, Vec3 scale);
    static Affine worldAffine(const Transform& t);
    void compact();
    void rebuildLayout();
    // Works out again the frames whose parent, or an ancestor of it, changed
    // since the last sync; with `all`, every one.
    bool refreshFrames(bool all);
    void noteReshaped(size_t index);
    // Works out again the shapes that may have changed: with `all`, every one
    // (the layout was just made); otherwise those whose transform changed
    // since the last sync, whose parent's frame moved, or whose collider's
    // own values changed.
    bool refreshStates(bool all);
    // When no transform has moved since the last refresh: only layers and
    // trigger flags are read again. False when a shape value changed.
    bool refreshWithoutMoves();
    std::uint64_t syncedStamp_ = ~std::uint64_t(0);

    // Three parallel arrays in registration order.
    std::vector<Entry> entries_;
    std::vector<ColliderState> states_;
    std::vector<History> history_;
    std::vector<ParentFrame> frames_;
    std::vector<int> reshaped_;  // the entries with History::reshaped, in no order
    std::vector<int> changed_;   // what changedSinceRememberedList() last returned
    std::vector<int> triggers_;
    std::unordered_map<const Object*, int> frameOfParent_;
    std::uint64_t nextSerial_ = 1;
    bool layoutDirty_ = true;
    bool hasHoles_ = false;
};

}  // namespace engine
