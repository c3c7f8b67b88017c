#pragma once
// A text label. The text is laid out in the rectangle (wrapped at its width
// unless wrap is off) and placed by alignment. Glyphs the label's font lacks
// come from the other Noto fonts (digits and "$" inside Thai text come from
// Noto Sans). The rasterised label is cached: it is rebuilt only when the
// text, font, size, alignment, line spacing or wrap width changes. Colour and
// fades tint the cached image and cost no rebuild.
#include <memory>
#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft = 0, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct TextImage;
class TextImageCache;

class Text : public Graphic {
public:
    std::string text;
    std::string font = "NotoSans-Regular";
    int fontSize = 32;  // screen-layer units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    // Shrinks the size (down to bestFitMinSize) until the text fits the rectangle.
    bool bestFit = false;
    int bestFitMinSize = 10;
    float lineSpacing = 1;

    Text();
    ~Text() override;

    // The rasterised label for a rectangle of this size (screen-layer units),
    // in pixels of pixelScale per unit; null when nothing can be drawn (empty
    // text, no usable font).
    TextImage* image(Vec2 rectSize, float pixelScale = 1);

private:
    std::unique_ptr<TextImageCache> cache_;
};

}  // namespace engine
