#include "platform/render/WorldRenderer.h"

#include <algorithm>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererList.h"

namespace engine {

namespace {
struct DrawItem {
    Renderer* renderer;
    int order;
    float depth;
};
}  // namespace

void drawWorld(Scene& scene, RenderContext& context) {
    Camera* camera = Camera::main(scene);
    context.clear(camera ? camera->clearColor : Color::black());
    if (!camera) return;

    static thread_local std::vector<DrawItem> items;
    items.clear();
    for (Renderer* r : scene.system<RendererList>().renderers())
        if (r->enabled()) items.push_back({r, r->sortingOrder, r->sortDepth()});
    // Stable: equal keys keep scene order.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });
    for (const DrawItem& item : items) item.renderer->draw(context, *camera);
}

}  // namespace engine
