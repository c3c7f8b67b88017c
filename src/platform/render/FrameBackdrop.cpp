/*
 * Draws a changed rectangle by copying back pixels saved in an earlier frame and replaying only
 * the commands above them. follow() runs first in a frame: it notes which commands kept both
 * content and place, and forgets tiles that a change has made stale. draw() then takes one
 * rectangle at a time, and either restores from kept tiles or replays the list in two parts and
 * saves the pixels between them. The tile prefixes, their count and the longest prefix have to
 * change together, because the shortcuts here trust the count.
 */
#include "platform/render/FrameBackdrop.h"

#include <algorithm>
#include <cstring>

#include "platform/render/RenderContext.h"
#include "platform/render/SoftwarePixels.h"

namespace engine {

namespace {

bool touches(const DrawCommand& c, const SDL_Rect& region) { return !rectEmpty(intersectRect(c.bounds, region)); }

// Both buffers are addressed with the same x and y, so the rectangle has to lie inside both.
// Pitches are in bytes and a pixel takes 4: with a pitch of 400, pixel (16, 2) starts at byte 864.
void copyRows(Uint8* to, int toPitch, const Uint8* from, int fromPitch, const SDL_Rect& r) {
    for (int y = r.y; y < r.y + r.h; ++y)
        std::memcpy(to + static_cast<size_t>(y) * toPitch + static_cast<size_t>(r.x) * 4,
                    from + static_cast<size_t>(y) * fromPitch + static_cast<size_t>(r.x) * 4, static_cast<size_t>(r.w) * 4);
}

}  // namespace

void FrameBackdrop::drop() {
    pixelsRestored_ = 0;
    // The fill can be skipped at a count of zero because keptTiles_ equals the number of nonzero
    // prefixes.
    if (keptTiles_) std::fill(prefixes_.begin(), prefixes_.end(), 0);
    keptTiles_ = 0;
    longestPrefix_ = 0;
}

void FrameBackdrop::follow(const DisplayList& last, const DisplayList& next, const std::vector<size_t>& partners) {
    const auto& before = last.commands();
    const auto& after = next.commands();
    pixelsRestored_ = 0;
    unchanged_.resize(after.size());
    // A prefix counts commands by place, so an equal partner at another index does not help: one
    // command inserted at the front leaves none unchanged.
    for (size_t k = 0; k < after.size(); ++k) unchanged_[k] = k < partners.size() && partners[k] == k;
    if (keptTiles_ == 0) {
        longestPrefix_ = 0;
        return;
    }
    if (after.size() < longestPrefix_) {
        // The list no longer reaches the longest prefixes.
        for (std::uint32_t& p : prefixes_)
            if (p > after.size()) keptTiles_ -= p != 0, p = 0;
        longestPrefix_ = after.size();
    }
    // Commands from longestPrefix_ on belong to no kept tile. The clamp above also keeps k inside
    // `after`.
    for (size_t k = 0; k < longestPrefix_ && keptTiles_; ++k) {
        if (unchanged_[k]) continue;
        forget(after[k].bounds, k);
        // The old bounds matter too: a command that moved away is still painted into the tiles it
        // left.
        if (k < before.size()) forget(before[k].bounds, k);
    }
    if (keptTiles_ == 0) longestPrefix_ = 0;
}

bool FrameBackdrop::fits(const SDL_Surface* target) {
    if (!target || !writableTarget(target)) return false;
    if (target->w != width_ || target->h != height_ || target->format->format != format_) {
        drop();
        width_ = target->w, height_ = target->h, format_ = target->format->format;
        // Rounded up so that a cut-off tile at the edge counts: a width of 100 gives 7 columns,
        // the last 4 pixels wide.
        columns_ = (width_ + kTile - 1) / kTile, rows_ = (height_ + kTile - 1) / kTile;
        prefixes_.assign(static_cast<size_t>(columns_) * rows_, 0);
        pixels_.reset();
    }
    return true;
}

size_t FrameBackdrop::keptPrefix(const SDL_Rect& region) const {
    if (keptTiles_ == 0) return 0;
    // The region has to be non-empty and inside the target, which draw() checks first. The last
    // pixel is taken inclusively: x 10 and width 22 end at pixel 31, so columns 0 and 1, not 2.
    const int c0 = region.x / kTile, c1 = (region.x + region.w - 1) / kTile;
    const int r0 = region.y / kTile, r1 = (region.y + region.h - 1) / kTile;
    const std::uint32_t prefix = prefixes_[static_cast<size_t>(r0) * columns_ + c0];
    for (int row = r0; row <= r1; ++row)
        for (int col = c0; col <= c1; ++col)
            if (prefixes_[static_cast<size_t>(row) * columns_ + col] != prefix) return 0;
    return prefix;
}

void FrameBackdrop::keep(const SDL_Surface* target, const SDL_Rect& region, size_t prefix) {
    if (!pixels_) pixels_ = std::make_unique_for_overwrite<Uint32[]>(static_cast<size_t>(width_) * height_);
    copyRows(reinterpret_cast<Uint8*>(pixels_.get()), width_ * 4, static_cast<const Uint8*>(target->pixels),
             target->pitch, region);
    // The tiles whose pixels (inside the target) all lie in the region.
    const int c0 = (region.x + kTile - 1) / kTile, r0 = (region.y + kTile - 1) / kTile;
    const int right = region.x + region.w, bottom = region.y + region.h;
    // At the target's edge, plain division would miss the cut-off tile: with a width of 100, a
    // region ending at 100 gives 6, though column 6 is wholly inside it, so columns_ (7) is used.
    const int c1 = right == width_ ? columns_ : right / kTile, r1 = bottom == height_ ? rows_ : bottom / kTile;
    for (int row = r0; row < r1; ++row)
        for (int col = c0; col < c1; ++col) {
            std::uint32_t& tile = prefixes_[static_cast<size_t>(row) * columns_ + col];
            // Only a tile going from not kept to kept is counted; one that gets a new prefix
            // already was.
            keptTiles_ += tile == 0;
            tile = static_cast<std::uint32_t>(prefix);
        }
    longestPrefix_ = std::max(longestPrefix_, prefix);
}

void FrameBackdrop::forget(const SDL_Rect& area, size_t command) {
    // Command bounds may reach past the target, and would then index tiles that do not exist.
    const SDL_Rect r = intersectRect(area, {0, 0, width_, height_});
    if (rectEmpty(r)) return;
    for (int row = r.y / kTile; row <= (r.y + r.h - 1) / kTile; ++row)
        for (int col = r.x / kTile; col <= (r.x + r.w - 1) / kTile; ++col) {
            std::uint32_t& tile = prefixes_[static_cast<size_t>(row) * columns_ + col];
            // Prefix p holds commands 0 to p - 1, so a change to command 5 spares a tile with
            // prefix 5 and forgets one with prefix 6.
            if (tile <= command) continue;  // not kept, or kept from below the command
            --keptTiles_;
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
// two commands there (one alone costs what the copy does).
bool FrameBackdrop::worthKeeping(const DisplayList& list, const SDL_Rect& region, size_t covering,
                                 size_t prefix) const {
    const auto& commands = list.commands();
    // The first two tests also ensure that commands[covering] exists before it is read.
    if (prefix <= covering || prefix > commands.size() || !containsRect(commands[covering].covers, region)) return false;
    int drawn = 0;
    for (size_t k = covering; k < prefix && drawn < 2; ++k) drawn += touches(commands[k], region);
    return drawn >= 2;
}

SDL_Rect FrameBackdrop::drawnOver(const DisplayList& last, const SDL_Rect& region, size_t prefix) {
    const auto& commands = last.commands();
    // The box starts inside out, so the first command that touches sets all four edges, and if
    // none does the size comes out as zero.
    int x0 = region.x + region.w, y0 = region.y + region.h, x1 = region.x, y1 = region.y;
    for (size_t k = prefix; k < commands.size(); ++k) {
        const SDL_Rect r = intersectRect(commands[k].bounds, region);
        if (rectEmpty(r)) continue;
        x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);
    }
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool FrameBackdrop::draw(RenderContext& context, const DisplayList& last, const DisplayList& list,
                         const SDL_Rect& region) {
    SDL_Surface* target = context.directTarget();
    const size_t covering = list.lastCovering(region);
    const size_t end = list.commands().size();
    if (!fits(target) || region.x < 0 || region.y < 0 || region.x + region.w > width_ ||
        region.y + region.h > height_ || rectEmpty(region)) {
        context.replayRange(list, &region, covering, end);
        return false;
    }
    const size_t kept = keptPrefix(region);
    // When the covering command lies at or above `kept`, it hides the kept picture, so replaying
    // from it is enough.
    if (kept > covering && kept <= end) {
        // Every tile of the region holds the same commands below `kept` as
        // the last frame (follow() forgets those under a change), so the
        // target differs from the kept pixels only where the last frame's
        // commands from `kept` on drew: only that is copied back.
        const SDL_Rect restore = drawnOver(last, region, kept);
        SDL_RenderFlush(context.renderer());  // what SDL still holds for other rectangles lands first
        if (!rectEmpty(restore)) {
            pixelsRestored_ += static_cast<long long>(restore.w) * restore.h;
            copyRows(static_cast<Uint8*>(target->pixels), target->pitch, reinterpret_cast<const Uint8*>(pixels_.get()),
                     width_ * 4, restore);
        }
        context.replayRange(list, &region, kept, end);
        return true;
    }
    const size_t prefix = firstChange(list, region, covering);
    if (!worthKeeping(list, region, covering, prefix)) {
        context.replayRange(list, &region, covering, end);
        return false;
    }
    context.replayRange(list, &region, covering, prefix);
    // SDL queues draws, so the prefix reaches the surface only with this flush; keep() has to read
    // it before the later commands paint over it.
    SDL_RenderFlush(context.renderer());
    keep(target, region, prefix);
    context.replayRange(list, &region, prefix, end);
    return false;
}

}  // namespace engine
