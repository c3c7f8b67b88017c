#include "platform/render/RendererList.h"

#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace engine {

namespace {

void gather(const Object& object, std::vector<Renderer*>& renderers, std::vector<Camera*>& cameras) {
    if (!object.activeInHierarchy()) return;
    for (const auto& c : object.components()) {
        if (c->destroyPending()) continue;
        if (auto* renderer = dynamic_cast<Renderer*>(c.get())) renderers.push_back(renderer);
        else if (auto* camera = dynamic_cast<Camera*>(c.get())) cameras.push_back(camera);
    }
    for (const auto& child : object.children()) gather(*child, renderers, cameras);
}

}  // namespace

void RendererList::refresh() {
    if (stamp_ == scene_.structureStamp()) return;
    stamp_ = scene_.structureStamp();
    renderers_.clear();
    cameras_.clear();
    for (const auto& root : scene_.roots()) gather(*root, renderers_, cameras_);
    ++rebuilds_;
}

const std::vector<Renderer*>& RendererList::renderers() {
    refresh();
    return renderers_;
}

const std::vector<Camera*>& RendererList::cameras() {
    refresh();
    return cameras_;
}

}  // namespace engine
