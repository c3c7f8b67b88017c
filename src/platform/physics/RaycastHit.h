#pragma once
// What a cast reports about one collider it hit.
#include "platform/core/Math.h"

namespace engine {

class Collider;

struct RaycastHit {
    Vec2 point;          // the contact point, on the collider's outline
    Vec2 normal;         // unit; points out of the collider, back towards the caster
    float distance = 0;  // how far the cast's centre travelled before the contact
    Collider* collider = nullptr;
};

// Whether a query sees trigger colliders. They are seen by default; the game
// keeps triggers out of a cast with its layer mask instead.
enum class QueryTriggers { Hit, Ignore };

}  // namespace engine
