#include "platform/ui/Image.h"

#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteSizes.h"

namespace engine {

void Image::setNativeSize() {
    auto size = SpriteSizes::instance().naturalSize(sprite_);
    if (!size) return;
    auto* rect = object().getComponent<RectTransform>();
    if (!rect) rect = &object().addComponent<RectTransform>();
    // Anchors collapse to one point, so the size is exactly the sprite's.
    rect->setAnchorMax(rect->anchorMin());
    rect->setSizeDelta(*size);
}

}  // namespace engine
