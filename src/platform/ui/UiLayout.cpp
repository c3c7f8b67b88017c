/*
 * Places objects on the screen layer by turning each into a UiNode. A canvas's top covers the
 * whole screen, and every other node is computed from its parent's finished node, so parents must
 * come first. The overloads without UiParts look the components up and forward to the ones that
 * take them. nodeFor() runs the same steps for one object, climbing to its root and then laying
 * out downward.
 */
#include "platform/ui/UiLayout.h"

#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace engine {

namespace {

// Folds the object's own groups into values the node already has from its parent, so those must be
// copied in first. Alphas multiply (0.5 above and 0.5 here give 0.25), while the two flags can
// only be turned off, never back on by a deeper group.
void applyGroups(UiNode& node, const UiParts& parts) {
    for (int i = 0; i < parts.groupCount; ++i) {
        const CanvasGroup* group = parts.groups[i];
        if (!group->enabled()) continue;
        node.alpha *= clamp01(group->alpha());
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
        node.interactable = node.interactable && group->interactable;
    }
}

}  // namespace

UiParts partsOf(Object& object, std::vector<CanvasGroup*>& groups) {
    groups = object.getComponents<CanvasGroup>();
    return {object.getComponent<RectTransform>(), object.getComponent<Selectable>(), groups.data(),
            static_cast<int>(groups.size())};
}

UiNode canvasNode(Object& canvasObject) {
    // Must outlive the call below, because the parts point into it.
    std::vector<CanvasGroup*> groups;
    return canvasNode(canvasObject, partsOf(canvasObject, groups));
}

UiNode canvasNode(Object& canvasObject, const UiParts& parts) {
    UiNode node;
    node.object = &canvasObject;
    node.rect = UiRect::screen();
    applyGroups(node, parts);
    return node;
}

UiNode childNode(const UiNode& parent, Object& child, bool pressFeedback) {
    std::vector<CanvasGroup*> groups;
    return childNode(parent, child, partsOf(child, groups), pressFeedback);
}

UiNode childNode(const UiNode& parent, Object& child, const UiParts& parts, bool pressFeedback) {
    // Without a RectTransform an object fills its parent.
    Vec2 anchorMin{0, 0}, anchorMax{1, 1}, pivot{0.5f, 0.5f}, sizeDelta{0, 0};
    if (const auto* rt = parts.rect) {
        anchorMin = rt->anchorMin();
        anchorMax = rt->anchorMax();
        pivot = rt->pivot();
        sizeDelta = rt->sizeDelta();
    }
    // The anchors span a box in the parent and sizeDelta is added to its size. In a 720 x 1280
    // parent, anchors (0,0) to (1,1) with sizeDelta (-40, 0) give 680 x 1280; equal anchors give
    // an empty box, so sizeDelta is then the size itself.
    Vec2 boxMin = parent.rect.pointAt(anchorMin);
    Vec2 boxSize = parent.rect.pointAt(anchorMax) - boxMin;
    Vec2 size = boxSize + sizeDelta;
    Vec2 anchorReference{boxMin.x + boxSize.x * pivot.x, boxMin.y + boxSize.y * pivot.y};

    const Transform& t = child.transform();
    Vec2 position = anchorReference + t.localPosition().xy();
    Vec3 scale = t.localScale();
    if (pressFeedback) {
        if (const auto* selectable = parts.selectable; selectable && selectable->isPressed())
            scale = scale * selectable->pressedScale();
    }

    UiNode node;
    node.object = &child;
    node.toLayer = parent.toLayer * UiMatrix::trs(position, t.localRotationZ(), {scale.x, scale.y});
    // The pivot is the origin of the element's own space, so rotation and scale, pressed scale
    // included, turn and shrink it about the pivot.
    node.rect = {{-pivot.x * size.x, -pivot.y * size.y}, size};
    node.alpha = parent.alpha;
    node.blocksRaycasts = parent.blocksRaycasts;
    node.interactable = parent.interactable;
    applyGroups(node, parts);
    return node;
}

UiNode nodeFor(Object& object) {
    std::vector<Object*> chain;  // object first, root last
    for (Object* o = &object; o; o = o->parent()) chain.push_back(o);
    size_t top = chain.size();  // index of the outermost canvas, if any
    for (size_t i = 0; i < chain.size(); ++i)
        if (chain[i]->getComponent<Canvas>()) top = i;

    UiNode node;
    // Index just above the first object to lay out as a child. With the canvas at index 2 the loop
    // handles 1, then 0; with no canvas it starts at the root itself.
    size_t next;
    if (top < chain.size()) {
        node = canvasNode(*chain[top]);
        next = top;
    } else {
        node.rect = UiRect::screen();
        next = chain.size();
    }
    while (next-- > 0) node = childNode(node, *chain[next]);
    return node;
}

}  // namespace engine
