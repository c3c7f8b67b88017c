#include "platform/ui/KeptCanvas.h"

namespace engine {

bool KeptCanvas::replay(RenderContext& context) {
    // A texture whose owner let it go (only this hold keeps it) ends the replay, as if it were gone.
    if (!context.records() || !hold_.ownersKeepAll()) {
        forget();
        return false;
    }
    context.repeatHeld(draws_, {}, {draws_.commands.size(), draws_.vertices.size(), draws_.indices.size()},
                       draws_.drawCalls, hold_.holder());
    if (context.spritesSweptThisFrame())
        for (const SpriteMemo* sprite : sprites_) context.touchSprite(*sprite);
    return true;
}

void KeptCanvas::begin(RenderContext& context) {
    from_ = context.keepFrom();
    holdsFrom_ = context.recording().holdCount();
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
    if (valid_) {
        context.keepSince(from_, draws_, false);
        valid_ = hold_.holdAll(draws_.commands, context.recording(), holdsFrom_);
    }
    if (!valid_) {
        hold_.reset();
        return;
    }
    context_ = walkContext_;
    sprites_.swap(notes_.sprites);
}

int KeptCanvas::differenceFromKept(const RenderContext& context) const {
    KeptDraws walked;
    context.keepSince(from_, walked);
    return firstDifference(draws_, walked);
}

}  // namespace engine
