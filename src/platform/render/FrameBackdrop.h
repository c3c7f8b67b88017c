#pragma once
// The pixels of a frame's lowest commands, kept from frame to frame for a
// software window. In most changed rectangles the change is drawn late in
// the list, over pictures that stay as they were (a hint arrow turning over
// the board's background, the launcher and its ball): what lies under the
// first changed command is the same picture as the frame before. So the pixels of the commands [0, prefix) are copied
// aside where a rectangle is drawn, and the next frame that draws there
// copies them back and replays only the commands from `prefix` on: the same
// pixels as drawing everything, for a copy instead of the pictures below.
//
// Kept pixels are held in tiles, each with the prefix it holds (that of the
// rectangle it was kept in: rectangles changing at different heights of the
// list, the arrow over the board and a pulsing ball in it, keep their own). A
// command that changes (or moves to another place in the list) forgets the
// tiles under it, old and new, whose prefix it belongs to; a rectangle is
// taken from kept pixels only when every tile it touches is kept, with one
// prefix. Everything is forgotten when the target changes size or format, or
// the frame composer loses its picture.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/DisplayList.h"

namespace engine {

class RenderContext;

class FrameBackdrop {
public:
    static constexpr int kTile = 16;

    // Forgets every kept pixel.
    void drop();
    // Before `next` is drawn over the picture of `last`: `partners` holds,
    // for each command of `next`, the index of the command of `last` that
    // draws the same (or anything else when none does; see changedRects).
    void follow(const DisplayList& last, const DisplayList& next, const std::vector<size_t>& partners);
    // Draws `list` in `region` onto the context's direct target (or, without
    // one, the usual way) over the picture of `last`: from kept pixels when
    // they hold all of it, otherwise every command, keeping the prefix's
    // pixels on the way when that is worth it. True when kept pixels were used.
    bool draw(RenderContext& context, const DisplayList& last, const DisplayList& list, const SDL_Rect& region);

    int keptTiles() const { return keptTiles_; }
    // Kept pixels copied back by draw() since follow() or drop().
    long long pixelsRestored() const { return pixelsRestored_; }

private:
    bool fits(const SDL_Surface* target);
    // The prefix every tile touching `region` holds, or 0 when they differ or one is not kept.
    size_t keptPrefix(const SDL_Rect& region) const;
    void keep(const SDL_Surface* target, const SDL_Rect& region, size_t prefix);
    // Forgets the tiles touching `area` whose prefix takes in command `command`.
    void forget(const SDL_Rect& area, size_t command);
    // The first command from `from` on that reaches `region` and changed since the last frame.
    size_t firstChange(const DisplayList& list, const SDL_Rect& region, size_t from) const;
    bool worthKeeping(const DisplayList& list, const SDL_Rect& region, size_t covering, size_t prefix) const;
    // The part of `region` that `last`'s commands from `prefix` on drew over
    // the kept pixels: elsewhere the target still shows those pixels.
    static SDL_Rect drawnOver(const DisplayList& last, const SDL_Rect& region, size_t prefix);

    int width_ = 0, height_ = 0;
    Uint32 format_ = 0;
    int columns_ = 0, rows_ = 0;
    // width_ x height_, allocated when first kept and left unwritten until
    // kept into: only the pages of the rows kept in take memory.
    std::unique_ptr<Uint32[]> pixels_;
    std::vector<std::uint32_t> prefixes_;  // a tile's prefix; 0: not kept
    int keptTiles_ = 0;
    long long pixelsRestored_ = 0;
    size_t longestPrefix_ = 0;  // of the kept tiles, at most
    std::vector<unsigned char> unchanged_;  // per command of the frame drawn: drawn the same as the last frame's at its place
};

}  // namespace engine
