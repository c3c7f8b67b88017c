#pragma once
// A text label. The text is laid out in the rectangle (wrapped at its width
// unless wrap is off) and placed by alignment. Glyphs the label's font lacks
// come from the other Noto fonts (digits and "$" inside Thai text come from
// Noto Sans). The rasterised label is cached: it is rebuilt only when the
// text, font, size, alignment, line spacing or wrap width changes. Colour and
// fades tint the cached image and cost no rebuild.
#include <memory>
#include <string>
#include <utility>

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
    const std::string& text() const { return text_; }
    void setText(std::string text) { setDrawn(text_, std::move(text)); }
    const std::string& font() const { return font_; }
    void setFont(std::string font) { setDrawn(font_, std::move(font)); }
    // Screen-layer units.
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { setDrawn(fontSize_, size); }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor alignment) { setDrawn(alignment_, alignment); }
    bool wrap() const { return wrap_; }
    void setWrap(bool wrap) { setDrawn(wrap_, wrap); }
    // Shrinks the size (down to bestFitMinSize) until the text fits the rectangle.
    bool bestFit() const { return bestFit_; }
    void setBestFit(bool fit) { setDrawn(bestFit_, fit); }
    int bestFitMinSize() const { return bestFitMinSize_; }
    void setBestFitMinSize(int size) { setDrawn(bestFitMinSize_, size); }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float spacing) { setDrawn(lineSpacing_, spacing); }

    Text();
    ~Text() override;

    // The rasterised label for a rectangle of this size (screen-layer units),
    // in pixels of pixelScale per unit; null when nothing can be drawn (empty
    // text, no usable font).
    TextImage* image(Vec2 rectSize, float pixelScale = 1);

private:
    std::string text_;
    std::string font_ = "NotoSans-Regular";
    int fontSize_ = 32;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    bool bestFit_ = false;
    int bestFitMinSize_ = 10;
    float lineSpacing_ = 1;
    std::unique_ptr<TextImageCache> cache_;
};

}  // namespace engine
