/*
 * Ties the type names and property keys used in templates to the collider classes and to the
 * getter and setter behind each key.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/storage/ComponentRegistry.h"

namespace engine {

void registerPhysicsComponents() {
    auto& registry = ComponentRegistry::instance();
    // isTrigger and offset are members of the Collider base, yet both chains list them, so a new
    // shared property has to be added to each.
    registry.add<CircleCollider>("CircleCollider")
        .property("radius", &CircleCollider::radius, &CircleCollider::setRadius)
        .property("isTrigger", &Collider::isTrigger, &Collider::setTrigger)
        .property("offset", &Collider::offset, &Collider::setOffset);
    registry.add<BoxCollider>("BoxCollider")
        .property("size", &BoxCollider::size, &BoxCollider::setSize)
        .property("isTrigger", &Collider::isTrigger, &Collider::setTrigger)
        .property("offset", &Collider::offset, &Collider::setOffset);
}

}  // namespace engine
