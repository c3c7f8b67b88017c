#pragma once
// Base of everything the world pass draws. The pass draws lower sortingOrder
// first, then, within one order, farther (greater) z first, then scene order.
#include "platform/core/Component.h"

namespace engine {

class Camera;
class RenderContext;

class Renderer : public Component {
public:
    int sortingOrder = 0;

    // The z the pass sorts by; the object's world z unless a renderer knows better.
    virtual float sortDepth() const;
    virtual void draw(RenderContext& context, const Camera& camera) = 0;
};

}  // namespace engine
