// Colour balls and the aim dots of the same five colours.
#pragma once

#include <filesystem>

#include "Palette.h"

namespace spritegen {

// The paints of a glossy ball body. They are relative to the ball's box, so one set serves
// every ball of that colour in a drawing.
struct BallPaints {
    std::string body, gloss;
};
BallPaints ballPaints(Svg& svg, const BallColour& colour, const std::string& id);

// The glossy body of a colour ball of radius r at (cx, cy).
void addBallBody(Svg& svg, const BallColour& colour, const BallPaints& paints, double cx, double cy, double r);

void writeColourBalls(const std::filesystem::path& dir);
void writeAimDots(const std::filesystem::path& dir);

}  // namespace spritegen
