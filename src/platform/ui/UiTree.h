#pragma once
// The screen layer's drawing order: the outermost active canvases by
// sortingOrder (ties in scene order), and inside each canvas depth first,
// a parent before its children and earlier siblings before later ones, so
// whatever comes later is on top. Inactive objects and their subtrees are skipped.
#include <functional>
#include <vector>

#include "platform/ui/UiLayout.h"

namespace engine {

class Scene;
class Canvas;

std::vector<Canvas*> rootCanvases(Scene& scene);

// pressFeedback: lay pressed buttons out at their pressed size (drawing).
void walkUi(Scene& scene, bool pressFeedback, const std::function<void(const UiNode&)>& visit);

}  // namespace engine
