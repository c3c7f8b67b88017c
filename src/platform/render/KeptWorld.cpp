/*
 * Records the world's renderers into the context, copying the draws of those that did not change
 * from the world kept at an earlier record. record() picks one of three ways: copy everything when
 * nothing is marked, replace just the marked draws when the drawing order still stands, or walk
 * all renderers and keep the result anew. Each slot's range says where its renderer's draws lie in
 * kept_, counted from the world's start, and has to match kept_ again by the time record()
 * returns. hold_ goes with kept_, since the kept commands point at textures.
 */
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

// Shifts a mark from one origin to another: command 7 counted from 5 and laid at 20 becomes 22. An
// empty `from` simply adds `to`.
Mark moved(const Mark& at, const Mark& to, const Mark& from) {
    return {at.commands + to.commands - from.commands, at.vertices + to.vertices - from.vertices,
            at.indices + to.indices - from.indices};
}

bool sameMark(const Mark& a, const Mark& b) {
    return a.commands == b.commands && a.vertices == b.vertices && a.indices == b.indices;
}

// A range that ends past the kept world cannot be copied from it, so walk() draws such a renderer
// afresh.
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

// Comparing bits leans towards drawing again: among floating-point values 0.0 and -0.0 count as
// different, while a NaN that stays the same does not force a redraw every frame.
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
    const RenderContext::KeepFrom start = context.keepFrom();
    const View view = viewOf(context, camera);
    const bool touch = ++framesSinceTouch_ >= touchEvery_;
    if (touch) framesSinceTouch_ = 0;
    // Any of these makes every kept draw unusable or due for renewal. With touchEvery_ at 3, two
    // records may copy and the third draws everything afresh.
    if (!context.records() || !viewKept_ || touch || !sameView(view, view_)) list.markAll();

    bool held = true;
    if (list.anyMarked()) {
        const size_t holdsFrom = context.recording().holdCount();
        const std::vector<int>& order = list.drawOrder();  // sorted again first if a marked key moved
        // The shorter way relies on the stretches between marked renderers lying in kept_ in this
        // very order, so it needs the order kept_ was laid out in. The version is read after
        // drawOrder(), which may sort again.
        if (!list.allMarked() && keptOrder_ == list.orderVersion()) {
            held = walkMarked(list, order, context, camera, start, holdsFrom);
        } else {
            walk(list, order, context, camera, start.list);
            keepWhole(list, order, context, start);
            held = holdTextures(context.recording(), holdsFrom);
        }
    } else {
        context.repeatHeld(kept_, {}, {kept_.commands.size(), kept_.vertices.size(), kept_.indices.size()},
                           kept_.drawCalls, hold_.holder());
    }
    // A drawing that let a sprite size go leaves the others' kept draws naming what the cache no longer holds.
    view_ = view;
    // The generation in `view` was read before drawing. If a draw changed it, or the textures
    // could not be held, the next record marks every renderer.
    viewKept_ = context.records() && held && context.spriteGeneration() == view.drawn.spriteGeneration;

    if (redrawCheckOn()) WorldRedrawCheck::compare(list, context, camera, start.list);
}

void KeptWorld::walk(RendererList& list, const std::vector<int>& order, RenderContext& context, const Camera& camera,
                     const Mark& start) {
    std::vector<RendererList::Slot>& slots = list.slots();
    size_t runFrom = 0;  // the unmarked renderers waiting to be copied: order[runFrom, pos)
    for (size_t pos = 0; pos < order.size(); ++pos) {
        RendererList::Slot& slot = slots[static_cast<size_t>(order[pos])];
        const bool copies = !slot.changed && within(slot.range.to, kept_);
        // A run is copied as one piece, so each renderer has to start in kept_ where the one
        // before it ends. For A, B, C, D with only B marked, A is copied, B drawn, then C and D go
        // in one copy if they adjoin.
        const bool joinsRun = copies && (runFrom == pos ||
                                         sameMark(slots[static_cast<size_t>(order[pos - 1])].range.to, slot.range.from));
        if (!joinsRun) {
            copyRun(order, slots, context, runFrom, pos);
            runFrom = pos;
        }
        if (copies) continue;
        drawAfresh(slot, context, camera, start);
        runFrom = pos + 1;
    }
    copyRun(order, slots, context, runFrom, order.size());
    // drawAfresh() leaves `changed` set on renderers that have to be drawn again next time, and
    // these are marked anew once this frame's marks are cleared.
    list.clearMarks();
    for (int at : order)
        if (slots[static_cast<size_t>(at)].changed) list.markAgain(at);
}

