/*
 * Keeps the world shapes of the registered colliders current: changes only queue work, and sync()
 * carries it out. Joins, removals, marks and chain listeners set flags or fill lists; sync() then
 * closes holes, turns marks into indices, rebuilds a dirty layout, and refreshes frames before
 * entries, because an entry's shape is built from its frame's toWorld and lossyScale. The entry,
 * state and history arrays share one index, which shifts when holes are closed, while a serial
 * stays fixed for its registration. Reshaped entries collect across syncs until
 * rememberPositions() starts a new comparison.
 */
#include "platform/physics/ColliderTable.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"

namespace engine {
namespace {

// The kinds are known, so shapes are worked out without a virtual call.
RoundedBox shapeOf(const Collider& c, Vec2 centre, Vec2 lossyScale) {
    switch (c.kind()) {
        case Collider::Kind::Circle: return static_cast<const CircleCollider&>(c).worldShape(centre, lossyScale);
        case Collider::Kind::Box: return static_cast<const BoxCollider&>(c).worldShape(centre, lossyScale);
    }
    // Both kinds return above; this keeps a value returned on every path, through the virtual
    // call.
    return c.worldShape(centre, lossyScale);
}

}  // namespace

// The inner offset goes through the whole outer transform, not just its linear part: an outer
// scale of 2 with offset (10, 0) takes an inner offset of (1, 0) to (12, 0).
ColliderTable::Affine ColliderTable::Affine::then(const Affine& inner) const {
    Affine out;
    out.xx = xx * inner.xx + xy * inner.yx;
    out.xy = xx * inner.xy + xy * inner.yy;
    out.yx = yx * inner.xx + yy * inner.yx;
    out.yy = yx * inner.xy + yy * inner.yy;
    out.offset = apply(inner.offset);
    return out;
}

// The columns are the scaled, turned axes. With 90 degrees and scale (2, 3), local (1, 0) lands
// about (0, 2) from the position and (0, 1) about (-3, 0). Zero degrees skips the trigonometry and
// keeps c and s exact.
ColliderTable::Affine ColliderTable::localAffine(Vec3 position, float degrees, Vec3 scale) {
    float c = 1, s = 0;
    if (degrees != 0) {
        c = std::cos(degrees * kDegToRad);
        s = std::sin(degrees * kDegToRad);
    }
    Affine a;
    a.xx = c * scale.x;
    a.xy = -s * scale.y;
    a.yx = s * scale.x;
    a.yy = c * scale.y;
    a.offset = position.xy();
    return a;
}

// Recurses to the root, so the outermost ancestor is applied last.
ColliderTable::Affine ColliderTable::worldAffine(const Transform& t) {
    const Affine local = localAffine(t.localPosition(), t.localRotationZ(), t.localScale());
    const Transform* up = t.parent();
    return up ? worldAffine(*up).then(local) : local;
}

void ColliderTable::add(Collider& collider) {
    Entry e;
    e.collider = &collider;
    e.object = &collider.object();
    entries_.push_back(e);
    states_.emplace_back();
    History h;
    h.serial = nextSerial_++;
    history_.push_back(h);
    // Needs the history entry pushed above. A joiner is not marked: the dirty layout makes the
    // next sync read every entry, this one included.
    noteReshaped(history_.size() - 1);
    layoutDirty_ = true;
    collider.table_ = this;
    collider.serial_ = h.serial;
    collider.indexHint_ = static_cast<int>(history_.size() - 1);
    collider.marked_ = false;
    collider.object().transform().addListener(collider);
}

void ColliderTable::remove(Collider& collider) {
    // Marked now, dropped at the next sync.
    const int index = indexOfSerial(collider.serial_, collider.indexHint_);
    if (index >= 0 && entries_[static_cast<size_t>(index)].collider == &collider) {
        // The slot stays as a hole so that the other indices hold until the next sync. A mark
        // still queued for this serial finds nothing once the hole is closed.
        entries_[static_cast<size_t>(index)].collider = nullptr;
        hasHoles_ = true;
    }
    collider.object().transform().removeListener(collider);
    collider.table_ = nullptr;
    collider.marked_ = false;
}

void ColliderTable::mark(Collider& collider) {
    if (collider.marked_) return;
    collider.marked_ = true;
    // The serial is queued rather than a pointer, so a collider that leaves before the sync is
    // never reached through its old mark.
    marked_.push_back({collider.serial_, collider.indexHint_});
}

void ColliderTable::compact() {
    size_t kept = 0;
    reshaped_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].collider) continue;
        // Kept never passes i, so copying forward overwrites no unread entry. With a hole at 1 of
        // three, entry 2 moves to 1; order, and so rising serials, is preserved. The reshaped and
        // trigger lists hold indices and must be made anew.
        entries_[kept] = entries_[i];
        states_[kept] = states_[i];
        history_[kept] = history_[i];
        if (history_[kept].reshaped) reshaped_.push_back(static_cast<int>(kept));
        ++kept;
    }
    entries_.resize(kept);
    states_.resize(kept);
    history_.resize(kept);
    hasHoles_ = false;
    triggersStale_ = true;
}

