#pragma once
// What one canvas of the screen layer drew the last time it was walked,
// recorded again as it stands in a frame in which nothing under the canvas
// changed (its mark is clear, see Object::setDrawMark) and the render
// context is as it was. Its sprites are touched now and then so the sprite
// cache does not let them go as unused. It holds its textures itself, one
// hold for the frame's list to take; a texture whose owner let it go ends
// the replay and the canvas is walked again.
#include <vector>

#include "platform/render/DisplayList.h"
#include "platform/render/DrawMemo.h"
#include "platform/render/RenderContext.h"
#include "platform/render/TextureHold.h"

namespace engine {

class KeptCanvas {
public:
    // Whether what is kept may be recorded again in `context` as it stands.
    bool usable(const RenderContext& context) const { return valid_ && context_.matches(context); }
    // Records the kept draws again; false, and nothing recorded, when one of their textures is gone.
    bool replay(RenderContext& context);

    // Around a walk of the canvas: what it records from begin() to keep() is
    // kept, unless a drawing in it may come out differently next frame.
    void begin(RenderContext& context);
    void keep(RenderContext& context);
    // What the walk since begin() recorded, compared with what was kept
    // before it: the first differing command, -1 when the same.
    int differenceFromKept(const RenderContext& context) const;
    void forget() {
        valid_ = false;
        hold_.reset();
    }

private:
    bool valid_ = false;
    DrawnContext context_;      // as the kept walk began
    DrawnContext walkContext_;  // as the walk going on began
    KeptDraws draws_;
    TextureHold hold_;  // of every texture draws_ names
    RenderContext::KeepFrom from_;
    size_t holdsFrom_ = 0;  // the frame list's holds when the walk going on began
    RenderContext::KeepNotes notes_;     // of the walk going on
    std::vector<const SpriteMemo*> sprites_;  // of the draws kept
};

}  // namespace engine
