#pragma once
// The screen layer's drawing order: the outermost active canvases by
// sortingOrder (ties in scene order), and inside each canvas depth first,
// a parent before its children and earlier siblings before later ones, so
// whatever comes later is on top. Inactive objects and their subtrees are skipped.
//
// The elements, their layout parts and their graphics are gathered once and
// kept until the scene's structure changes (Scene::structureStamp): a frame
// lays them out and draws them without walking the tree or casting components.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/ui/UiLayout.h"

namespace engine {

class Canvas;
class Graphic;

struct UiGraphic {
    enum class Kind { Image, RawImage, Text, Other };
    Graphic* graphic;
    Kind kind;
};

std::vector<Canvas*> rootCanvases(Scene& scene);

// pressFeedback: lay pressed buttons out at their pressed size (drawing).
// `visit` gets each element's node and its graphics in component order.
using UiVisitor = std::function<void(const UiNode&, std::span<const UiGraphic>)>;
void walkUi(Scene& scene, bool pressFeedback, const UiVisitor& visit);

class UiTree final : public SceneSystem {
public:
    explicit UiTree(Scene& scene) : scene_(scene) {}

    std::vector<Canvas*> rootCanvases();
    void walk(bool pressFeedback, const UiVisitor& visit);
    // Times the elements were gathered again.
    int rebuilds() const { return rebuilds_; }

private:
    struct Element {
        Object* object;
        int parent;  // index of the parent element; -1 for a canvas's top
        UiParts parts;
        int firstGraphic, graphicCount;
        int firstGroup;  // into groups_, fixed up into parts once gathered
    };
    struct Root {
        Canvas* canvas;
        int first, end;  // its elements
    };
    void refresh();
    void gather(Object& object, int parent);
    void collect(Object& object);

    Scene& scene_;
    std::uint64_t stamp_ = ~std::uint64_t{0};
    std::vector<Root> roots_;  // in scene order
    std::vector<Element> elements_;
    std::vector<UiGraphic> graphics_;
    std::vector<CanvasGroup*> groups_;
    std::vector<UiNode> nodes_;  // per element, laid out during a walk
    int rebuilds_ = 0;
};

}  // namespace engine