int ColliderTable::indexOfSerial(std::uint64_t serial) const {
    // Binary search works because serials are handed out rising, entries are appended, and
    // compacting keeps their order.
    auto it = std::lower_bound(history_.begin(), history_.end(), serial,
                               [](const History& h, std::uint64_t s) { return h.serial < s; });
    return it != history_.end() && it->serial == serial ? static_cast<int>(it - history_.begin()) : -1;
}

ColliderTable::~ColliderTable() {
    // The transforms hold pointers to the links, so the links must leave the listener lists before
    // they are freed.
    for (ParentFrame& f : frames_) unlinkChain(f);
}

void ColliderTable::rebuildLayout() {
    for (ParentFrame& f : frames_) unlinkChain(f);
    frames_.clear();
    frameOfParent_.clear();
    changedFrames_.clear();
    refreshedFrames_.clear();
    for (Entry& e : entries_) {
        Object* parent = e.object->parent();
        // Colliders with the same parent share one frame; those on root objects share the one
        // under the null key. linkChain looks the frame up by number, so it must run after the
        // push.
        auto [it, added] = frameOfParent_.try_emplace(parent, static_cast<int>(frames_.size()));
        if (added) {
            ParentFrame f;
            f.parent = parent;
            f.alive = Ref<Object>(parent);
            frames_.push_back(std::move(f));
            linkChain(it->second);
        }
        e.parent = parent;
        e.frame = it->second;
    }
    layoutDirty_ = false;
}

void ColliderTable::frameChanged(int frame) {
    ParentFrame& f = frames_[static_cast<size_t>(frame)];
    // The flag keeps a frame from being queued twice, however many transforms of its chain change
    // before the sync.
    if (f.changed) return;
    f.changed = true;
    changedFrames_.push_back(frame);
}

void ColliderTable::linkChain(int frame) {
    ParentFrame& f = frames_[static_cast<size_t>(frame)];
    unlinkChain(f);
    for (Transform* t = f.parent ? &f.parent->transform() : nullptr; t; t = t->parent()) {
        // Allocated singly so that its address, held by the transform's listener list, survives
        // frames_ growing and moving its elements.
        auto link = std::make_unique<ChainLink>();
        link->table = this;
        link->on = t;
        link->frame = frame;
        t->addListener(*link);
        f.chain.push_back(std::move(link));
    }
}

void ColliderTable::unlinkChain(ParentFrame& f) {
    // A link whose transform was destroyed has a null `on` and has no list left to leave.
    for (auto& link : f.chain)
        if (link->on) link->on->removeListener(*link);
    f.chain.clear();
}

void ColliderTable::noteReshaped(size_t index) {
    History& h = history_[index];
    if (h.reshaped) return;
    h.reshaped = true;
    reshaped_.push_back(static_cast<int>(index));
}

bool ColliderTable::refreshFrames(bool all, bool& anyMoved) {
    anyMoved = false;
    // A frame that moved at the last refresh is at rest now unless its chain changed again.
    for (int i : refreshedFrames_) frames_[static_cast<size_t>(i)].moved = false;
    refreshedFrames_.clear();
    if (all) {
        changedFrames_.clear();
        for (size_t i = 0; i < frames_.size(); ++i) refreshedFrames_.push_back(static_cast<int>(i));
    } else {
        refreshedFrames_.swap(changedFrames_);
    }
    for (int i : refreshedFrames_) {
        ParentFrame& f = frames_[static_cast<size_t>(i)];
        f.changed = false;
        if (!f.parent) continue;  // the identity, as made
        // Checked before the parent is touched. False makes sync() rebuild the layout from the
        // objects' present parents.
        if (!f.alive) return false;
        // The chain may have changed (an ancestor moved in the tree): listen to it as it is.
        if (!all) linkChain(i);
        const Transform& t = f.parent->transform();
        const Affine toWorld = worldAffine(t);
        const Vec3 s = t.lossyScale();
        const Vec2 lossyScale{s.x, s.y};
        // Compared exactly with the last refresh: a parent that moved away and back between two
        // syncs counts as still, and its unmarked colliders are not read.
        f.moved = !(toWorld == f.toWorld) || !(lossyScale == f.lossyScale);
        f.toWorld = toWorld;
        f.lossyScale = lossyScale;
        anyMoved = anyMoved || f.moved;
    }
    return true;
}

void ColliderTable::takeMarks() {
    for (const Mark& mark : marked_) {
        // A collider that left since it was marked has no index any more.
        const int index = indexOfSerial(mark.serial, mark.indexHint);
        if (index < 0) continue;
        Collider* c = entries_[static_cast<size_t>(index)].collider;
        if (!c || !c->marked_) continue;
        // Cleared here so that a later change queues the collider again. The index is current
        // because sync() closes the holes first.
        c->marked_ = false;
        c->indexHint_ = index;
        pending_.push_back(index);
    }
    marked_.clear();
    // refreshStates walks this list alongside the entries and needs it ascending and free of
    // repeats.
    std::sort(pending_.begin(), pending_.end());
}

