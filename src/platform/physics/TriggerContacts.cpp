#include "platform/physics/TriggerContacts.h"

#include <algorithm>

#include "platform/core/FaultGuard.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderTable.h"

namespace engine {
namespace {

// The shape that the centre of `a` must reach, relative to the centre of `b`,
// for the two to overlap by more than the slop (their Minkowski sum, eroded).
RoundedBox contactShape(const RoundedBox& a, const RoundedBox& b) {
    RoundedBox sum{{0, 0}, a.half + b.half, a.radius + b.radius};
    float erode = TriggerContacts::kContactSlop;
    const float fromRadius = std::min(sum.radius, erode);
    sum.radius -= fromRadius;
    erode -= fromRadius;
    sum.half = {std::max(sum.half.x - erode, 0.f), std::max(sum.half.y - erode, 0.f)};
    return sum;
}

void notify(Object& obj, Collider& other) {
    // By index: a handler may add components.
    for (size_t k = 0; k < obj.components().size(); ++k) {
        Component& c = *obj.components()[k];
        if (c.isActiveAndEnabled()) guarded(c, "onTriggerEnter", [&] { c.onTriggerEnter(other); });
    }
}

}  // namespace

void TriggerContacts::step(ColliderTable& table) {
    findContacts(table);
    table.rememberPositions();
    deliver();
}

void TriggerContacts::findContacts(ColliderTable& table) {
    const int n = table.size();
    next_.clear();
    enters_.clear();

    // Known contacts stay known while the pair still overlaps.
    for (const Pair& p : overlapping_) {
        int i = table.indexOfSerial(p.first), j = table.indexOfSerial(p.second);
        if (i < 0 || j < 0) continue;
        const RoundedBox& a = table.state(i).shape;
        const RoundedBox& b = table.state(j).shape;
        if (containsStrictly(contactShape(a, b), a.centre - b.centre, 0)) next_.push_back(p);
    }

    // Only the movers are swept; the table knows them without a pass over
    // every collider. moved_ is all zeros between steps.
    const std::vector<int>& movers = table.changedSinceRememberedList();
    if (moved_.size() < static_cast<size_t>(n)) moved_.resize(static_cast<size_t>(n), 0);
    for (int i : movers) moved_[static_cast<size_t>(i)] = 1;
    for (int i : movers) {
        if (table.state(i).isTrigger) {
            for (int j = 0; j < n; ++j) considerPair(table, i, j);
        } else {
            for (int j : table.triggers()) considerPair(table, i, j);
        }
    }
    for (int i : movers) moved_[static_cast<size_t>(i)] = 0;

    std::sort(next_.begin(), next_.end());
    next_.erase(std::unique(next_.begin(), next_.end()), next_.end());
    overlapping_.swap(next_);
}

void TriggerContacts::considerPair(const ColliderTable& table, int mover, int other) {
    if (other == mover) return;
    if (moved_[static_cast<size_t>(other)] && other < mover) return;  // that mover already tried this pair
    Collider& a = table.collider(mover);
    Collider& b = table.collider(other);
    if (&a.object() == &b.object()) return;

    const RoundedBox& sa = table.state(mover).shape;
    const RoundedBox& sb = table.state(other).shape;
    const RoundedBox contact = contactShape(sa, sb);
    // Relative motion: both may have moved this frame.
    const Vec2 from = table.previousCentre(mover) - table.previousCentre(other);
    const Vec2 to = sa.centre - sb.centre;
    if (!segmentEnters(contact, from, to)) return;

    std::uint64_t sm = table.serial(mover), so = table.serial(other);
    const Pair key = sm < so ? Pair{sm, so} : Pair{so, sm};
    if (!std::binary_search(overlapping_.begin(), overlapping_.end(), key)) {
        bool moverFirst = mover < other;  // registration order
        enters_.push_back({Ref<Collider>(moverFirst ? &a : &b), Ref<Collider>(moverFirst ? &b : &a)});
    }
    if (containsStrictly(contact, to, 0)) next_.push_back(key);
}

void TriggerContacts::deliver() {
    // Handlers may switch colliders off or destroy things; every call checks
    // that both colliders still take part.
    for (size_t k = 0; k < enters_.size(); ++k) {
        const Enter e = enters_[k];
        auto live = [&] { return e.first && e.second && e.first->isActiveAndEnabled() && e.second->isActiveAndEnabled(); };
        if (live()) notify(e.first->object(), *e.second);
        if (live()) notify(e.second->object(), *e.first);
    }
    enters_.clear();
}

}  // namespace engine
