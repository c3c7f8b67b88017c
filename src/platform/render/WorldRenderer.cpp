/*
 * Clears to the main camera's colour, or to black without a camera, in which case nothing is
 * recorded; otherwise KeptWorld records the world.
 */
#include "platform/render/WorldRenderer.h"

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/KeptWorld.h"
#include "platform/render/RenderContext.h"

namespace engine {

void drawWorld(Scene& scene, RenderContext& context) {
    Camera* camera = Camera::main(scene);
    context.clear(camera ? camera->clearColor : Color::black());
    if (!camera) return;
    scene.system<KeptWorld>().record(context, *camera);
}

}  // namespace engine
