#include "platform/render/FrameComposer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/DamageRegion.h"
#include "platform/render/RenderContext.h"
#include "platform/render/SoftwareTriangles.h"

namespace engine {

namespace {

// How far ahead the line-up looks for a command's partner before it counts
// as changed: enough for a few draws coming or going between two frames.
constexpr size_t kLookAhead = 24;

bool meets(const SDL_Rect& a, const SDL_Rect& b) { return !rectEmpty(intersectRect(a, b)) && !rectEmpty(b); }

// A scaled picture drawn as a plain upright rectangle (the software renderer
// copies those as scaled blits) is resampled from where its clip starts, so
// drawn again in part it may not match itself: it is only ever drawn again
// whole. Turned triangles are filled pixel by pixel and match in any clip.
bool drawsDifferentlyWhenClipped(const DisplayList& list, const DrawCommand& c) {
    if (c.kind != DrawCommand::Kind::Geometry || !c.texture || c.exact) return false;
    // What the triangle fill does not take stays with SDL's copies.
    if (c.indexCount % 3 != 0) return true;
    return c.indexCount > 0 && !fillsAsTriangles(list.vertices(c), list.indices(c), c.indexCount);
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Makes the rectangles fit the pictures that must be drawn again whole: one
// that such a picture spans, or only partly takes in, is joined with the
// picture's box, and rectangles that then overlap are joined too (a pixel is
// drawn in one pass only). False when that does not settle.
bool fitWholePictures(const DisplayList& list, std::vector<SDL_Rect>& rects) {
    for (int round = 0; round < 8; ++round) {
        bool joined = false;
        for (const DrawCommand& c : list.commands()) {
            if (!drawsDifferentlyWhenClipped(list, c)) continue;
            SDL_Rect box{};
            int meeting = 0;
            bool inside = false;
            for (auto it = rects.begin(); it != rects.end();) {
                if (!meets(c.bounds, *it)) {
                    ++it;
                    continue;
                }
                inside = inside || containsRect(*it, c.bounds);
                box = meeting++ ? unite(box, *it) : *it;
                it = rects.erase(it);
            }
            if (meeting == 0) continue;
            if (meeting > 1 || !inside) {
                box = unite(box, c.bounds);
                joined = true;
            }
            rects.push_back(box);
        }
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size();)
                if (meets(rects[i], rects[j])) {
                    rects[i] = unite(rects[i], rects[j]);
                    rects.erase(rects.begin() + static_cast<long>(j));
                    joined = true;
                } else {
                    ++j;
                }
        if (!joined) return true;
    }
    return false;
}

// Whether a later command of the list paints over all of command `index`
// (a screen with an opaque background over the board): its change cannot show.
bool hiddenLater(const DisplayList& list, size_t index) {
    return list.coveredAfter(index, list.commands()[index].bounds);
}

SDL_Rect boxOf(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c) {
    const float x0 = std::min({a.x, b.x, c.x}) - 1, y0 = std::min({a.y, b.y, c.y}) - 1;
    const float x1 = std::max({a.x, b.x, c.x}) + 1, y1 = std::max({a.y, b.y, c.y}) + 1;
    const int ix = static_cast<int>(std::floor(x0)), iy = static_cast<int>(std::floor(y0));
    return {ix, iy, static_cast<int>(std::ceil(x1)) - ix, static_cast<int>(std::ceil(y1)) - iy};
}

// A triangle's pixels as boxes: its own box, or, for a long thin one across
// the screen (an aim line at a slant), the boxes of its quarters, so that the
// damage follows the shape instead of its whole box.
void triangleBoxes(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, const SDL_Rect& clip, int depth,
                   std::vector<SDL_Rect>& out) {
    const SDL_Rect box = boxOf(a, b, c);
    const double area = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    constexpr double kSlack = 2 * 32 * 32;  // extra pixels not worth a finer box
    if (depth == 0 || static_cast<double>(box.w) * box.h <= 2 * area + kSlack) {
        out.push_back(intersectRect(box, clip));
        return;
    }
    const SDL_FPoint ab{(a.x + b.x) / 2, (a.y + b.y) / 2}, bc{(b.x + c.x) / 2, (b.y + c.y) / 2},
        ca{(c.x + a.x) / 2, (c.y + a.y) / 2};
    triangleBoxes(a, ab, ca, clip, depth - 1, out);
    triangleBoxes(ab, b, bc, clip, depth - 1, out);
    triangleBoxes(ca, bc, c, clip, depth - 1, out);
    triangleBoxes(ab, bc, ca, clip, depth - 1, out);
}

// Where a command's change shows: its box, or for shapes that fill little of
// their box, the boxes of their triangles.
void addDamage(const DisplayList& list, const DrawCommand& c, std::vector<SDL_Rect>& out) {
    constexpr long long kSmall = 64 * 64;
    if (c.kind != DrawCommand::Kind::Geometry || static_cast<long long>(c.bounds.w) * c.bounds.h <= kSmall ||
        c.indexCount % 3 != 0) {
        out.push_back(c.bounds);
        return;
    }
    const SDL_Vertex* v = list.vertices(c);
    const int* idx = list.indices(c);
    for (int i = 0; i + 2 < c.indexCount; i += 3)
        triangleBoxes(v[idx[i]].position, v[idx[i + 1]].position, v[idx[i + 2]].position, c.clip, 3, out);
}

}  // namespace

std::vector<SDL_Rect> changedRects(const DisplayList& before, const DisplayList& after,
                                   std::vector<size_t>* partners) {
    const auto& a = before.commands();
    const auto& b = after.commands();
    std::vector<SDL_Rect> rects;
    if (partners) partners->assign(b.size(), kNoPartner);
    auto gone = [&](size_t ai) {
        if (!hiddenLater(before, ai)) addDamage(before, a[ai], rects);
    };
    auto came = [&](size_t bj) {
        if (!hiddenLater(after, bj)) addDamage(after, b[bj], rects);
    };
    size_t i = 0, j = 0;
    // Mostly by the commands' stamps alone: what both frames copied from the
    // same kept draws is the same without a look at its vertices.
    auto sameAt = [&](size_t ai, size_t bj) { return before.sameAt(ai, after, bj); };
    while (i < a.size() && j < b.size()) {
        if (sameAt(i, j)) {
            if (partners) (*partners)[j] = i;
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
            for (size_t k = 0; k < skipA; ++k) gone(i + k);
            i += skipA;
        } else if (skipB) {
            for (size_t k = 0; k < skipB; ++k) came(j + k);
            j += skipB;
        } else {
            gone(i++);
            came(j++);
        }
    }
    for (; i < a.size(); ++i) gone(i);
    for (; j < b.size(); ++j) came(j);
    return rects;
}

const FrameDamage& FrameComposer::compose(RenderContext& context, DisplayList next, const SDL_Rect& picture,
                                          bool retained) {
    damage_ = {};
    const int drawnBefore = context.commandsReplayed();
    std::vector<SDL_Rect> changed;
    if (valid_) changed = changedRects(last_, next, &partners_);
    if (valid_ && context.directTarget()) backdrop_.follow(last_, next, partners_);
    else backdrop_.drop();
    if (!valid_ || (!retained && !changed.empty())) {
        damage_.full = true;
    } else if (!changed.empty()) {
        DamageRegion damage(picture);
        for (const SDL_Rect& r : changed) damage.add(r);
        std::vector<SDL_Rect> rects = damage.rects();
        long long area = 0;
        const bool fits = fitWholePictures(next, rects);
        for (SDL_Rect& r : rects) {
            r = intersectRect(r, picture);
            area += static_cast<long long>(r.w) * r.h;
        }
        if (!fits || static_cast<double>(area) > kWholeFrameShare * picture.w * picture.h) damage_.full = true;
        else damage_.rects = std::move(rects);
    }
    if (damage_.full) {
        context.replay(next, nullptr);
    } else {
        for (const SDL_Rect& r : damage_.rects) damage_.fromBackdrop += backdrop_.draw(context, last_, next, r);
        damage_.pixelsRestored = backdrop_.pixelsRestored();
    }
    damage_.commandsDrawn = context.commandsReplayed() - drawnBefore;
    spent_ = std::move(last_);
    spent_.clear();  // lets go of its textures now, as dropping it would
    last_ = std::move(next);
    valid_ = true;
    return damage_;
}

}  // namespace engine
