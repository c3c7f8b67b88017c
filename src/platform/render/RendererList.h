#pragma once
// The world's renderers and cameras in scene order (depth first), kept from
// frame to frame and gathered again only when the scene's structure changes
// (Scene::structureStamp), so a frame neither walks the tree nor casts every
// component to find what it draws.
#include <cstdint>
#include <vector>

#include "platform/core/Scene.h"

namespace engine {

class Renderer;
class Camera;

class RendererList final : public SceneSystem {
public:
    explicit RendererList(Scene& scene) : scene_(scene) {}

    // Renderers under active objects, in scene order (enabled or not: that is checked when drawing).
    const std::vector<Renderer*>& renderers();
    // Cameras under active objects, in scene order.
    const std::vector<Camera*>& cameras();
    // Times the lists were gathered again.
    int rebuilds() const { return rebuilds_; }

private:
    void refresh();

    Scene& scene_;
    std::uint64_t stamp_ = ~std::uint64_t{0};
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    int rebuilds_ = 0;
};

}  // namespace engine
