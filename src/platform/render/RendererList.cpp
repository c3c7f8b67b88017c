#include "platform/render/RendererList.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace engine {

namespace {

void gather(const Object& object, std::vector<Renderer*>& renderers, std::vector<Camera*>& cameras) {
    if (!object.activeInHierarchy()) return;
    for (const auto& c : object.components()) {
        if (c->destroyPending()) continue;
        if (auto* renderer = dynamic_cast<Renderer*>(c.get())) renderers.push_back(renderer);
        else if (auto* camera = dynamic_cast<Camera*>(c.get())) cameras.push_back(camera);
    }
    for (const auto& child : object.children()) gather(*child, renderers, cameras);
}

// Every gathering of every list stamps its transforms with a number of its own.
std::uint64_t nextWorldStamp() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

RendererList::RendererList(Scene& scene) : scene_(scene) { scene_.setTransformWatcher(this); }

RendererList::~RendererList() {
    if (scene_.transformWatcher() == this) scene_.setTransformWatcher(nullptr);
}

void RendererList::refresh() {
    if (stamp_ == scene_.structureStamp()) return;
    stamp_ = scene_.structureStamp();
    renderers_.clear();
    cameras_.clear();
    for (const auto& root : scene_.roots()) gather(*root, renderers_, cameras_);
    ++rebuilds_;

    // A renderer still here keeps its slot's state (its marks, its place in the last recording).
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(renderers_.size(), Slot{});
    slotsByObject_.clear();
    worldStamp_ = nextWorldStamp();
    for (size_t i = 0; i < renderers_.size(); ++i) {
        Renderer* r = renderers_[i];
        Slot& slot = slots_[i];
        const auto was = static_cast<size_t>(r->worldSlot_);
        if (r->worldList_ == this && was < old.size() && old[was].renderer == r) slot = old[was];
        slot.renderer = r;
        slot.enabled = r->enabled();
        slot.position = -1;  // placed again when the order is gathered
        // Not drawn last frame: no draws of its own to copy.
        if (!slot.enabled) slot.changed = true;
        r->worldList_ = this;
        r->worldSlot_ = static_cast<int>(i);
        slotsByObject_.emplace_back(&r->object(), static_cast<int>(i));
        for (Transform* t = &r->transform(); t && t->worldStamp() != worldStamp_; t = t->parent())
            t->setWorldStamp(worldStamp_);
    }
    std::sort(slotsByObject_.begin(), slotsByObject_.end());
    sortStale_ = true;
    drawOrderGathered_ = false;
    keysMoved_.clear();
    allMarked_ = true;
    marked_.clear();
}

const std::vector<Renderer*>& RendererList::renderers() {
    refresh();
    return renderers_;
}

const std::vector<Camera*>& RendererList::cameras() {
    refresh();
    return cameras_;
}

std::vector<RendererList::Slot>& RendererList::slots() {
    refresh();
    return slots_;
}

const std::vector<int>& RendererList::drawOrder() {
    refresh();
    readSortKeys();
    if (sortStale_) sortDrawOrder();
    return drawOrder_;
}

void RendererList::readSortKeys() {
    // An unmarked renderer's key is as it was: its fields and transforms did not change.
    auto read = [this](Slot& slot) {
        if (!slot.changed || !slot.enabled) return;
        const int order = slot.renderer->sortingOrder();
        const float depth = slot.renderer->sortDepth();
        if (order == slot.order && depth == slot.depth) return;
        slot.order = order;
        slot.depth = depth;
        sortStale_ = true;
        keysMoved_.push_back(static_cast<int>(&slot - slots_.data()));
    };
    if (allMarked_) {
        for (Slot& slot : slots_) read(slot);
    } else {
        for (int at : marked_) read(slots_[static_cast<size_t>(at)]);
    }
}

bool RendererList::drawsBefore(int a, int b) const {
    // Lower order first, then farther first, then scene order (the table's).
    const Slot& x = slots_[static_cast<size_t>(a)];
    const Slot& y = slots_[static_cast<size_t>(b)];
    if (x.order != y.order) return x.order < y.order;
    if (x.depth != y.depth) return x.depth > y.depth;
    return a < b;
}

bool RendererList::stillSorted() const {
    // The order was sorted and only these keys moved: it still is when each
    // of them stays between its neighbours.
    for (int at : keysMoved_) {
        const int pos = slots_[static_cast<size_t>(at)].position;
        if (pos < 0 || static_cast<size_t>(pos) >= drawOrder_.size() || drawOrder_[static_cast<size_t>(pos)] != at)
            return false;
        if (pos > 0 && !drawsBefore(drawOrder_[static_cast<size_t>(pos) - 1], at)) return false;
        if (static_cast<size_t>(pos) + 1 < drawOrder_.size() && !drawsBefore(at, drawOrder_[static_cast<size_t>(pos) + 1]))
            return false;
    }
    return true;
}

void RendererList::sortDrawOrder() {
    sortStale_ = false;
    auto before = [this](int a, int b) { return drawsBefore(a, b); };
    const bool moved = !drawOrderGathered_ || !stillSorted();
    keysMoved_.clear();
    if (!drawOrderGathered_) {
        drawOrder_.clear();
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].enabled) drawOrder_.push_back(static_cast<int>(i));
        drawOrderGathered_ = true;
    } else if (!moved) {
        return;  // a key moved without passing another
    }
    std::sort(drawOrder_.begin(), drawOrder_.end(), before);
    for (size_t pos = 0; pos < drawOrder_.size(); ++pos)
        slots_[static_cast<size_t>(drawOrder_[pos])].position = static_cast<int>(pos);
    ++orderVersion_;
}

void RendererList::markAll() {
    for (Slot& slot : slots_) slot.changed = true;
    allMarked_ = true;
    marked_.clear();
}

void RendererList::markSlot(size_t at) {
    Slot& slot = slots_[at];
    // A slot already changed is listed already (or not drawn, or every slot counts as marked).
    if (slot.changed) return;
    slot.changed = true;
    if (!allMarked_) marked_.push_back(static_cast<int>(at));
}

void RendererList::mark(const Renderer& renderer) {
    const auto at = static_cast<size_t>(renderer.worldSlot_);
    if (renderer.worldList_ != this || at >= slots_.size() || slots_[at].renderer != &renderer) return;
    markSlot(at);
}

void RendererList::transformChanged(Transform& transform) { markBelow(transform.object()); }

void RendererList::markBelow(Object& object) {
    // Only the stamped transforms lead to renderers.
    if (object.transform().worldStamp() != worldStamp_) return;
    auto own = std::lower_bound(slotsByObject_.begin(), slotsByObject_.end(), std::pair<const Object*, int>{&object, 0});
    for (; own != slotsByObject_.end() && own->first == &object; ++own) markSlot(static_cast<size_t>(own->second));
    for (const auto& child : object.children()) markBelow(*child);
}

}  // namespace engine
