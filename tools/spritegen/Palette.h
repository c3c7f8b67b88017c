// The colours of the five board colours, shared by balls, aim dots and backgrounds.
#pragma once

#include <array>
#include <string>

#include "Svg.h"

namespace spritegen {

enum class BallMark { Heart, Star, Triangle, Drop, Diamond };

struct BallColour {
    std::string name;  // as in the ball templates: red, yellow, lv, blue, zi
    Rgb light, base, dark;
    BallMark mark;     // the shape that tells the colour apart without hue
};

inline const std::array<BallColour, 5>& ballColours() {
    static const std::array<BallColour, 5> colours{{
        {"red", hexColour("#ffa0a8"), hexColour("#f5384d"), hexColour("#a8102a"), BallMark::Heart},
        {"yellow", hexColour("#fff4a8"), hexColour("#ffc61a"), hexColour("#d87800"), BallMark::Star},
        {"lv", hexColour("#c4f7a0"), hexColour("#3fcf4f"), hexColour("#137f36"), BallMark::Triangle},
        {"blue", hexColour("#b0e2ff"), hexColour("#2f96f7"), hexColour("#1240b0"), BallMark::Drop},
        {"zi", hexColour("#ecc8ff"), hexColour("#a64cf0"), hexColour("#5a1aa8"), BallMark::Diamond},
    }};
    return colours;
}

}  // namespace spritegen
