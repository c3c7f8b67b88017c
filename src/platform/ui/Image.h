#pragma once
// A sprite (or, with no sprite, a flat rectangle) tinted by its colour. The
// fill amount shows only part of it: a horizontal or vertical wipe, or a
// radial sweep around the centre, for progress bars and countdowns.
#include <string>
#include <utility>

#include "platform/render/SpriteCache.h"
#include "platform/ui/Graphic.h"

namespace engine {

enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

class Image : public Graphic {
public:
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string sprite) { setDrawn(sprite_, std::move(sprite)); }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod method) { setDrawn(fillMethod_, method); }
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom,
    // 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin) { setDrawn(fillOrigin_, origin); }
    // The radial sweep's direction.
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool clockwise) { setDrawn(fillClockwise_, clockwise); }
    // Draws the sprite as large as fits in the rectangle at its own aspect, centred.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool preserve) { setDrawn(preserveAspect_, preserve); }

    // Whatever is written, it holds 0..1.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { setDrawn(fillAmount_, clamp01(amount)); }

    // Sizes the rectangle to the sprite's natural size (its file's declared
    // size; 100 pixels = 100 units). Adds a RectTransform when there is none.
    // Collapses the anchors to anchorMin. Does nothing for a missing sprite.
    void setNativeSize();

    SpriteMemo spriteMemo;  // the drawing's, see SpriteMemo

private:
    std::string sprite_;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float fillAmount_ = 1;
};

}  // namespace engine
