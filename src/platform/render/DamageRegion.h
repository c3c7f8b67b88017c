#pragma once
// The parts of a frame that must be drawn again, as a few rectangles.
// Rectangles that overlap, or sit so close that one box costs little more
// than two, are merged, and past a handful the cheapest pairs are joined, so
// a frame is drawn again in at most kMaxRects passes.
#include <SDL.h>

#include <vector>

namespace engine {

class DamageRegion {
public:
    static constexpr int kMaxRects = 8;

    // Damage is kept inside `limit` (the render target's picture).
    explicit DamageRegion(SDL_Rect limit) : limit_(limit) {}
    void add(const SDL_Rect& rect);
    bool empty() const { return rects_.empty(); }
    // The merged rectangles.
    const std::vector<SDL_Rect>& rects();
    // Pixels covered (after merging).
    long long area();
    bool covers(const SDL_Rect& rect);

private:
    void merge();
    SDL_Rect limit_;
    std::vector<SDL_Rect> rects_;
    bool merged_ = true;
};

}  // namespace engine
