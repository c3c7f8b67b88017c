#pragma once
// Trigger contacts, found once a frame. Every collider that moved since the
// last frame (or has just been enabled) is swept along the straight line from
// where it was to where it is now, so a ball crossing a trigger within one
// frame still touches it. A pair in which at least one collider is a trigger
// and whose shapes come to overlap makes a contact: both objects get
// onTriggerEnter once. The contact is forgotten as soon as the two no longer
// overlap, so touching again later is a new contact.
//
// Touching outlines are no contact; the shapes must overlap by more than
// kContactSlop, so the board's neighbouring balls, which touch exactly, stay
// quiet.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

class Collider;
class ColliderTable;

class TriggerContacts {
public:
    static constexpr float kContactSlop = 1e-4f;

    // Finds this frame's contacts in the (synced) table, remembers every
    // collider's position for the next frame, then calls onTriggerEnter.
    void step(ColliderTable& table);

private:
    using Pair = std::pair<std::uint64_t, std::uint64_t>;  // serials, lower first
    struct Enter {
        Ref<Collider> first, second;
    };

    void findContacts(ColliderTable& table);
    void considerPair(const ColliderTable& table, int mover, int other);
    void deliver();

    std::vector<Pair> overlapping_;  // sorted: pairs in contact after the last step
    std::vector<Pair> next_;
    std::vector<Enter> enters_;
    std::vector<char> moved_;
};

}  // namespace engine
