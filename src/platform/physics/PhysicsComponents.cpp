#include "platform/physics/PhysicsComponents.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/storage/ComponentRegistry.h"

namespace engine {

void registerPhysicsComponents() {
    auto& registry = ComponentRegistry::instance();
    registry.add<CircleCollider>("CircleCollider")
        .field("radius", &CircleCollider::radius)
        .field("isTrigger", &Collider::isTrigger)
        .field("offset", &Collider::offset);
    registry.add<BoxCollider>("BoxCollider")
        .field("size", &BoxCollider::size)
        .field("isTrigger", &Collider::isTrigger)
        .field("offset", &Collider::offset);
}

}  // namespace engine
