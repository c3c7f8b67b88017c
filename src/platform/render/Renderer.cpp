#include "platform/render/Renderer.h"

#include "platform/core/Transform.h"

namespace engine {

float Renderer::sortDepth() const { return transform().position().z; }

}  // namespace engine
