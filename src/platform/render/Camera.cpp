/*
 * Converts points between world, viewport, screen and drawing coordinates, and picks the main
 * camera. The two viewport conversions hold the camera maths and undo each other; the screen
 * versions only scale their results by the screen size, and worldToDrawPoint then flips y.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/RendererList.h"

namespace engine {

namespace {
Vec2 rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    const Transform& t = transform();
    Vec3 eye = t.position();
    // Turning by the negative angle takes the camera's own rotation out. With orthographicSize 5
    // and no rotation, a point 2.5 above the eye gets viewport y 0.75, screen y 960 and draw y
    // 320. The size must not be 0, since it divides here.
    Vec2 local = rotate((world - eye).xy(), -t.rotationZ());
    float height = 2 * orthographicSize, width = height * aspect();
    return {local.x / width + 0.5f, local.y / height + 0.5f, world.z - eye.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 viewport) const {
    const Transform& t = transform();
    Vec3 eye = t.position();
    float height = 2 * orthographicSize, width = height * aspect();
    // The reverse order of worldToViewportPoint: scale to world units first, then rotate, then add
    // the eye position.
    Vec2 offset = rotate({(viewport.x - 0.5f) * width, (viewport.y - 0.5f) * height}, t.rotationZ());
    return {eye.x + offset.x, eye.y + offset.y, eye.z + viewport.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    Vec3 v = worldToViewportPoint(world);
    return {v.x * kScreenWidth, v.y * kScreenHeight, v.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    return viewportToWorldPoint({screen.x / kScreenWidth, screen.y / kScreenHeight, screen.z});
}

Vec2 Camera::worldToDrawPoint(Vec3 world) const {
    Vec3 s = worldToScreenPoint(world);
    return {s.x, kScreenHeight - s.y};
}

Camera* Camera::main(const Scene& scene) {
    // The list is a cache of what the scene holds: reading it leaves the scene as it is.
    Camera* best = nullptr;
    // The strict < keeps the earlier camera in the list when depths are equal.
    for (Camera* c : const_cast<Scene&>(scene).system<RendererList>().cameras())
        if (c->enabled() && c->object().tag == "MainCamera" && (!best || c->depth < best->depth)) best = c;
    return best;
}

}  // namespace engine
