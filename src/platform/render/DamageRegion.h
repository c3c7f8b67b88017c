#pragma once
// The parts of a frame that must be drawn again, kept as tiles of 32 x 32
// pixels so that any number of changes adds up in constant time and comes
// out as a few rectangles: runs of tiles along each row, joined with the same
// run of the rows below.
#include <SDL.h>

#include <vector>

namespace engine {

class DamageRegion {
public:
    static constexpr int kTile = 16;
    // Past this many rectangles each band of rows is drawn as one.
    static constexpr int kMaxRects = 96;

    // Damage is kept inside `limit` (the render target's picture).
    explicit DamageRegion(SDL_Rect limit);
    void add(const SDL_Rect& rect);
    bool empty() const { return marked_ == 0; }
    // The marked tiles as rectangles (render-target pixels, inside the limit).
    std::vector<SDL_Rect> rects() const;

private:
    bool tileRange(const SDL_Rect& rect, int& c0, int& r0, int& c1, int& r1) const;
    SDL_Rect tileRect(int c0, int r0, int c1, int r1) const;

    SDL_Rect limit_;
    int columns_, rows_;
    std::vector<unsigned char> tiles_;
    int marked_ = 0;
    int firstRow_ = 0, lastRow_ = -1;        // the rows holding marked tiles, at most
    int firstColumn_ = 0, lastColumn_ = -1;  // and the columns
};

}  // namespace engine
