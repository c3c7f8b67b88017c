#include "platform/render/KeptWorld.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RedrawCheck.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldRedrawCheck.h"

namespace engine {

namespace {

using Mark = DisplayList::Mark;

Mark since(const Mark& at, const Mark& start) {
    return {at.commands - start.commands, at.vertices - start.vertices, at.indices - start.indices};
}

Mark moved(const Mark& at, const Mark& to, const Mark& from) {
    return {at.commands + to.commands - from.commands, at.vertices + to.vertices - from.vertices,
            at.indices + to.indices - from.indices};
}

bool sameMark(const Mark& a, const Mark& b) {
    return a.commands == b.commands && a.vertices == b.vertices && a.indices == b.indices;
}

bool within(const Mark& m, const KeptDraws& kept) {
    return m.commands <= kept.commands.size() && m.vertices <= kept.vertices.size() &&
           m.indices <= kept.indices.size();
}

}  // namespace

KeptWorld::View KeptWorld::viewOf(const RenderContext& context, const Camera& camera) {
    View v;
    v.drawn = DrawnContext::of(context);
    v.camera = &camera;
    v.cameraPosition = camera.transform().position();
    v.cameraTurn = camera.transform().rotationZ();
    v.cameraSize = camera.orthographicSize;
    return v;
}

bool KeptWorld::sameView(const View& a, const View& b) {
    // Bit for bit, field by field (the struct has padding).
    auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    return a.drawn.sameAs(b.drawn) && a.camera == b.camera &&
           same(a.cameraPosition, b.cameraPosition) && same(a.cameraTurn, b.cameraTurn) &&
           same(a.cameraSize, b.cameraSize);
}

void KeptWorld::record(RenderContext& context, const Camera& camera) {
    RendererList& list = scene_.system<RendererList>();
    list.slots();  // gathered again first if the scene changed shape
    freshDraws_ = 0;
    const RenderContext::KeepFrom startFrom = context.keepFrom();
    const Mark start = startFrom.list;
    const View view = viewOf(context, camera);
    const bool touch = ++framesSinceTouch_ >= touchEvery_;
    if (touch) framesSinceTouch_ = 0;
    if (!context.records() || !viewKept_ || touch || !sameView(view, view_)) list.markAll();

    bool held = true;
    if (list.anyMarked()) {
        const size_t holdsFrom = context.recording().holdCount();
        walk(list, context, camera, start);
        context.keepSince(startFrom, kept_, false);
        held = holdTextures(context.recording(), holdsFrom);
    } else {
        context.repeatHeld(kept_, {}, {kept_.commands.size(), kept_.vertices.size(), kept_.indices.size()},
                           kept_.drawCalls, holder_);
    }
    // A drawing that let a sprite size go leaves the others' kept draws naming what the cache no longer holds.
    view_ = view;
    viewKept_ = context.records() && held && context.spriteGeneration() == view.drawn.spriteGeneration;

    if (redrawCheckOn()) WorldRedrawCheck::compare(list, context, camera, start);
}

void KeptWorld::walk(RendererList& list, RenderContext& context, const Camera& camera, const Mark& start) {
    const std::vector<int>& order = list.drawOrder();
    std::vector<RendererList::Slot>& slots = list.slots();
    size_t runFrom = 0;  // the unmarked renderers waiting to be copied: order[runFrom, pos)
    for (size_t pos = 0; pos < order.size(); ++pos) {
        RendererList::Slot& slot = slots[static_cast<size_t>(order[pos])];
        const bool copies = !slot.changed && within(slot.range.to, kept_);
        const bool joinsRun = copies && (runFrom == pos ||
                                         sameMark(slots[static_cast<size_t>(order[pos - 1])].range.to, slot.range.from));
        if (!joinsRun) {
            copyRun(order, slots, context, start, runFrom, pos);
            runFrom = pos;
        }
        if (copies) continue;
        drawAfresh(slot, context, camera, start);
        runFrom = pos + 1;
    }
    copyRun(order, slots, context, start, runFrom, order.size());
    bool anyLeft = false;
    for (int at : order) anyLeft = anyLeft || slots[static_cast<size_t>(at)].changed;
    list.clearMarks();
    if (anyLeft) list.markAgain();
}

void KeptWorld::copyRun(const std::vector<int>& order, std::vector<RendererList::Slot>& slots,
                        RenderContext& context, const Mark& start, size_t from, size_t to) {
    if (from >= to) return;
    auto slotAt = [&](size_t pos) -> RendererList::Slot& { return slots[static_cast<size_t>(order[pos])]; };
    const Mark keptFrom = slotAt(from).range.from, keptTo = slotAt(to - 1).range.to;
    int drawCalls = 0;
    for (size_t pos = from; pos < to; ++pos) drawCalls += slotAt(pos).range.drawCalls;
    const Mark here = since(context.keepFrom().list, start);
    context.repeatHeld(kept_, keptFrom, keptTo, drawCalls, holder_);
    for (size_t pos = from; pos < to; ++pos) {
        RendererList::Range& range = slotAt(pos).range;
        range.from = moved(range.from, here, keptFrom);
        range.to = moved(range.to, here, keptFrom);
    }
}

void KeptWorld::drawAfresh(RendererList::Slot& slot, RenderContext& context, const Camera& camera,
                           const Mark& start) {
    const RenderContext::KeepFrom from = context.keepFrom();
    slot.renderer->draw(context, camera);
    const RenderContext::KeepFrom to = context.keepFrom();
    slot.range = {since(from.list, start), since(to.list, start), to.drawCalls - from.drawCalls};
    slot.changed = !slot.renderer->drawingKept() || !context.records();
    ++freshDraws_;
}

bool KeptWorld::holdTextures(const DisplayList& recording, size_t holdsFrom) {
    drawn_.clear();
    for (const DrawCommand& c : kept_.commands)
        if (c.texture) drawn_.push_back(c.texture);
    std::sort(drawn_.begin(), drawn_.end());
    drawn_.erase(std::unique(drawn_.begin(), drawn_.end()), drawn_.end());
    if (drawn_ == held_) return true;

    auto holder = std::make_shared<std::vector<TexturePtr>>();
    holder->reserve(drawn_.size());
    for (const Texture* texture : drawn_) {
        // Held by the last frame's holder, by this frame's fresh draws, or by its owner.
        TexturePtr hold;
        const auto was = std::lower_bound(held_.begin(), held_.end(), texture);
        if (was != held_.end() && *was == texture) hold = (*holder_)[static_cast<size_t>(was - held_.begin())];
        if (!hold) hold = recording.holdOf(texture, holdsFrom);
        if (!hold) hold = std::const_pointer_cast<Texture>(texture->weak_from_this().lock());
        if (!hold) {
            holder_.reset();
            held_.clear();
            return false;
        }
        holder->push_back(std::move(hold));
    }
    holder_ = std::move(holder);
    held_ = drawn_;
    return true;
}

}  // namespace engine
