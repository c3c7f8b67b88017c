/*
 * Draws the text as one cached image over a panel fitted to it. The output scale sets the font's
 * pixel size, and dividing the image's size by it gives logical pixels again, so the box covers
 * about the same part of the picture at any window size.
 */
#include "platform/backend/sdl/PerformanceOverlay.h"

#include <cmath>

#include "platform/render/RenderContext.h"
#include "platform/ui/text/FontLibrary.h"
#include "platform/ui/text/TextImageCache.h"

namespace engine {

namespace {
constexpr float kMargin = 8, kPadding = 8;  // logical pixels
constexpr int kFontSize = 22;
constexpr Color kPanel{0.f, 0.f, 0.f, 0.7f};
constexpr Color kInk{0.85f, 1.f, 0.85f, 1.f};
}  // namespace

PerformanceOverlay::PerformanceOverlay() : cache_(std::make_unique<TextImageCache>()) {}
// Defined here because deleting the cache needs the complete TextImageCache.
PerformanceOverlay::~PerformanceOverlay() = default;

void PerformanceOverlay::draw(RenderContext& context) {
    if (text_.empty()) return;
    // Rasterised at the target's own pixel size, as the screens' labels are.
    const float scale = context.outputScale();
    TextRequest request;
    request.text = text_;
    request.font = FontLibrary::kLatinRegular;
    // At scale 0.625 the size is 13.75, rounded to 14; it never falls below 1.
    request.fontSize = std::max(1, static_cast<int>(std::lround(kFontSize * scale)));
    TextImage* image = cache_->get(request);
    if (!image) return;
    // A texture made by another context is replaced, from the surface the image still holds.
    if (!image->texture || image->textureOwner != &context) {
        image->texture = context.textureFromSurface(image->surface);
        image->textureOwner = &context;
    }
    if (!image->texture) return;
    const float w = static_cast<float>(image->width) / scale, h = static_cast<float>(image->height) / scale;
    context.fillRect({kMargin, kMargin, w + 2 * kPadding, h + 2 * kPadding}, kPanel);
    context.drawImage(image->texture.get(), {kMargin + kPadding, kMargin + kPadding, w, h}, kInk);
}

}  // namespace engine
