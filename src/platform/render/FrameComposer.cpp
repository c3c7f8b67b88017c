#include "platform/render/FrameComposer.h"

#include "platform/render/DamageRegion.h"
#include "platform/render/RenderContext.h"

namespace engine {

namespace {

// How far ahead the line-up looks for a command's partner before it counts
// as changed: enough for a few draws coming or going between two frames.
constexpr size_t kLookAhead = 24;

bool meets(const SDL_Rect& a, const SDL_Rect& b) { return !rectEmpty(intersectRect(a, b)) && !rectEmpty(b); }

// A scaled picture drawn as a plain rectangle is resampled from where its
// clip starts, so drawn again in part it may not match itself: it is only
// ever drawn again whole.
bool drawsDifferentlyWhenClipped(const DrawCommand& c) {
    return c.kind == DrawCommand::Kind::Geometry && c.texture && !c.exact;
}

// Grows the damage until every such picture it touches lies inside it; false
// when that does not settle.
bool takeInWholePictures(const DisplayList& list, DamageRegion& damage) {
    for (int round = 0; round < 4; ++round) {
        bool grew = false;
        const std::vector<SDL_Rect> rects = damage.rects();
        for (const DrawCommand& c : list.commands()) {
            if (!drawsDifferentlyWhenClipped(c)) continue;
            for (const SDL_Rect& r : rects) {
                if (!meets(c.bounds, r)) continue;
                if (!damage.covers(c.bounds)) {
                    damage.add(c.bounds);
                    grew = true;
                }
                break;
            }
        }
        if (!grew) return true;
    }
    return false;
}

}  // namespace

std::vector<SDL_Rect> changedRects(const DisplayList& before, const DisplayList& after) {
    const auto& a = before.commands();
    const auto& b = after.commands();
    std::vector<SDL_Rect> rects;
    size_t i = 0, j = 0;
    auto sameAt = [&](size_t ai, size_t bj) { return before.same(a[ai], after, b[bj]); };
    while (i < a.size() && j < b.size()) {
        if (sameAt(i, j)) {
            ++i, ++j;
            continue;
        }
        // The nearest partner of either one further on; what lies between went or came.
        size_t skipA = 0, skipB = 0;
        for (size_t k = 1; k <= kLookAhead && !skipA && i + k < a.size(); ++k)
            if (sameAt(i + k, j)) skipA = k;
        for (size_t k = 1; k <= kLookAhead && !skipB && j + k < b.size(); ++k)
            if (sameAt(i, j + k)) skipB = k;
        if (skipA && (!skipB || skipA <= skipB)) {
            for (size_t k = 0; k < skipA; ++k) rects.push_back(a[i + k].bounds);
            i += skipA;
        } else if (skipB) {
            for (size_t k = 0; k < skipB; ++k) rects.push_back(b[j + k].bounds);
            j += skipB;
        } else {
            rects.push_back(a[i++].bounds);
            rects.push_back(b[j++].bounds);
        }
    }
    for (; i < a.size(); ++i) rects.push_back(a[i].bounds);
    for (; j < b.size(); ++j) rects.push_back(b[j].bounds);
    return rects;
}

const FrameDamage& FrameComposer::compose(RenderContext& context, DisplayList next, const SDL_Rect& picture,
                                          bool retained) {
    damage_ = {};
    const int drawnBefore = context.commandsReplayed();
    std::vector<SDL_Rect> changed;
    if (valid_) changed = changedRects(last_, next);
    if (!valid_ || (!retained && !changed.empty())) {
        damage_.full = true;
    } else if (!changed.empty()) {
        DamageRegion damage(picture);
        for (const SDL_Rect& r : changed) damage.add(r);
        const double pictureArea = static_cast<double>(picture.w) * picture.h;
        if (!takeInWholePictures(next, damage) || damage.area() > kWholeFrameShare * pictureArea) damage_.full = true;
        else damage_.rects = damage.rects();
    }
    if (damage_.full) {
        context.replay(next, nullptr);
    } else {
        for (const SDL_Rect& r : damage_.rects) context.replay(next, &r);
    }
    damage_.commandsDrawn = context.commandsReplayed() - drawnBefore;
    last_ = std::move(next);
    valid_ = true;
    return damage_;
}

}  // namespace engine
