#pragma once
// Where a screen-layer element is and how it is seen: its rectangle, its map
// to the screen layer, and what the CanvasGroups above it say. Drawing, hit
// testing and the RectTransform queries all go through childNode(), so they
// agree by construction.
#include <vector>

#include "platform/ui/UiGeometry.h"

namespace engine {

class Object;
class RectTransform;
class Selectable;
class CanvasGroup;

struct UiNode {
    Object* object = nullptr;
    UiMatrix toLayer;        // the element's own space (origin at its pivot) → screen layer
    UiRect rect;             // the element's rectangle in its own space
    float alpha = 1;         // product of the CanvasGroup alphas from the canvas down to here
    bool blocksRaycasts = true;
    bool interactable = true;
};

// What layout reads from an element's components, looked up once (a list
// kept between frames holds them; see UiTree).
struct UiParts {
    const RectTransform* rect = nullptr;
    const Selectable* selectable = nullptr;
    CanvasGroup* const* groups = nullptr;
    int groupCount = 0;
};
// The parts of `object`; `groups` receives its CanvasGroups, which the parts point into.
UiParts partsOf(Object& object, std::vector<CanvasGroup*>& groups);

// The top of a canvas: the whole screen; the canvas object's own Transform is not applied.
UiNode canvasNode(Object& canvasObject);
UiNode canvasNode(Object& canvasObject, const UiParts& parts);

// `child` laid out inside `parent`. With pressFeedback, a pressed button is
// drawn slightly smaller; hit tests leave it out so a press does not move the
// target under the finger.
UiNode childNode(const UiNode& parent, Object& child, bool pressFeedback = false);
UiNode childNode(const UiNode& parent, Object& child, const UiParts& parts, bool pressFeedback);

// Any object's node, laid out from its outermost canvas down. An object that
// is under no canvas is laid out as if its root sat on a canvas.
UiNode nodeFor(Object& object);

}  // namespace engine
