#pragma once
// The world pass: clears to the main camera's colour and draws every active
// renderer through it, lower sortingOrder first, then farther z first, then
// in scene order. What did not change since the last frame is copied from
// the last frame's recording (see KeptWorld).
namespace engine {

class Scene;
class RenderContext;

void drawWorld(Scene& scene, RenderContext& context);

}  // namespace engine
