#pragma once
// Fitting the logical 720 x 1280 screen into a window of any shape: scaled
// uniformly as large as it fits and centred, with bars on the other axis.
#include "platform/core/Math.h"

namespace engine {

struct LetterboxRect {
    float x = 0, y = 0, width = 0, height = 0;  // in window units, origin top-left
};

// Where the logical screen lands in a window (or drawable) of that size.
LetterboxRect letterbox(float windowWidth, float windowHeight);

// A window point (origin top-left) as a logical screen point with the origin
// at the bottom-left, as Input expects. Points on the bars map outside 0..720
// or 0..1280; callers keep them so a drag that leaves the picture still moves.
Vec2 windowToLogical(Vec2 windowPoint, float windowWidth, float windowHeight);

}  // namespace engine
