/*
 * Flattens the scene's active canvases into arrays of elements, graphics and groups, and walks or
 * draws from those. Each public walk or draw first calls refresh(), which regathers only when the
 * scene's structure stamp has moved, then goes through the roots in drawing order. Every root owns
 * a slot with the mark its objects point at and the draws it last recorded. A clear mark lets
 * draw() replay those instead of walking the canvas. Slots outlive a regathering, so canvases
 * whose elements are unchanged keep their recording.
 */
#include "platform/ui/UiTree.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/RedrawCheck.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

// The first match wins, and a graphic of none of these types becomes Other. Resolved once per
// gathering so that drawing needs no dynamic casts.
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

// Appends the object before its children, so a parent's index is lower than its children's and a
// canvas's elements form one unbroken range. The object's graphics and groups are also added
// before recursing, which keeps each element's share contiguous.
void UiTree::gather(Object& object, int parent) {
    std::vector<CanvasGroup*> groups;
    // These parts point into the local vector and dangle after return; refresh() aims them at
    // groups_ before anyone reads them.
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
    // A disabled canvas does not end the search, so an enabled canvas below it becomes a root of
    // its own.
    if (auto* canvas = object.getComponent<Canvas>(); canvas && canvas->enabled()) {
        const int first = static_cast<int>(elements_.size());
        gather(object, -1);
        roots_.push_back({canvas, first, static_cast<int>(elements_.size()), nullptr});
        return;  // a canvas inside this one draws as part of it
    }
    // Under no canvas (any more): its changes redraw nothing.
    object.setDrawMark(nullptr);
    for (auto& child : object.children()) collect(*child);
}

void UiTree::refresh() {
    if (stamp_ == scene_.structureStamp()) return;
    stamp_ = scene_.structureStamp();
    // The old arrays are swapped out rather than cleared, since assignSlots() compares against
    // them. Swapping vectors leaves their storage in place, so the old parts' group pointers still
    // hold.
    std::vector<Root> rootsBefore;
    std::vector<Element> elementsBefore;
    std::vector<UiGraphic> graphicsBefore;
    std::vector<CanvasGroup*> groupsBefore;  // what the old elements' parts point into
    rootsBefore.swap(roots_);
    elementsBefore.swap(elements_);
    graphicsBefore.swap(graphics_);
    groupsBefore.swap(groups_);
    for (auto& root : scene_.roots()) collect(*root);
    // Done only after all gathering, because groups_ may move its storage while it grows.
    for (Element& e : elements_) e.parts.groups = groups_.data() + e.firstGroup;
    assignSlots(rootsBefore, elementsBefore, graphicsBefore);
    order_.clear();  // it points into the roots before
    ++rebuilds_;
}

UiTree::Slot& UiTree::freeSlot() {
    for (Slot& slot : slots_)
        if (!slot.canvas) return slot;
    // A deque does not move its existing elements when one is added at the end, so marks that
    // objects already point at stay put.
    return slots_.emplace_back();
}

// The old elements are compared by address only: some may be gone.
void UiTree::assignSlots(const std::vector<Root>& before, const std::vector<Element>& elementsBefore,
                         const std::vector<UiGraphic>& graphicsBefore) {
    std::vector<Slot*> kept;
    for (Root& root : roots_) {
        auto old = std::find_if(before.begin(), before.end(), [&](const Root& r) { return r.canvas == root.canvas; });
        if (old == before.end()) {
            root.slot = &freeSlot();
            *root.slot = Slot{};
            root.slot->canvas = root.canvas;
        } else {
            root.slot = old->slot;
            // Parent indices are compared relative to each canvas's first element, because a
            // canvas earlier in the scene may have grown. Parent 12 in a range starting at 10
            // equals parent 17 in one starting at 15: both are 2.
            bool same = old->end - old->first == root.end - root.first;
            for (int i = 0; same && i < root.end - root.first; ++i) {
                const Element& a = elementsBefore[static_cast<size_t>(old->first + i)];
                const Element& b = elements_[static_cast<size_t>(root.first + i)];
                // An object new to the canvas (even one made where a gone one was) does not hold its mark yet.
                same = a.object == b.object && b.object->drawMark() == &root.slot->mark &&
                       (a.parent < 0 ? -1 : a.parent - old->first) == (b.parent < 0 ? -1 : b.parent - root.first) &&
                       a.graphicCount == b.graphicCount &&
                       a.parts.rect == b.parts.rect && a.parts.selectable == b.parts.selectable &&
                       a.parts.groupCount == b.parts.groupCount;
                for (int g = 0; same && g < b.parts.groupCount; ++g)
                    same = groups_[static_cast<size_t>(b.firstGroup + g)] == a.parts.groups[g];
                for (int g = 0; same && g < b.graphicCount; ++g) {
                    const UiGraphic& ga = graphicsBefore[static_cast<size_t>(a.firstGraphic + g)];
                    const UiGraphic& gb = graphics_[static_cast<size_t>(b.firstGraphic + g)];
                    same = ga.graphic == gb.graphic && ga.kind == gb.kind;
                }
            }
            // Only ever sets the mark: one that was already set before the regathering must
            // survive it.
            if (!same) root.slot->mark = 1;
        }
        kept.push_back(root.slot);
        // Has to follow the comparison above, which uses the marks objects held until now to spot
        // newcomers.
        for (int i = root.first; i < root.end; ++i) elements_[static_cast<size_t>(i)].object->setDrawMark(&root.slot->mark);
    }
    // Canvases gone or disabled free their slots (objects still pointing at one only cause a redraw).
    for (const Root& r : before)
        if (std::find(kept.begin(), kept.end(), r.slot) == kept.end()) *r.slot = Slot{};
}

