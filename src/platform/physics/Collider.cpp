#include "platform/physics/Collider.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    // The scene delivers onDisable before it deletes a component; this only
    // covers a collider deleted some other way.
    if (table_) table_->remove(*this);
}

int Collider::layer() const { return object().layer(); }

const std::string& Collider::tag() const { return object().tag; }

void Collider::onEnable() { object().scene().system<PhysicsWorld>().colliders().add(*this); }

void Collider::onDisable() {
    if (table_) table_->remove(*this);
}

void Collider::shapeChanged() {
    if (table_) table_->mark(*this);
}

}  // namespace engine
