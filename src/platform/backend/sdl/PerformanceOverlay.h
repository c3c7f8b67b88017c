#pragma once
// The performance overlay's box in the top left corner of the screen, drawn
// over everything else: a few lines of light text on a dark panel.
#include <memory>
#include <string>

namespace engine {

class RenderContext;
class TextImageCache;

class PerformanceOverlay {
public:
    PerformanceOverlay();
    ~PerformanceOverlay();

    // What it shows; empty hides it.
    void setText(const std::string& text) { text_ = text; }
    bool shown() const { return !text_.empty(); }
    // Draws it (logical pixels, over what is drawn already).
    void draw(RenderContext& context);

private:
    std::string text_;
    std::unique_ptr<TextImageCache> cache_;
};

}  // namespace engine