std::vector<Canvas*> UiTree::rootCanvases() {
    refresh();
    std::vector<Canvas*> canvases;
    for (const Root* r : drawingOrder()) canvases.push_back(r->canvas);
    return canvases;
}

const std::vector<const UiTree::Root*>& UiTree::drawingOrder() {
    // Lower sortingOrder first, ties in scene order (the roots' own).
    auto before = [this](const Root* a, const Root* b) {
        // Roots sit in one vector in scene order, so comparing addresses settles ties. Sorting
        // orders 5, 0, 0 for A, B, C draw as B, C, A.
        const int x = a->canvas->sortingOrder(), y = b->canvas->sortingOrder();
        return x != y ? x < y : a < b;
    };
    // The order is checked on every call because a sortingOrder is read live from its canvas,
    // while order_ is otherwise emptied only by a regathering.
    if (order_.size() != roots_.size() || !std::is_sorted(order_.begin(), order_.end(), before)) {
        order_.clear();
        for (const Root& r : roots_) order_.push_back(&r);
        std::sort(order_.begin(), order_.end(), before);
    }
    return order_;
}

bool UiTree::walkRoot(const Root& root, bool pressFeedback, const UiVisitor& visit) {
    // Indexed like elements_. Parents come first in the range, so a child always finds its
    // parent's node filled in during this same walk.
    nodes_.resize(elements_.size());
    // A visitor that changes the tree (it should not) ends the walk rather than read stale elements.
    const std::uint64_t stamp = stamp_;
    for (int i = root.first; i < root.end; ++i) {
        const Element& e = elements_[static_cast<size_t>(i)];
        nodes_[static_cast<size_t>(i)] = e.parent < 0 ? canvasNode(*e.object, e.parts)
                                                      : childNode(nodes_[static_cast<size_t>(e.parent)], *e.object,
                                                                  e.parts, pressFeedback);
        visit(nodes_[static_cast<size_t>(i)],
              std::span<const UiGraphic>(graphics_.data() + e.firstGraphic, static_cast<size_t>(e.graphicCount)));
        if (scene_.structureStamp() != stamp) return false;
    }
    return true;
}

void UiTree::walk(bool pressFeedback, const UiVisitor& visit) {
    refresh();
    for (const Root* root : drawingOrder())
        if (!walkRoot(*root, pressFeedback, visit)) return;
}

// Records the canvas afresh and compares that with its kept draws, logging the first difference.
// Returns false only when the walk was cut short, which makes draw() stop as well.
bool UiTree::checkUnchanged(const Root& root, RenderContext& context, const UiVisitor& draw) {
    KeptCanvas& kept = root.slot->kept;
    kept.begin(context);
    if (!walkRoot(root, true, draw)) {
        context.setKeepNotes(nullptr);
        return false;
    }
    if (const int at = kept.differenceFromKept(context); at >= 0) {
        Log::error("screen layer: canvas " + root.canvas->object().path() +
                   " drew differently with nothing under it marked as changed (first differing draw: " +
                   std::to_string(at) + ")");
        noteMissedRedraw();
    }
    // Kept even after a difference, so the next check compares against this walk.
    kept.keep(context);
    return true;
}

void UiTree::draw(RenderContext& context, const UiVisitor& draw) {
    refresh();
    for (const Root* root : drawingOrder()) {
        Slot& slot = *root->slot;
        if (!slot.mark && slot.kept.usable(context)) {
            if (redrawCheckOn()) {
                if (!checkUnchanged(*root, context, draw)) return;
                continue;
            }
            // A replay that returns false falls through to a full walk.
            if (slot.kept.replay(context)) continue;
        }
        ++slot.redraws;
        slot.kept.begin(context);
        const bool whole = walkRoot(*root, true, draw);
        slot.kept.keep(context);
        if (!whole) {
            // A partial recording must not be replayed, so it is dropped. The mark also stays set,
            // as the return comes before it is cleared.
            slot.kept.forget();
            return;
        }
        slot.mark = 0;
    }
}

// Reads the last gathering without refreshing it, and gives 0 for a canvas that was not a root
// there, such as a nested one.
int UiTree::redraws(const Canvas& canvas) const {
    for (const Root& r : roots_)
        if (r.canvas == &canvas) return r.slot->redraws;
    return 0;
}

}  // namespace engine
