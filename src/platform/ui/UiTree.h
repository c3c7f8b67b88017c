#pragma once
// The screen layer's drawing order: the outermost active canvases by
// sortingOrder (ties in scene order), and inside each canvas depth first,
// a parent before its children and earlier siblings before later ones, so
// whatever comes later is on top. Inactive objects and their subtrees are skipped.
//
// The elements, their layout parts and their graphics are gathered once and
// kept until the scene's structure changes (Scene::structureStamp): a frame
// lays them out and draws them without walking the tree or casting components.
//
// Drawing goes further: each object under a canvas holds that canvas's mark
// (Object::setDrawMark), which anything that changes how it draws sets. A
// canvas whose mark is clear is not walked at all: the draws it recorded the
// last time are recorded again (KeptCanvas). With the redraw check on
// (RedrawCheck.h) such a canvas is walked anyway and the two compared.
#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/ui/KeptCanvas.h"
#include "platform/ui/UiLayout.h"

namespace engine {

class Canvas;
class Graphic;
class RenderContext;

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
    // The screen layer's drawing into `context`: `draw` gets the elements of
    // each canvas that changed (laid out with press feedback); the others
    // record what they drew last again.
    void draw(RenderContext& context, const UiVisitor& draw);
    // Times the elements were gathered again.
    int rebuilds() const { return rebuilds_; }
    // Times `canvas` was walked to be drawn since it was first gathered
    // (walks the redraw check makes of unchanged canvases do not count).
    int redraws(const Canvas& canvas) const;

private:
    // One per outermost canvas held, at a fixed address: the objects under the
    // canvas point at its mark.
    struct Slot {
        const Canvas* canvas = nullptr;  // null while free
        std::uint8_t mark = 1;          // set: walk it the next time it is drawn
        KeptCanvas kept;
        int redraws = 0;
    };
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
        Slot* slot;
    };
    void refresh();
    void gather(Object& object, int parent);
    void collect(Object& object);
    // Gives the new roots their slots, keeping a canvas's slot (and, when its
    // elements are the same ones, what it drew) from the last gathering.
    void assignSlots(const std::vector<Root>& before, const std::vector<Element>& elementsBefore,
                     const std::vector<UiGraphic>& graphicsBefore);
    Slot& freeSlot();
    // The roots in drawing order, kept until the roots or their canvases' sortingOrders change.
    const std::vector<const Root*>& drawingOrder();
    // Lays out and visits the root's elements; false when the visitor changed the tree.
    bool walkRoot(const Root& root, bool pressFeedback, const UiVisitor& visit);
    // Walks a canvas that marked nothing, to compare it with what it drew last.
    bool checkUnchanged(const Root& root, RenderContext& context, const UiVisitor& draw);

    Scene& scene_;
    std::uint64_t stamp_ = ~std::uint64_t{0};
    std::vector<Root> roots_;  // in scene order
    std::vector<const Root*> order_;  // see drawingOrder()
    std::vector<Element> elements_;
    std::vector<UiGraphic> graphics_;
    std::vector<CanvasGroup*> groups_;
    std::vector<UiNode> nodes_;  // per element, laid out during a walk
    std::deque<Slot> slots_;
    int rebuilds_ = 0;
};

}  // namespace engine
