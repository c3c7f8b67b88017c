/*
 * Redraws the world into a side list and compares it with the kept commands, first as a whole and
 * then, only on a difference, renderer by renderer to find the first that differs. One call logs
 * at most one error and counts one missed redraw.
 */
#include "platform/render/WorldRedrawCheck.h"

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/render/RedrawCheck.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Renderer.h"
#include "platform/render/RendererList.h"

namespace engine::WorldRedrawCheck {

namespace {

// Whether the commands [from, to) of `a` draw what `b`'s [bFrom, bTo) draw.
bool sameCommands(const DisplayList& a, size_t from, size_t to, const DisplayList& b, size_t bFrom, size_t bTo) {
    // Equal lengths are checked first because the loop indexes both lists by the first one's
    // length.
    if (to - from != bTo - bFrom) return false;
    for (size_t i = 0; i < to - from; ++i)
        if (!a.same(a.commands()[from + i], b, b.commands()[bFrom + i])) return false;
    return true;
}

}  // namespace

void compare(RendererList& list, RenderContext& context, const Camera& camera, const DisplayList::Mark& start) {
    static DisplayList fresh;
    fresh.clear();
    const std::vector<int>& order = list.drawOrder();
    std::vector<RendererList::Slot>& slots = list.slots();
    std::vector<size_t> freshEnds;  // where each renderer's fresh draws end
    freshEnds.reserve(order.size());
    context.recordAside(fresh, [&] {
        for (int at : order) {
            slots[static_cast<size_t>(at)].renderer->draw(context, camera);
            freshEnds.push_back(context.recording().commands().size());  // `fresh` is being recorded into
        }
    });
    // recordAside swapped the lists back: `fresh` holds the fresh drawing.
    const DisplayList& kept = context.recording();
    if (sameCommands(kept, start.commands, kept.commands().size(), fresh, 0, fresh.commands().size())) return;

    // This name stays when each renderer's own range matches and yet the whole does not, for
    // instance when the kept list holds commands outside those ranges.
    std::string who = "the world's order";
    size_t freshFrom = 0;
    for (size_t pos = 0; pos < order.size(); ++pos) {
        const RendererList::Slot& slot = slots[static_cast<size_t>(order[pos])];
        // Slot ranges count from the world's start: with start.commands 10, a range of 4 to 6 is
        // commands 14 to 16 of the kept list. Fresh ranges run from one end to the next, so ends
        // 3, 3, 7 mean the second renderer drew nothing.
        const size_t from = start.commands + slot.range.from.commands, to = start.commands + slot.range.to.commands;
        if (!sameCommands(kept, from, to, fresh, freshFrom, freshEnds[pos])) {
            who = "'" + slot.renderer->object().path() + "'";
            break;
        }
        freshFrom = freshEnds[pos];
    }
    Log::error("world redraw check: the kept world differs from a fresh drawing at " + who +
               " (a change of its drawing was not marked)");
    noteMissedRedraw();
}

}  // namespace engine::WorldRedrawCheck
