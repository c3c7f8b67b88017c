/*
 * Turns the label's fields and a rectangle into a raster request in whole pixels, which the
 * label's own cache answers.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/text/TextImageCache.h"

namespace engine {

Text::Text() : cache_(std::make_unique<TextImageCache>()) { setColor({0.196f, 0.196f, 0.196f, 1}); }

Text::~Text() = default;

TextImage* Text::image(Vec2 rectSize, float pixelScale) {
    auto pixels = [pixelScale](float units) { return static_cast<int>(std::lround(units * pixelScale)); };
    TextRequest request;
    request.text = text_;
    request.font = font_;
    // A positive size stays at least 1 pixel after scaling; 32 units at scale 1.5 ask for 48.
    request.fontSize = fontSize_ > 0 ? std::max(1, pixels(static_cast<float>(fontSize_))) : 0;
    // MiddleRight is 5, and 5 % 3 = 2, the right column.
    request.horizontalAlign = static_cast<int>(alignment_) % 3;
    request.lineSpacing = lineSpacing_;
    int width = pixels(rectSize.x);
    request.wrapWidth = wrap_ && width > 0 ? width : 0;
    if (bestFit_) {
        request.minSize = std::max(1, pixels(static_cast<float>(bestFitMinSize_)));
        request.fitWidth = width;
        request.fitHeight = pixels(rectSize.y);
    }
    return cache_->get(request);
}

}  // namespace engine
