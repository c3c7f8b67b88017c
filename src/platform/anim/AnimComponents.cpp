/*
 * Registers ClipAnimator by name, with the three fields that its start and update methods read.
 */
#include "platform/anim/ClipAnimator.h"
#include "platform/storage/ComponentRegistry.h"

namespace engine {

void registerAnimComponents() {
    ComponentRegistry::instance()
        .add<ClipAnimator>("ClipAnimator")
        .field("clip", &ClipAnimator::clip)
        .field("loop", &ClipAnimator::loop)
        .field("unscaledTime", &ClipAnimator::unscaledTime);
}

}  // namespace engine
