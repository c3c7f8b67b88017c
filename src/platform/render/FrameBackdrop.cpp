#include "platform/render/FrameBackdrop.h"

#include <algorithm>
#include <cstring>

#include "platform/render/RenderContext.h"
#include "platform/render/SoftwarePixels.h"

namespace engine {

namespace {

bool touches(const DrawCommand& c, const SDL_Rect& region) { return !rectEmpty(intersectRect(c.bounds, region)); }

void copyRows(Uint8* to, int toPitch, const Uint8* from, int fromPitch, const SDL_Rect& r) {
    for (int y = r.y; y < r.y + r.h; ++y)
        std::memcpy(to + static_cast<size_t>(y) * toPitch + static_cast<size_t>(r.x) * 4,
                    from + static_cast<size_t>(y) * fromPitch + static_cast<size_t>(r.x) * 4, static_cast<size_t>(r.w) * 4);
}

}  // namespace

void FrameBackdrop::drop() {
    if (keptTiles_) std::fill(kept_.begin(), kept_.end(), 0);
    keptTiles_ = 0;
    prefix_ = 0;
}

void FrameBackdrop::follow(const DisplayList& last, const DisplayList& next, const std::vector<size_t>& partners) {
    const size_t n = next.commands().size();
    unchanged_.resize(n);
    for (size_t k = 0; k < n; ++k) unchanged_[k] = k < partners.size() && partners[k] == k;
    if (keptTiles_ == 0) {
        prefix_ = 0;
        return;
    }
    if (n < prefix_ || last.commands().size() < prefix_) {
        drop();
        return;
    }
    for (size_t k = 0; k < prefix_ && keptTiles_; ++k) {
        if (unchanged_[k]) continue;
        forget(next.commands()[k].bounds);
        forget(last.commands()[k].bounds);
    }
    if (keptTiles_ == 0) prefix_ = 0;
}

bool FrameBackdrop::fits(const SDL_Surface* target) {
    if (!target || !writableTarget(target)) return false;
    if (target->w != width_ || target->h != height_ || target->format->format != format_) {
        drop();
        width_ = target->w, height_ = target->h, format_ = target->format->format;
        columns_ = (width_ + kTile - 1) / kTile, rows_ = (height_ + kTile - 1) / kTile;
        kept_.assign(static_cast<size_t>(columns_) * rows_, 0);
        pixels_.clear();
    }
    return true;
}

bool FrameBackdrop::allKept(const SDL_Rect& region) const {
    if (keptTiles_ == 0 || region.x < 0 || region.y < 0 || region.x + region.w > width_ || region.y + region.h > height_)
        return false;
    const int c0 = region.x / kTile, c1 = (region.x + region.w - 1) / kTile;
    const int r0 = region.y / kTile, r1 = (region.y + region.h - 1) / kTile;
    for (int row = r0; row <= r1; ++row)
        for (int col = c0; col <= c1; ++col)
            if (!kept_[static_cast<size_t>(row) * columns_ + col]) return false;
    return true;
}

void FrameBackdrop::keep(const SDL_Surface* target, const SDL_Rect& region) {
    if (pixels_.empty()) pixels_.resize(static_cast<size_t>(width_) * height_);
    copyRows(reinterpret_cast<Uint8*>(pixels_.data()), width_ * 4, static_cast<const Uint8*>(target->pixels),
             target->pitch, region);
    // The tiles whose pixels (inside the target) all lie in the region.
    const int c0 = (region.x + kTile - 1) / kTile, r0 = (region.y + kTile - 1) / kTile;
    const int right = region.x + region.w, bottom = region.y + region.h;
    const int c1 = right == width_ ? columns_ : right / kTile, r1 = bottom == height_ ? rows_ : bottom / kTile;
    for (int row = r0; row < r1; ++row)
        for (int col = c0; col < c1; ++col) {
            unsigned char& tile = kept_[static_cast<size_t>(row) * columns_ + col];
            keptTiles_ += !tile;
            tile = 1;
        }
}

void FrameBackdrop::forget(const SDL_Rect& area) {
    const SDL_Rect r = intersectRect(area, {0, 0, width_, height_});
    if (rectEmpty(r)) return;
    for (int row = r.y / kTile; row <= (r.y + r.h - 1) / kTile; ++row)
        for (int col = r.x / kTile; col <= (r.x + r.w - 1) / kTile; ++col) {
            unsigned char& tile = kept_[static_cast<size_t>(row) * columns_ + col];
            keptTiles_ -= tile;
            tile = 0;
        }
}

size_t FrameBackdrop::firstChange(const DisplayList& list, const SDL_Rect& region, size_t from) const {
    const auto& commands = list.commands();
    for (size_t k = from; k < commands.size(); ++k)
        if ((k >= unchanged_.size() || !unchanged_[k]) && touches(commands[k], region)) return k;
    return commands.size();
}

// Keeping pays when the region's picture starts from an opaque command (so
// it does not depend on what the target held) and the prefix draws at least
// two commands there that stayed as they were (one alone costs what the copy does).
bool FrameBackdrop::worthKeeping(const DisplayList& list, const SDL_Rect& region, size_t covering,
                                 size_t prefix) const {
    const auto& commands = list.commands();
    if (prefix <= covering || prefix > commands.size() || !containsRect(commands[covering].covers, region)) return false;
    if (firstChange(list, region, covering) < prefix) return false;
    int drawn = 0;
    for (size_t k = covering; k < prefix && drawn < 2; ++k) drawn += touches(commands[k], region);
    return drawn >= 2;
}

bool FrameBackdrop::draw(RenderContext& context, const DisplayList& list, const SDL_Rect& region) {
    SDL_Surface* target = context.directTarget();
    const size_t covering = list.lastCovering(region);
    const size_t end = list.commands().size();
    if (!fits(target) || region.x < 0 || region.y < 0 || region.x + region.w > width_ ||
        region.y + region.h > height_) {
        context.replayRange(list, &region, covering, end);
        return false;
    }
    if (prefix_ > covering && prefix_ <= end && allKept(region)) {
        SDL_RenderFlush(context.renderer());  // what SDL still holds for other rectangles lands first
        copyRows(static_cast<Uint8*>(target->pixels), target->pitch, reinterpret_cast<const Uint8*>(pixels_.data()),
                 width_ * 4, region);
        context.replayRange(list, &region, prefix_, end);
        return true;
    }
    const size_t prefix = prefix_ ? prefix_ : firstChange(list, region, covering);
    if (!worthKeeping(list, region, covering, prefix)) {
        context.replayRange(list, &region, covering, end);
        return false;
    }
    context.replayRange(list, &region, covering, prefix);
    SDL_RenderFlush(context.renderer());
    keep(target, region);
    prefix_ = prefix;
    context.replayRange(list, &region, prefix, end);
    return false;
}

}  // namespace engine
