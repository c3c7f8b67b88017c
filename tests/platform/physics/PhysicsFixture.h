/*
 * Gives each physics test its own scene and short ways to fill it. The helpers create an object,
 * place it, add a collider and return that collider, through which tests reach the object to move,
 * retag or destroy it.
 */
#pragma once
// A scene with helpers to place colliders the way the board does: balls are
// circles on layer 8 tagged "ball", walls are boxes on layer 10.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace physics_test {

constexpr int kBallLayer = 8;
constexpr int kWallLayer = 10;

class PhysicsFixture : public ::testing::Test {
protected:
    engine::Scene scene;

    engine::PhysicsWorld& world() { return scene.system<engine::PhysicsWorld>(); }

    // The position is local to the parent, whose scale also applies to the radius. The tag is
    // "ball" whatever the layer or name.
    engine::CircleCollider& circle(engine::Vec2 at, float radius, int layer = kBallLayer,
                                   const std::string& name = "ball", engine::Object* parent = nullptr) {
        engine::Object& obj = scene.createObject(name, parent);
        obj.setLayer(layer);
        obj.tag = "ball";
        obj.transform().setLocalPosition(at);
        auto& c = obj.addComponent<engine::CircleCollider>();
        c.setRadius(radius);
        return c;
    }

    // Takes the full size, not half extents, and sets no tag.
    engine::BoxCollider& box(engine::Vec2 centre, engine::Vec2 size, int layer = kWallLayer,
                             const std::string& name = "wall") {
        engine::Object& obj = scene.createObject(name);
        obj.setLayer(layer);
        obj.transform().setLocalPosition(centre);
        auto& c = obj.addComponent<engine::BoxCollider>();
        c.setSize(size);
        return c;
    }
};

// Compares each component on its own, without ending the test on a mismatch.
inline void expectNear(engine::Vec2 actual, engine::Vec2 expected, const char* what, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

}  // namespace physics_test
