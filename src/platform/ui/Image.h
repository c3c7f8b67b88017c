#pragma once
// A sprite (or, with no sprite, a flat rectangle) tinted by its colour. The
// fill amount shows only part of it: a horizontal or vertical wipe, or a
// radial sweep around the centre, for progress bars and countdowns.
#include <string>

#include "platform/render/SpriteCache.h"
#include "platform/ui/Graphic.h"

namespace engine {

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

class Image : public Graphic {
public:
    std::string sprite;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom,
    // 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;  // radial sweep direction
    // Draws the sprite as large as fits in the rectangle at its own aspect, centred.
    bool preserveAspect = false;

    // Whatever is written, it holds 0..1.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

    // Sizes the rectangle to the sprite's natural size (its file's declared
    // size; 100 pixels = 100 units). Adds a RectTransform when there is none.
    // Collapses the anchors to anchorMin. Does nothing for a missing sprite.
    void setNativeSize();

    SpriteMemo spriteMemo;  // the drawing's, see SpriteMemo

private:
    float fillAmount_ = 1;
};

}  // namespace engine
