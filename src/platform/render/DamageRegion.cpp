#include "platform/render/DamageRegion.h"

#include <algorithm>
#include <limits>

#include "platform/render/DisplayList.h"

namespace engine {

namespace {

long long areaOf(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Extra pixels worth drawing to save a pass: about a 32 x 32 square.
constexpr long long kPassCost = 1024;
constexpr size_t kManyRects = 64;

}  // namespace

void DamageRegion::add(const SDL_Rect& rect) {
    SDL_Rect r = intersectRect(rect, limit_);
    if (rectEmpty(r)) return;
    rects_.push_back(r);
    merged_ = false;
}

void DamageRegion::merge() {
    if (merged_) return;
    merged_ = true;
    // Very many pieces (a new screen, a board built): one box is as good.
    if (rects_.size() > kManyRects) {
        SDL_Rect box = rects_.front();
        for (const SDL_Rect& r : rects_) box = unite(box, r);
        rects_.assign(1, box);
        return;
    }
    // Join while some pair is cheaper drawn as one box.
    bool joined = true;
    while (joined) {
        joined = false;
        for (size_t i = 0; i < rects_.size() && !joined; ++i) {
            for (size_t j = i + 1; j < rects_.size(); ++j) {
                SDL_Rect u = unite(rects_[i], rects_[j]);
                if (areaOf(u) <= areaOf(rects_[i]) + areaOf(rects_[j]) + kPassCost) {
                    rects_[i] = u;
                    rects_.erase(rects_.begin() + static_cast<long>(j));
                    joined = true;
                    break;
                }
            }
        }
    }
    // Then the pairs that grow least, until few enough are left.
    while (rects_.size() > static_cast<size_t>(kMaxRects)) {
        size_t bestI = 0, bestJ = 1;
        long long bestGrowth = std::numeric_limits<long long>::max();
        for (size_t i = 0; i < rects_.size(); ++i)
            for (size_t j = i + 1; j < rects_.size(); ++j) {
                long long growth = areaOf(unite(rects_[i], rects_[j])) - areaOf(rects_[i]) - areaOf(rects_[j]);
                if (growth < bestGrowth) bestGrowth = growth, bestI = i, bestJ = j;
            }
        rects_[bestI] = unite(rects_[bestI], rects_[bestJ]);
        rects_.erase(rects_.begin() + static_cast<long>(bestJ));
    }
}

const std::vector<SDL_Rect>& DamageRegion::rects() {
    merge();
    return rects_;
}

long long DamageRegion::area() {
    merge();
    long long total = 0;
    for (const SDL_Rect& r : rects_) total += areaOf(r);
    return total;
}

bool DamageRegion::covers(const SDL_Rect& rect) {
    merge();
    for (const SDL_Rect& r : rects_) {
        SDL_Rect in = intersectRect(rect, r);
        if (in.x == rect.x && in.y == rect.y && in.w == rect.w && in.h == rect.h) return true;
    }
    return false;
}

}  // namespace engine
