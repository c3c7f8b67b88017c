#include "platform/ui/UiTree.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"

namespace engine {

namespace {

void collectCanvases(Object& object, std::vector<Canvas*>& out) {
    if (!object.activeInHierarchy()) return;
    if (auto* canvas = object.getComponent<Canvas>(); canvas && canvas->enabled()) {
        out.push_back(canvas);
        return;  // a canvas inside this one draws as part of it
    }
    for (auto& child : object.children()) collectCanvases(*child, out);
}

void walkChildren(const UiNode& parent, bool pressFeedback, const std::function<void(const UiNode&)>& visit) {
    for (auto& child : parent.object->children()) {
        if (!child->activeSelf()) continue;
        UiNode node = childNode(parent, *child, pressFeedback);
        visit(node);
        walkChildren(node, pressFeedback, visit);
    }
}

}  // namespace

std::vector<Canvas*> rootCanvases(Scene& scene) {
    std::vector<Canvas*> canvases;
    for (auto& root : scene.roots()) collectCanvases(*root, canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

void walkUi(Scene& scene, bool pressFeedback, const std::function<void(const UiNode&)>& visit) {
    for (Canvas* canvas : rootCanvases(scene)) {
        UiNode top = canvasNode(canvas->object());
        visit(top);
        walkChildren(top, pressFeedback, visit);
    }
}

}  // namespace engine
