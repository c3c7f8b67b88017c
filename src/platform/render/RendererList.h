#pragma once
// The world's renderers and cameras in scene order (depth first), kept from
// frame to frame and gathered again only when the scene's structure changes
// (Scene::structureStamp), so a frame neither walks the tree nor casts every
// component to find what it draws.
//
// Beside the list, a dense table holds what the world pass needs of each
// renderer without visiting it: whether its drawing changed since it last
// drew, its sort key, and where its draws lie in the last frame's world
// recording (see KeptWorld). Marks come from the renderers' setters and from
// their transforms: the list stamps every transform a renderer hangs from and
// watches the scene's changes of stamped transforms, so a moving parent marks
// the renderers below it.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/render/DisplayList.h"

namespace engine {

class Renderer;
class Camera;

class RendererList final : public SceneSystem, public TransformWatcher {
public:
    explicit RendererList(Scene& scene);
    ~RendererList() override;

    // Renderers under active objects, in scene order (enabled or not: that is checked when drawing).
    const std::vector<Renderer*>& renderers();
    // Cameras under active objects, in scene order.
    const std::vector<Camera*>& cameras();
    // Times the lists were gathered again.
    int rebuilds() const { return rebuilds_; }

    // Where a renderer's last draws lie in the kept world recording.
    struct Range {
        DisplayList::Mark from, to;
        int drawCalls = 0;
        int callsBefore = 0;  // the draws that recorded the world before it
    };
    struct Slot {
        Renderer* renderer = nullptr;
        bool enabled = false;
        bool changed = true;  // must draw afresh: marked, new, or its last draw not kept
        int order = 0;        // sort key: sortingOrder, then farther depth first
        float depth = 0;
        int position = -1;  // its place in drawOrder(); -1 when not drawn
        Range range;
    };
    // The table, in the same order as renderers() (gathered again first when the scene's structure changed).
    std::vector<Slot>& slots();
    // The enabled slots' places in the table, in drawing order (the marked
    // slots' sort keys read again first; sorted again when one changed).
    const std::vector<int>& drawOrder();
    // Whether any slot was marked since clearMarks(), or the table was gathered again.
    bool anyMarked() const { return allMarked_ || !marked_.empty(); }
    // Every slot counts as marked: marked all at once, or the table gathered again.
    bool allMarked() const { return allMarked_; }
    // The slots marked since clearMarks(), each once (meaningless while allMarked()).
    const std::vector<int>& markedSlots() const { return marked_; }
    void clearMarks() {
        allMarked_ = false;
        marked_.clear();
    }
    // A slot stays marked after clearMarks() (it draws afresh every frame).
    void markAgain(int slot) { marked_.push_back(slot); }
    // Marks every renderer: the next frame draws each afresh.
    void markAll();
    // Counts the changes of the drawing order (gathered again or sorted into a new order).
    std::uint64_t orderVersion() const { return orderVersion_; }

    // Marks the renderer (one this list does not hold is left alone).
    void mark(const Renderer& renderer);
    void transformChanged(Transform& transform) override;

private:
    void refresh();
    void markBelow(Object& object);
    void markSlot(size_t at);
    void readSortKeys();
    void sortDrawOrder();
    bool drawsBefore(int a, int b) const;
    // Whether the draw order is still sorted after only keysMoved_ moved.
    bool stillSorted() const;

    Scene& scene_;
    std::uint64_t stamp_ = ~std::uint64_t{0};
    std::uint64_t worldStamp_ = 0;  // on the transforms of this gathering, unique to it
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Slot> slots_;
    // The slots by their renderer's object, in address order: a moved object
    // finds its renderers here without visiting its components.
    std::vector<std::pair<const Object*, int>> slotsByObject_;
    std::vector<int> drawOrder_;
    bool sortStale_ = true;
    std::vector<int> keysMoved_;  // slots whose sort key changed since the order was last sorted
    bool drawOrderGathered_ = false;  // drawOrder_ holds this gathering's enabled slots
    std::vector<int> marked_;  // the slots turned changed since clearMarks()
    bool allMarked_ = true;
    std::uint64_t orderVersion_ = 0;
    int rebuilds_ = 0;
};

}  // namespace engine
