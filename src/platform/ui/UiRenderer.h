#pragma once
// The screen layer's drawing pass, run after the world pass each frame.
namespace engine {

class Scene;
class RenderContext;

void drawUi(Scene& scene, RenderContext& context);

}  // namespace engine
