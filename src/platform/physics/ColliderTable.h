#pragma once
// The colliders of a scene in the order they were enabled, with their shapes
// in the world. A collider marks itself when anything its shape depends on
// changes (its transform, its object's layer, its own values; see Collider),
// and sync(), which runs before each query, works out again only the marked
// ones. Each distinct parent (the board's balls all share one) has a frame
// in the world that listens to the parent's transform and its ancestors':
// when one of them changes, the frame is worked out again, and when it now
// lies elsewhere, every collider under it is too. A frame in which the hint
// arrow turns and the board stands still reads none of the balls.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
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
    ColliderTable() = default;
    ~ColliderTable();
    ColliderTable(const ColliderTable&) = delete;
    ColliderTable& operator=(const ColliderTable&) = delete;

    // The collider keeps the registration's serial, which remove() takes to
    // find it without a search: a whole board leaving at once stays linear.
    void add(Collider& collider);
    void remove(Collider& collider);
    // The collider's shape, layer or trigger flag may have changed: it is
    // worked out again at the next sync.
    void mark(Collider& collider);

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
    // The same, looking at `hint` first.
    int indexOfSerial(std::uint64_t serial, int hint) const {
        const bool there = hint >= 0 && static_cast<size_t>(hint) < history_.size() &&
                           history_[static_cast<size_t>(hint)].serial == serial;
        return there ? hint : indexOfSerial(serial);
    }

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
    // How many colliders the last sync worked out again (tests, benchmarks).
    int refreshedAtLastSync() const { return refreshed_; }

private:
    // A transform in the plane: world = linear * local + offset.
    struct Affine {
        float xx = 1, xy = 0, yx = 0, yy = 1;
        Vec2 offset;
        Vec2 apply(Vec2 v) const { return {xx * v.x + xy * v.y + offset.x, yx * v.x + yy * v.y + offset.y}; }
        Affine then(const Affine& inner) const;  // this ∘ inner
        bool operator==(const Affine&) const = default;
    };
    // Listens to one transform of a frame's chain: its parent's or an ancestor's.
    struct ChainLink final : PlacementListener {
        ColliderTable* table = nullptr;
        Transform* on = nullptr;  // nullptr once that transform is gone
        int frame = 0;
        void placementChanged() override { table->frameChanged(frame); }
        void transformGone() override {
            on = nullptr;
            table->frameChanged(frame);
        }
    };
    struct ParentFrame {
        Object* parent = nullptr;  // nullptr: colliders on root objects
        bool moved = false;        // toWorld or lossyScale changed at the last refresh
        bool changed = false;      // a transform of the chain changed since the last refresh
        Ref<Object> alive;
        Affine toWorld;
        Vec2 lossyScale{1, 1};
        std::vector<std::unique_ptr<ChainLink>> chain;  // the parent first, then its ancestors
    };
    // What a refresh reads of a collider.
    struct Entry {
        Collider* collider = nullptr;    // nullptr once removed, until compacted
        const Object* object = nullptr;  // the collider's, for its whole registration
        const Object* parent = nullptr;  // as of the last layout
        int frame = 0;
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
    void frameChanged(int frame);
    // Listens to the frame's chain as it stands now (an ancestor may have moved in the tree).
    void linkChain(int frame);
    void unlinkChain(ParentFrame& f);
    // Works out again the frames whose parent, or an ancestor of it, changed
    // since the last sync (and listens to their chains anew); with `all`,
    // every one. Sets `anyMoved` when one of them now lies elsewhere in the world.
    bool refreshFrames(bool all, bool& anyMoved);
    void noteReshaped(size_t index);
    // Turns the marks the colliders left into pending_, in table order.
    void takeMarks();
    // Works out again one collider's shape, layer and trigger flag; false
    // when its object has moved to another parent.
    bool refreshEntry(size_t index);
    // Works out again the pending colliders and, unless `all`, those whose
    // parent's frame moved; with `all`, every one (the layout was just made).
    bool refreshStates(bool all);
    // Only the pending colliders.
    bool refreshPending();
    void rebuildTriggers();

    // Three parallel arrays in registration order.
    std::vector<Entry> entries_;
    std::vector<ColliderState> states_;
    std::vector<History> history_;
    std::vector<ParentFrame> frames_;
    std::vector<int> reshaped_;  // the entries with History::reshaped, in no order
    std::vector<int> changed_;   // what changedSinceRememberedList() last returned
    std::vector<int> triggers_;
    struct Mark {
        std::uint64_t serial;
        int indexHint;  // where the collider was when last looked up: checked before a search
    };
    std::vector<Mark> marked_;  // the marked colliders, in marking order
    std::vector<int> pending_;           // their indices, sorted, until a refresh has read them
    std::vector<int> changedFrames_;     // the frames with ParentFrame::changed
    std::vector<int> refreshedFrames_;   // those the last refresh worked out (their `moved` is theirs)
    std::unordered_map<const Object*, int> frameOfParent_;
    std::uint64_t nextSerial_ = 1;
    bool layoutDirty_ = true;
    bool hasHoles_ = false;
    bool triggersStale_ = true;
    int refreshed_ = 0;
};

}  // namespace engine
