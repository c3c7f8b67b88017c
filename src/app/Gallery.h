#pragma once
// The art gallery (hexpop --gallery): every sprite of assets/sprites in a grid
// with its name under it, and a line of text in each of the game's six
// languages, so artists can check the whole set and tests can picture it.
namespace engine {
class Scene;
}

namespace hexpop {

void buildGallery(engine::Scene& scene);

}  // namespace hexpop
