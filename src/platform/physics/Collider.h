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
#include "platform/core/Transform.h"
#include "platform/physics/RoundedBox.h"

namespace engine {

class ColliderTable;

class Collider : public Component, private PlacementListener {
public:
    enum class Kind { Circle, Box };

    ~Collider() override;

    // Centre of the shape, in the object's local space.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset) {
        if (offset == offset_) return;
        offset_ = offset;
        shapeChanged();
    }
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool isTrigger) {
        if (isTrigger == isTrigger_) return;
        isTrigger_ = isTrigger;
        shapeChanged();
    }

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
    // Tells the table it is registered with (if any) to work its shape out again.
    void shapeChanged();

private:
    friend class ColliderTable;
    void placementChanged() override { shapeChanged(); }

    Vec2 offset_;
    bool isTrigger_ = false;
    bool marked_ = false;  // waits in its table's list of colliders to work out again
    Kind kind_;
    ColliderTable* table_ = nullptr;  // set while registered
    std::uint64_t serial_ = 0;        // the table's number for it while registered
    int indexHint_ = -1;              // its place in the table when last looked up (places move as others leave)
};

}  // namespace engine
