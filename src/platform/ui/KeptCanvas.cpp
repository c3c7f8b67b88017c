#include "platform/ui/KeptCanvas.h"

namespace engine {

bool KeptCanvas::replay(RenderContext& context) {
    if (!context.repeat(draws_)) {
        valid_ = false;
        return false;
    }
    if (context.spritesSweptThisFrame())
        for (const SpriteMemo* sprite : sprites_) context.touchSprite(*sprite);
    return true;
}

void KeptCanvas::begin(RenderContext& context) {
    from_ = context.keepFrom();
    walkContext_ = DrawnContext::of(context);
    notes_.sprites.clear();
    notes_.unsettled = 0;
    context.setKeepNotes(&notes_);
}

void KeptCanvas::keep(RenderContext& context) {
    context.setKeepNotes(nullptr);
    // A sprite let go during the walk may have been one it drew: walked again next frame.
    valid_ = context.records() && notes_.unsettled == 0 &&
             walkContext_.spriteGeneration == context.spriteGeneration();
    if (!valid_) return;
    context.keepSince(from_, draws_);
    context_ = walkContext_;
    sprites_.swap(notes_.sprites);
}

int KeptCanvas::differenceFromKept(const RenderContext& context) const {
    KeptDraws walked;
    context.keepSince(from_, walked);
    return firstDifference(draws_, walked);
}

}  // namespace engine
