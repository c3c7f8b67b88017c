/*
 * Gives the world's renderer list its depth keys and change marks.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Transform.h"
#include "platform/render/RendererList.h"

namespace engine {

float Renderer::sortDepth() const { return transform().position().z; }

void Renderer::markDrawingChanged() {
    // Null until first gathered; a new slot starts changed anyway.
    if (worldList_) worldList_->mark(*this);
}

}  // namespace engine
