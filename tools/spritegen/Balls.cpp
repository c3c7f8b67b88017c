/*
 * Draws the coloured balls as SVG, one image per entry of the colour list. The gradients are
 * created in the target image first, and their paint strings are then handed to the body drawing,
 * which can place a ball at any centre and size; the backgrounds use the same two steps. Shapes
 * added later cover earlier ones, so the order of the add calls matters.
 */
#include "Balls.h"

#include <cmath>
#include <numbers>

namespace spritegen {

namespace {

const Rgb white{255, 255, 255};

// Alternates outer and inner radius, giving two points per tip. SVG's y axis points down, so
// starting at minus a quarter turn puts the first tip at the top: for the star mark that is (64,
// 42).
std::vector<Point> starPoints(double cx, double cy, double outer, double inner, int tips) {
    std::vector<Point> pts;
    for (int k = 0; k < tips * 2; ++k) {
        double angle = -std::numbers::pi / 2 + k * std::numbers::pi / tips;
        double r = (k % 2 == 0) ? outer : inner;
        pts.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return pts;
}

// The mark shape centred near (64, 67) in the 128 box, drawn with `paint` attributes.
std::string markShape(BallMark mark, const std::string& paint) {
    const std::string rounded = " stroke-linejoin=\"round\"";
    switch (mark) {
        case BallMark::Heart:
            return path("M64 90 C42 76 36 64 40 54 C44 44 58 42 64 53 C70 42 84 44 88 54 C92 64 86 76 64 90 Z", paint);
        case BallMark::Star:
            return polygon(starPoints(64, 68, 26, 11.5, 5), paint + rounded);
        case BallMark::Triangle:
            return polygon({{64, 45}, {87, 86}, {41, 86}}, paint + rounded);
        case BallMark::Drop:
            return path("M64 42 C70 52 84 64 84 75 A20 20 0 0 1 44 75 C44 64 58 52 64 42 Z", paint);
        case BallMark::Diamond:
            return polygon({{64, 42}, {86, 67}, {64, 92}, {42, 67}}, paint + rounded);
    }
    return {};
}

}  // namespace

// The id prefixes both gradient names, so balls of different colours in one image need different
// ids, or their gradients would clash. The returned paints belong to the image passed in.
BallPaints ballPaints(Svg& svg, const BallColour& c, const std::string& id) {
    return {svg.radial(id + "Body", 0.38, 0.32, 0.75,
                       {{0, c.light}, {0.42, c.base}, {0.85, darken(c.base, 0.12)}, {1, c.dark}}),
            svg.linear(id + "Gloss", 0, 0, 0, 1, {{0, white, 0.95}, {1, white, 0.05}})};
}

void addBallBody(Svg& svg, const BallColour& c, const BallPaints& paints, double cx, double cy, double r) {
    const std::string& body = paints.body;
    const std::string& gloss = paints.gloss;
    // Every offset and stroke width below is multiplied by k, so a ball of radius 31 has k = 0.5
    // and keeps its proportions.
    double k = r / 62.0;  // the art is laid out for radius 62 and scaled from there
    svg.add(circle(cx, cy, r, fill(body)));
    // The stroke is centred on its path, so pulling the radius in by half the width puts its outer
    // edge exactly on r: at radius 62 it covers 59 to 62.
    svg.add(circle(cx, cy, r - 1.5 * k, fill("none") + " " + stroke(c.dark, 3 * k, 0.5)));
    // Light bouncing back from below right gives the ball its roundness.
    svg.add(path("M" + num(cx + 8 * k) + " " + num(cy + 52 * k) + " A" + num(53 * k) + " " + num(53 * k) +
                     " 0 0 0 " + num(cx + 50 * k) + " " + num(cy + 16 * k),
                 fill("none") + " " + stroke(white, 4.5 * k, 0.3) + " stroke-linecap=\"round\""));
    // Rotating about the ellipse's own centre tilts the highlight without moving it.
    svg.add(ellipse(cx - 17 * k, cy - 31 * k, 23 * k, 12 * k,
                    fill(gloss) + " transform=\"rotate(-32 " + num(cx - 17 * k) + " " + num(cy - 31 * k) + ")\""));
    svg.add(circle(cx - 38 * k, cy - 6 * k, 3.5 * k, fill(white, 0.55)));
}

void writeColourBalls(const std::filesystem::path& dir) {
    for (const BallColour& c : ballColours()) {
        Svg svg(128, 128);
        // A fixed id is enough here because each colour gets its own image. Radius 62 leaves a
        // margin of 2 units in the 128 box.
        addBallBody(svg, c, ballPaints(svg, c, "b"), 64, 64, 62);
        // The mark: a dark rim that keeps it readable on the light yellow, a drop shadow, the light shape.
        svg.add(group("transform=\"translate(0 3)\"",
                      markShape(c.mark, fill(c.dark, 0.35) + " " + stroke(c.dark, 9, 0.35)) + "\n"));
        svg.add(markShape(c.mark, fill(c.dark, 0.7) + " " + stroke(c.dark, 9, 0.7)));
        // Must come last. Its stroke reaches 1.5 units beyond the outline and the dark one 4.5, so
        // 3 units of rim stay visible.
        svg.add(markShape(c.mark, fill(lighten(c.light, 0.7)) + " " + stroke(lighten(c.light, 0.7), 3)));
        svg.save(dir, "ball_" + c.name);
    }
}

void writeAimDots(const std::filesystem::path& dir) {
    for (const BallColour& c : ballColours()) {
        Svg svg(128, 128);
        // The glow starts to fade at 0.6 of radius 64, or 38.4, which lies under the ball of
        // radius 42, so no gap shows between them. It reaches zero at the image edge and so has no
        // visible border.
        std::string glow = svg.radial("glow", 0.5, 0.5, 0.5, {{0.6, c.base, 0.55}, {1, c.base, 0}});
        svg.add(circle(64, 64, 64, fill(glow)));
        addBallBody(svg, c, ballPaints(svg, c, "d"), 64, 64, 42);
        svg.save(dir, "dot_" + c.name);
    }
}

}  // namespace spritegen
