/*
 * Scales by the smaller of the two axis ratios, and maps points back through the same rectangle.
 */
#include "platform/backend/sdl/Letterbox.h"

#include <algorithm>

#include "platform/core/Input.h"

namespace engine {

LetterboxRect letterbox(float windowWidth, float windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return {};
    float scale = std::min(windowWidth / Input::kScreenWidth, windowHeight / Input::kScreenHeight);
    float w = Input::kScreenWidth * scale, h = Input::kScreenHeight * scale;
    // A 450 x 1000 window takes scale 0.625 from its width: a 450 x 800 box at y = 100.
    return {(windowWidth - w) * 0.5f, (windowHeight - h) * 0.5f, w, h};
}

Vec2 windowToLogical(Vec2 windowPoint, float windowWidth, float windowHeight) {
    LetterboxRect box = letterbox(windowWidth, windowHeight);
    // A window without area gives an empty box, which would divide by zero below.
    if (box.width <= 0) return {};
    float x = (windowPoint.x - box.x) / box.width * Input::kScreenWidth;
    float yFromTop = (windowPoint.y - box.y) / box.height * Input::kScreenHeight;
    return {x, Input::kScreenHeight - yFromTop};
}

}  // namespace engine
