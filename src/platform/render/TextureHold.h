#pragma once
// One hold on every texture a stretch of kept draws names, for a frame's
// list to take in one piece (DisplayList::appendHeld) instead of one hold
// per command. The textures are found again only when the set changes.
#include <memory>
#include <vector>

#include "platform/render/DisplayList.h"

namespace engine {

class TextureHold {
public:
    // Holds every texture `commands` name: through the hold kept so far, the
    // holds `recording` took since `holdsFrom`, or the texture's owner; false,
    // and nothing held, when one of them has no owner left to hold it by.
    bool holdAll(const std::vector<DrawCommand>& commands, const DisplayList& recording, size_t holdsFrom);
    // Whether the hold takes in `texture` (it may hold more than the last draws name).
    bool holds(const Texture* texture) const;
    // Whether every held texture has an owner besides this hold: one whose owner
    // let it go would be drawn by nothing else, so what is kept with it is stale.
    bool ownersKeepAll() const;
    const std::shared_ptr<const void>& holder() const { return holder_; }
    void reset();

private:
    std::shared_ptr<const void> holder_;
    const std::vector<TexturePtr>* held_ = nullptr;  // holder_'s textures, in address order
    std::vector<const Texture*> lastOrder_;  // the textures the draws held last named, in drawing order
    std::vector<const Texture*> drawn_;
};

}  // namespace engine
