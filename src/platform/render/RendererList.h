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
    };
    struct Slot {
        Renderer* renderer = nullptr;
        bool enabled = false;
        bool changed = true;  // must draw afresh: marked, new, or its last draw not kept
        int order = 0;        // sort key: sortingOrder, then farther depth first
        float depth = 0;
        Range range;
    };
    // The table, in the same order as renderers() (gathered again first when the scene's structure changed).
    std::vector<Slot>& slots();
    // The enabled slots' places in the table, in drawing order (the marked
    // slots' sort keys read again first; sorted again when one changed).
    const std::vector<int>& drawOrder();
    // Whether any slot was marked since clearMarks(), or the table was gathered again.
    bool anyMarked() const { return anyMarked_; }
    void clearMarks() { anyMarked_ = false; }
    // Some slot stays marked (it draws afresh every frame).
    void markAgain() { anyMarked_ = true; }
    // Marks every renderer: the next frame draws each afresh.
    void markAll();

    // Marks the renderer (one this list does not hold is left alone).
    void mark(const Renderer& renderer);
    void transformChanged(Transform& transform) override;

private:
    void refresh();
    void markBelow(Object& object);
    void readSortKeys();
    void sortDrawOrder();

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
    bool drawOrderGathered_ = false;  // drawOrder_ holds this gathering's enabled slots
    bool anyMarked_ = true;
    int rebuilds_ = 0;
};

}  // namespace engine
