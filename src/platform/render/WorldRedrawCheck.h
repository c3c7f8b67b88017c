#pragma once
// A check that the world's marks miss nothing: with HEXPOP_CHECK_REDRAW=1 in
// the environment every frame also draws the whole world through each
// renderer's own drawing and compares that with what the kept recording gave.
// A difference is logged as an error naming the renderer's object, and the
// run ends with a failure code (see failed()).
#include "platform/render/DisplayList.h"

namespace engine {

class Camera;
class RenderContext;
class RendererList;

namespace WorldRedrawCheck {

// Whether frames are checked: the environment's say unless a test set it.
bool enabled();
void setEnabled(bool on);
// Draws the world afresh beside the list and compares it with what the list
// holds from `start` on, the world as this frame recorded it.
void compare(RendererList& list, RenderContext& context, const Camera& camera, const DisplayList::Mark& start);
// Differences found so far.
int failures();
bool failed();
// Tests: forgets the differences found so far.
void forgetFailures();

}  // namespace WorldRedrawCheck

}  // namespace engine
