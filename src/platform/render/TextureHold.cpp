/*
 * Keeps a frame's textures alive through one shared vector, sorted by address and without
 * duplicates, which the binary searches rely on. holdAll returns early while the draws name the
 * same textures and otherwise builds a new vector, leaving the old one intact for whoever still
 * shares its holder.
 */
#include "platform/render/TextureHold.h"

#include <algorithm>

namespace engine {

namespace {

bool byAddress(const TexturePtr& held, const Texture* texture) { return held.get() < texture; }

}  // namespace

bool TextureHold::holds(const Texture* texture) const {
    if (!held_) return false;
    const auto at = std::lower_bound(held_->begin(), held_->end(), texture, byAddress);
    return at != held_->end() && at->get() == texture;
}

bool TextureHold::ownersKeepAll() const {
    // The vector itself accounts for one reference, so a count of 1 means nobody else owns the
    // texture.
    if (!held_) return true;
    for (const TexturePtr& texture : *held_)
        if (texture.use_count() <= 1) return false;
    return true;
}

void TextureHold::reset() {
    holder_.reset();
    held_ = nullptr;
}

bool TextureHold::holdAll(const std::vector<DrawCommand>& commands, const DisplayList& recording, size_t holdsFrom) {
    // Mostly the draws name the same textures in the same order as last time: one pass tells.
    size_t n = 0;
    bool sameAsLast = held_ != nullptr;
    for (const DrawCommand& c : commands) {
        if (!c.texture) continue;
        sameAsLast = sameAsLast && n < lastOrder_.size() && lastOrder_[n] == c.texture;
        ++n;
    }
    // The count catches a list that got shorter: A, B after A, B, C matches at each step, but n is
    // 2 against 3.
    if (sameAsLast && n == lastOrder_.size()) return true;
    lastOrder_.clear();
    for (const DrawCommand& c : commands)
        if (c.texture) lastOrder_.push_back(c.texture);
    drawn_ = lastOrder_;
    std::sort(drawn_.begin(), drawn_.end());
    drawn_.erase(std::unique(drawn_.begin(), drawn_.end()), drawn_.end());
    // Draws that only changed order, A, B to B, A, sort to the same set and keep the holder.
    if (held_ && std::equal(drawn_.begin(), drawn_.end(), held_->begin(), held_->end(),
                            [](const Texture* a, const TexturePtr& b) { return a == b.get(); }))
        return true;

    auto holder = std::make_shared<std::vector<TexturePtr>>();
    holder->reserve(drawn_.size());
    for (const Texture* texture : drawn_) {
        // Held by the last hold, by this frame's fresh draws, or by its owner.
        TexturePtr hold;
        if (held_) {
            const auto was = std::lower_bound(held_->begin(), held_->end(), texture, byAddress);
            if (was != held_->end() && was->get() == texture) hold = *was;
        }
        if (!hold) hold = recording.holdOf(texture, holdsFrom);
        if (!hold) hold = std::const_pointer_cast<Texture>(texture->weak_from_this().lock());
        if (!hold) {
            // Dropping the hold also closes the early return above, since lastOrder_ already names
            // the draws that failed.
            reset();
            return false;
        }
        holder->push_back(std::move(hold));
    }
    // Taken before the move empties `holder`; held_ is valid only as long as holder_ owns the
    // vector.
    held_ = holder.get();
    holder_ = std::move(holder);
    return true;
}

}  // namespace engine
