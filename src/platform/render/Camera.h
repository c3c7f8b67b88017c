#pragma once
// An orthographic camera looking down +z from its object's position: greater z
// is farther away. orthographicSize is half the visible height in world units.
// Screen points are logical pixels of the 720 x 1280 screen with the origin at
// the bottom-left; viewport points run 0..1 across the view. The z of a screen
// or viewport point is the distance in front of the camera.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Scene;

class Camera : public Component {
public:
    static constexpr float kScreenWidth = 720;
    static constexpr float kScreenHeight = 1280;

    float orthographicSize = 5;
    // Among several cameras tagged "MainCamera", the lowest depth draws the world.
    float depth = 0;
    Color clearColor{0.19f, 0.30f, 0.47f, 1};

    float aspect() const { return kScreenWidth / kScreenHeight; }
    float pixelWidth() const { return kScreenWidth; }
    float pixelHeight() const { return kScreenHeight; }
    // Logical screen pixels per world unit.
    float pixelsPerUnit() const { return kScreenHeight / (2 * orthographicSize); }

    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    // World to logical pixels with the origin at the top-left, as drawing uses.
    Vec2 worldToDrawPoint(Vec3 world) const;

    // The active, enabled camera tagged "MainCamera" with the lowest depth
    // (first in scene order on a tie), or nullptr.
    static Camera* main(const Scene& scene);
};

}  // namespace engine
