#include "platform/physics/Collider.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    // The scene delivers onDisable before it deletes a component; this only
    // covers a collider deleted some other way.
    if (world_) world_->unregisterCollider(*this, registration_);
}

int Collider::layer() const { return object().layer; }

const std::string& Collider::tag() const { return object().tag; }

void Collider::onEnable() {
    world_ = &object().scene().system<PhysicsWorld>();
    registration_ = world_->registerCollider(*this);
}

void Collider::onDisable() {
    if (!world_) return;
    world_->unregisterCollider(*this, registration_);
    world_ = nullptr;
}

}  // namespace engine
