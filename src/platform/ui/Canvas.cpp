#include "platform/ui/Canvas.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiEventSystem.h"

namespace engine {

void Canvas::awake() {
    // The first canvas is made with the scene, before any frame runs, so the
    // system is never added while the scene is stepping its systems.
    Scene& scene = object().scene();
    if (!scene.findSystem<UiEventSystem>()) scene.system<UiEventSystem>();
}

}  // namespace engine