bool ColliderTable::refreshEntry(size_t i) {
    Entry& e = entries_[i];
    const Object& obj = *e.object;
    if (obj.parent() != e.parent) return false;  // moved to another parent
    const Collider& c = *e.collider;
    const ParentFrame& f = frames_[static_cast<size_t>(e.frame)];
    const Transform& t = obj.transform();
    ColliderState& st = states_[i];
    noteReshaped(i);
    const Vec3 position = t.localPosition(), scale = t.localScale();
    const float degrees = t.localRotationZ();
    const Vec2 offset = c.offset();
    // Balls are never turned: spare them the rotation.
    const Vec2 local = degrees == 0 ? Vec2{position.x + offset.x * scale.x, position.y + offset.y * scale.y}
                                    : localAffine(position, degrees, scale).apply(offset);
    st.shape = shapeOf(c, f.toWorld.apply(local), {f.lossyScale.x * scale.x, f.lossyScale.y * scale.y});
    // For a box with half size (3, 4) and radius 0 this is 5, the distance to a corner.
    st.boundingRadius = st.shape.isCircle() ? st.shape.radius : st.shape.half.magnitude() + st.shape.radius;
    st.layerBit = layerBit(obj.layer());
    // Only a flipped flag makes the trigger list stale. A new entry starts as false, so a joining
    // trigger counts as a flip.
    if (st.isTrigger != c.isTrigger()) triggersStale_ = true;
    st.isTrigger = c.isTrigger();
    ++refreshed_;
    return true;
}

bool ColliderTable::refreshStates(bool all) {
    const size_t n = entries_.size();
    auto pending = pending_.begin();
    for (size_t i = 0; i < n; ++i) {
        // One cursor serves the whole pass: with pending {1, 4} it waits at 1, then at 4, with no
        // search per entry.
        const bool marked = pending != pending_.end() && static_cast<size_t>(*pending) == i;
        if (marked) ++pending;
        // The hint arrow turning moves no ball: the board keeps its shapes.
        if (!all && !marked && !frames_[static_cast<size_t>(entries_[i].frame)].moved) continue;
        if (!refreshEntry(i)) return false;
    }
    return true;
}

bool ColliderTable::refreshPending() {
    for (int i : pending_)
        if (!refreshEntry(static_cast<size_t>(i))) return false;
    return true;
}

void ColliderTable::rebuildTriggers() {
    triggers_.clear();
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].isTrigger) triggers_.push_back(static_cast<int>(i));
    triggersStale_ = false;
}

void ColliderTable::sync() {
    refreshed_ = 0;
    if (hasHoles_) compact();
    if (!marked_.empty()) takeMarks();
    // Nothing joined, changed or moved, so the shapes stand. Holes may still have shifted the
    // indices the trigger list holds.
    if (!layoutDirty_ && pending_.empty() && changedFrames_.empty()) {
        if (triggersStale_) rebuildTriggers();
        return;
    }
    // A failed pass means the parents changed; the second runs on a fresh layout.
    bool all = false;
    // When a pass fails, the dirty flag makes the second rebuild the layout and read everything.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (layoutDirty_) {
            rebuildLayout();
            all = true;
        }
        bool framesMoved = false;
        // Reset so that entries read by a failed pass are not counted twice.
        refreshed_ = 0;
        // Every entry is looked at only after a new layout or when a frame moved; otherwise just
        // the pending ones are read.
        if (refreshFrames(all, framesMoved) && (all || framesMoved ? refreshStates(all) : refreshPending())) break;
        layoutDirty_ = true;
    }
    pending_.clear();
    if (triggersStale_) rebuildTriggers();
}

Vec2 ColliderTable::previousCentre(int index) const {
    const History& h = history_[static_cast<size_t>(index)];
    return h.hasRemembered ? h.remembered.centre : states_[static_cast<size_t>(index)].shape.centre;
}

bool ColliderTable::changedSinceRemembered(int index) const {
    const History& h = history_[static_cast<size_t>(index)];
    const RoundedBox& now = states_[static_cast<size_t>(index)].shape;
    // Exact comparison, so a shape worked out again to the same values does not count as changed.
    return !h.hasRemembered || !(h.remembered.centre == now.centre) || !(h.remembered.half == now.half) ||
           h.remembered.radius != now.radius;
}

// The returned reference is to a reused member, which the next call overwrites. Sorting restores
// registration order, since entries are noted in the order they were refreshed.
const std::vector<int>& ColliderTable::changedSinceRememberedList() {
    std::sort(reshaped_.begin(), reshaped_.end());
    changed_.clear();
    for (int i : reshaped_)
        if (changedSinceRemembered(i)) changed_.push_back(i);
    return changed_;
}

void ColliderTable::rememberPositions() {
    // A shape not worked out again since the last time is the one remembered.
    for (int i : reshaped_) {
        History& h = history_[static_cast<size_t>(i)];
        h.remembered = states_[static_cast<size_t>(i)].shape;
        h.hasRemembered = true;
        // Cleared together with the list below; an entry left flagged would not be listed again by
        // noteReshaped().
        h.reshaped = false;
    }
    reshaped_.clear();
}

}  // namespace engine
