#include "platform/ui/UiTree.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

UiGraphic::Kind kindOf(Graphic* graphic) {
    if (dynamic_cast<Image*>(graphic)) return UiGraphic::Kind::Image;
    if (dynamic_cast<RawImage*>(graphic)) return UiGraphic::Kind::RawImage;
    if (dynamic_cast<Text*>(graphic)) return UiGraphic::Kind::Text;
    return UiGraphic::Kind::Other;
}

}  // namespace

std::vector<Canvas*> rootCanvases(Scene& scene) { return scene.system<UiTree>().rootCanvases(); }

void walkUi(Scene& scene, bool pressFeedback, const UiVisitor& visit) {
    scene.system<UiTree>().walk(pressFeedback, visit);
}

void UiTree::gather(Object& object, int parent) {
    std::vector<CanvasGroup*> groups;
    Element e{&object, parent, partsOf(object, groups), static_cast<int>(graphics_.size()), 0,
              static_cast<int>(groups_.size())};
    groups_.insert(groups_.end(), groups.begin(), groups.end());
    for (Graphic* graphic : object.getComponents<Graphic>()) graphics_.push_back({graphic, kindOf(graphic)});
    e.graphicCount = static_cast<int>(graphics_.size()) - e.firstGraphic;
    const int index = static_cast<int>(elements_.size());
    elements_.push_back(e);
    for (auto& child : object.children())
        if (child->activeSelf()) gather(*child, index);
}

void UiTree::collect(Object& object) {
    if (!object.activeInHierarchy()) return;
    if (auto* canvas = object.getComponent<Canvas>(); canvas && canvas->enabled()) {
        const int first = static_cast<int>(elements_.size());
        gather(object, -1);
        roots_.push_back({canvas, first, static_cast<int>(elements_.size())});
        return;  // a canvas inside this one draws as part of it
    }
    for (auto& child : object.children()) collect(*child);
}

void UiTree::refresh() {
    if (stamp_ == scene_.structureStamp()) return;
    stamp_ = scene_.structureStamp();
    roots_.clear();
    elements_.clear();
    graphics_.clear();
    groups_.clear();
    for (auto& root : scene_.roots()) collect(*root);
    for (Element& e : elements_) e.parts.groups = groups_.data() + e.firstGroup;
    ++rebuilds_;
}

std::vector<Canvas*> UiTree::rootCanvases() {
    refresh();
    std::vector<Canvas*> canvases;
    for (const Root& r : roots_) canvases.push_back(r.canvas);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return canvases;
}

void UiTree::walk(bool pressFeedback, const UiVisitor& visit) {
    refresh();
    std::vector<const Root*> order;
    for (const Root& r : roots_) order.push_back(&r);
    std::stable_sort(order.begin(), order.end(),
                     [](const Root* a, const Root* b) { return a->canvas->sortingOrder() < b->canvas->sortingOrder(); });
    nodes_.resize(elements_.size());
    // A visitor that changes the tree (it should not) ends the walk rather than read stale elements.
    const std::uint64_t stamp = stamp_;
    for (const Root* root : order) {
        for (int i = root->first; i < root->end; ++i) {
            const Element& e = elements_[static_cast<size_t>(i)];
            nodes_[static_cast<size_t>(i)] = e.parent < 0 ? canvasNode(*e.object, e.parts)
                                                          : childNode(nodes_[static_cast<size_t>(e.parent)], *e.object,
                                                                      e.parts, pressFeedback);
            visit(nodes_[static_cast<size_t>(i)],
                  std::span<const UiGraphic>(graphics_.data() + e.firstGraphic, static_cast<size_t>(e.graphicCount)));
            if (scene_.structureStamp() != stamp) return;
        }
    }
}

}  // namespace engine
