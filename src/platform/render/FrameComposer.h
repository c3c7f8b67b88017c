#pragma once
// Draws each frame's display list, but only what differs from the last one.
// The two lists are lined up command by command; a pixel that no changed
// command (old or new) touches would come out the same, so on a target that
// keeps its pixels between frames (the software renderer's window, a target
// texture) only the changed commands' rectangles are drawn again, each
// clipped to its rectangle. On a target that keeps nothing (an OpenGL
// window's back buffer) a changed frame is drawn whole. An unchanged frame
// draws nothing at all, and there is nothing to present. On a software
// window the pixels under a rectangle's first changed command are kept from
// frame to frame (FrameBackdrop), so that only what lies above is drawn again.
#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/render/DisplayList.h"
#include "platform/render/FrameBackdrop.h"

namespace engine {

class RenderContext;

struct FrameDamage {
    bool full = false;             // drawn whole
    std::vector<SDL_Rect> rects;   // or drawn again in these rectangles (render-target pixels)
    int commandsDrawn = 0;         // commands sent to the renderer, once per rectangle they touch
    int fromBackdrop = 0;          // rectangles drawn over kept pixels of the commands below their change
    long long pixelsRestored = 0;  // kept pixels copied back onto the target
    bool changed() const { return full || !rects.empty(); }
};

class FrameComposer {
public:
    // Past this share of the picture a changed frame is drawn whole.
    static constexpr double kWholeFrameShare = 0.6;

    // Draws `next` through the context's renderer onto the current target,
    // whose picture is `picture` (render-target pixels). `retained`: the
    // target still holds the last frame drawn by this composer.
    const FrameDamage& compose(RenderContext& context, DisplayList next, const SDL_Rect& picture, bool retained);
    // The next frame is drawn whole (the target lost its pixels: resized, a
    // new target), and no kept pixels are used.
    void invalidate() { valid_ = false; }
    const FrameBackdrop& backdrop() const { return backdrop_; }
    const FrameDamage& lastDamage() const { return damage_; }
    // The list drawn last.
    const DisplayList& lastFrame() const { return last_; }
    // The list drawn the time before, emptied, its buffers kept: handed back
    // to the context to record into (RenderContext::recycle), so that a
    // frame does not grow its buffers from nothing again.
    DisplayList takeSpent() { return std::move(spent_); }

private:
    DisplayList last_;
    DisplayList spent_;
    bool valid_ = false;
    FrameDamage damage_;
    std::vector<size_t> partners_;  // of the last line-up, see changedRects
    FrameBackdrop backdrop_;
};

// The rectangles where `after` differs from `before`, unmerged: the bounds of
// every command of either list that has no equal partner in the other, lined
// up in order, unless a later command of its own list paints over all of it.
// With `partners`, also, for each command of `after`, the index of its equal
// partner in `before`, or kNoPartner.
constexpr size_t kNoPartner = static_cast<size_t>(-1);
std::vector<SDL_Rect> changedRects(const DisplayList& before, const DisplayList& after,
                                   std::vector<size_t>* partners = nullptr);

}  // namespace engine
