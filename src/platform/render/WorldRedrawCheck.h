#pragma once
// A check that the world's marks miss nothing: with HEXPOP_CHECK_REDRAW=1 in
// the environment (see RedrawCheck.h) every frame also draws the whole world
// through each renderer's own drawing and compares that with what the kept
// recording gave. A difference is logged as an error naming the renderer's
// object and counted as a missed redraw.
#include "platform/render/DisplayList.h"

namespace engine {

class Camera;
class RenderContext;
class RendererList;

namespace WorldRedrawCheck {

// Draws the world afresh beside the list and compares it with what the list
// holds from `start` on, the world as this frame recorded it.
void compare(RendererList& list, RenderContext& context, const Camera& camera, const DisplayList::Mark& start);

}  // namespace WorldRedrawCheck

}  // namespace engine
