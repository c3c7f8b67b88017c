#pragma once
// Registers the physics components with the component registry, so templates
// can give objects colliders:
//   {"type": "CircleCollider", "radius": 0.295, "isTrigger": false, "offset": [0, 0]}
//   {"type": "BoxCollider", "size": [0.5, 20], "isTrigger": false, "offset": [0, 0]}
namespace engine {

void registerPhysicsComponents();

}  // namespace engine
