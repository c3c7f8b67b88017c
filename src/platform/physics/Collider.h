#pragma once
// Base of the 2D colliders (circle, box). A collider takes part in its scene's
// physics while it is enabled on an active object: it joins the scene's
// PhysicsWorld in onEnable and leaves it in onDisable, so disabled, inactive
// and destroyed colliders are never hit. Its layer and tag are its object's.
//
// A solid collider stops casts; a trigger is seen by casts too (unless the
// query ignores triggers) and reports contacts with colliders that move into
// it through onTriggerEnter.
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/RoundedBox.h"

namespace engine {

class PhysicsWorld;

class Collider : public Component {
public:
    enum class Kind { Circle, Box };

    Vec2 offset;  // centre of the shape, in the object's local space
    bool isTrigger = false;

    ~Collider() override;

    int layer() const;
    const std::string& tag() const;
    Kind kind() const { return kind_; }

    // The shape in the world for a centre already in world space and the
    // object's lossy scale.
    virtual RoundedBox worldShape(Vec2 centre, Vec2 lossyScale) const = 0;

    void onEnable() final;
    void onDisable() final;

protected:
    explicit Collider(Kind kind) : kind_(kind) {}

private:
    Kind kind_;
    PhysicsWorld* world_ = nullptr;  // set while registered
    std::uint64_t registration_ = 0;  // the world's serial for it while registered
};

}  // namespace engine
