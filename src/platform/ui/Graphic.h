#pragma once
// Base of everything drawn on the screen layer (Image, RawImage, Text).
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/DrawMemo.h"

namespace engine {

// The fields the drawing reads are written through setters, which tell the
// canvas the graphic is under that it must be drawn again.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color color) { setDrawn(color_, color); }
    // Only the alpha, the colour kept.
    void setAlpha(float alpha) { setColor({color_.r, color_.g, color_.b, alpha}); }
    // Takes pointer presses (and hides what is below it from them).
    bool raycastTarget = true;

    DrawMemo drawMemo;  // the drawing's, see DrawMemo

private:
    Color color_ = Color::white();
};

}  // namespace engine
