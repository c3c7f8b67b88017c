/*
 * Fits the beam to the first thing a raycast meets, by stretching its body and moving or hiding
 * the impact effect, anew on each update.
 */
#include "shooter/XLine.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace hexpop {

void XLine::update() {
    // A z rotation of 90 degrees gives a forward of about (0, 1), so the ray then runs straight
    // up.
    const float angle = transform().rotationZ() * engine::kDegToRad;
    const engine::Vec2 forward{std::cos(angle), std::sin(angle)};
    engine::RaycastHit hit;
    float length = kOpenLength;
    if (object().scene().system<engine::PhysicsWorld>().raycast(transform().position().xy(), forward,
                                                                engine::PhysicsWorld::kUnlimited, engine::kAllLayers,
                                                                hit)) {
        length = hit.distance;
        if (FXef) {
            // The effect keeps its own z, so only its place in the plane follows the hit.
            const float z = FXef->transform().position().z;
            FXef->transform().setPosition({hit.point.x, hit.point.y, z});
            FXef->setActive(true);
        }
    } else if (FXef) {
        FXef->setActive(false);
    }
    if (Line) Line->transform().setLocalScale({0.5f, length, 0.5f});
}

}  // namespace hexpop
