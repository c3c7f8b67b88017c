#pragma once
// Base of everything drawn on the screen layer (Image, RawImage, Text).
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/DrawMemo.h"

namespace engine {

class Graphic : public Component {
public:
    Color color = Color::white();
    // Takes pointer presses (and hides what is below it from them).
    bool raycastTarget = true;

    DrawMemo drawMemo;  // the drawing's, see DrawMemo
};

}  // namespace engine