bool KeptWorld::walkMarked(RendererList& list, const std::vector<int>& order, RenderContext& context,
                           const Camera& camera, const RenderContext::KeepFrom& start, size_t holdsFrom) {
    std::vector<RendererList::Slot>& slots = list.slots();
    fresh_.clear();
    for (int at : list.markedSlots())
        if (slots[static_cast<size_t>(at)].position >= 0) fresh_.push_back(slots[static_cast<size_t>(at)].position);
    // The stretches are copied front to back, so the positions have to rise.
    std::sort(fresh_.begin(), fresh_.end());

    // The unmarked renderers between two marked ones lie together in the kept
    // world, laid out in this order: each such stretch is one copy.
    Mark keptAt{};
    int callsAt = 0;
    bool sameSizes = true;  // every fresh draw recorded as much as the one it replaces
    for (int& pos : fresh_) {
        const int at = order[static_cast<size_t>(pos)];
        RendererList::Slot& slot = slots[static_cast<size_t>(at)];
        // Taken by value, since drawAfresh() overwrites the slot's range and the old one still
        // says where the next copy starts. With fresh draws at commands 4 to 6 and 10 to 11 of 15,
        // the copies are 0 to 4, 6 to 10 and 11 to 15.
        const RendererList::Range old = slot.range;
        copyKept(context, keptAt, old.from, old.callsBefore - callsAt);
        drawAfresh(slot, context, camera, start.list);
        sameSizes = sameSizes && old.drawCalls == slot.range.drawCalls &&
                    sameMark(since(old.to, old.from), since(slot.range.to, slot.range.from));
        keptAt = old.to;
        callsAt = old.callsBefore + old.drawCalls;
        pos = at;  // fresh_ now names the slots
    }
    copyKept(context, keptAt, {kept_.commands.size(), kept_.vertices.size(), kept_.indices.size()},
             kept_.drawCalls - callsAt);
    list.clearMarks();
    for (int at : fresh_)
        if (slots[static_cast<size_t>(at)].changed) list.markAgain(at);

    // One draw of another size shifts everything after it, so the kept world and all ranges have
    // to be laid out again.
    if (!sameSizes) {
        keepWhole(list, order, context, start);
        return holdTextures(context.recording(), holdsFrom);
    }
    // Nothing moved: the fresh draws take the places of the ones they replace.
    const DisplayList& recording = context.recording();
    bool heldAlready = true;
    for (int at : fresh_) {
        const RendererList::Range& range = slots[static_cast<size_t>(at)].range;
        // Ranges count from the world's start, but the recording may already have held other
        // draws, so its start is added to find them there.
        const Mark from = moved(range.from, start.list, {}), to = moved(range.to, start.list, {});
        recording.keepOver(from, to, kept_, range.from);
        for (size_t c = from.commands; c < to.commands; ++c) {
            const Texture* texture = recording.commands()[c].texture;
            heldAlready = heldAlready && (!texture || hold_.holds(texture));
        }
    }
    // The holder may go on holding a texture no longer drawn until the next
    // frame that draws every renderer afresh.
    return heldAlready || holdTextures(recording, holdsFrom);
}

void KeptWorld::copyKept(RenderContext& context, const Mark& from, const Mark& to, int drawCalls) {
    // Draw calls without any commands are still passed on, so that the context's count stays
    // right.
    if (sameMark(from, to) && drawCalls == 0) return;
    context.repeatHeld(kept_, from, to, drawCalls, hold_.holder());
}

void KeptWorld::keepWhole(RendererList& list, const std::vector<int>& order, RenderContext& context,
                          const RenderContext::KeepFrom& start) {
    context.keepSince(start, kept_, false);
    keptOrder_ = list.orderVersion();
    // The world is the renderers' draws one after another in drawing order.
    std::vector<RendererList::Slot>& slots = list.slots();
    // Only the size of each range is used here, because copied renderers still have places in the
    // old kept world and fresh ones have places in the new recording. Sizes of 3 and 2 commands
    // become 0 to 3 and 3 to 5.
    Mark at{};
    int calls = 0;
    for (int index : order) {
        RendererList::Range& range = slots[static_cast<size_t>(index)].range;
        const Mark size = since(range.to, range.from);
        range.from = at;
        range.to = moved(at, size, {});
        range.callsBefore = calls;
        at = range.to;
        calls += range.drawCalls;
    }
}

void KeptWorld::copyRun(const std::vector<int>& order, std::vector<RendererList::Slot>& slots,
                        RenderContext& context, size_t from, size_t to) {
    if (from >= to) return;
    auto slotAt = [&](size_t pos) -> RendererList::Slot& { return slots[static_cast<size_t>(order[pos])]; };
    int drawCalls = 0;
    for (size_t pos = from; pos < to; ++pos) drawCalls += slotAt(pos).range.drawCalls;
    context.repeatHeld(kept_, slotAt(from).range.from, slotAt(to - 1).range.to, drawCalls, hold_.holder());
}

void KeptWorld::drawAfresh(RendererList::Slot& slot, RenderContext& context, const Camera& camera,
                           const Mark& start) {
    const RenderContext::KeepFrom from = context.keepFrom();
    slot.renderer->draw(context, camera);
    const RenderContext::KeepFrom to = context.keepFrom();
    slot.range.from = since(from.list, start);
    slot.range.to = since(to.list, start);
    slot.range.drawCalls = to.drawCalls - from.drawCalls;
    // Without a recording there is nothing to copy from later, so the renderer stays marked
    // whatever it says itself.
    slot.changed = !slot.renderer->drawingKept() || !context.records();
    ++freshDraws_;
}

// A false result reaches record(), which then does not trust the kept world in the next frame.
bool KeptWorld::holdTextures(const DisplayList& recording, size_t holdsFrom) {
    return hold_.holdAll(kept_.commands, recording, holdsFrom);
}

}  // namespace engine
