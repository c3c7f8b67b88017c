#include "platform/ui/Text.h"

#include <cmath>

#include "platform/ui/text/TextImageCache.h"

namespace engine {

Text::Text() : cache_(std::make_unique<TextImageCache>()) { color = {0.196f, 0.196f, 0.196f, 1}; }

Text::~Text() = default;

TextImage* Text::image(Vec2 rectSize) {
    TextRequest request;
    request.text = text;
    request.font = font;
    request.fontSize = fontSize;
    request.horizontalAlign = static_cast<int>(alignment) % 3;
    request.lineSpacing = lineSpacing;
    int width = static_cast<int>(std::lround(rectSize.x));
    request.wrapWidth = wrap && width > 0 ? width : 0;
    if (bestFit) {
        request.minSize = bestFitMinSize > 0 ? bestFitMinSize : 1;
        request.fitWidth = width;
        request.fitHeight = static_cast<int>(std::lround(rectSize.y));
    }
    return cache_->get(request);
}

}  // namespace engine
