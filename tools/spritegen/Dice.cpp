/*
 * Draws a set of dice in three-quarter view, one picture per row of the table in looks(). A row
 * gives the colours, the pattern, the pip shape and the three visible values. drawDie() paints a
 * shadow and a dark silhouette, then builds each face flat on a 100 × 100 square, in the order
 * ground, pattern, pips, and lets a matrix tilt it onto the cube. The helpers for pips and
 * patterns therefore work in face units and know nothing of the cube. The order of the rows sets
 * the numbers in the file names.
 */
#include "Dice.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Svg.h"

namespace spritegen {

namespace {

enum class Pattern { Plain, Stripes, Polka, Checker, Frame, Crystal, Marble, Wood, Gold, Rainbow };
enum class PipShape { Round, Star, Heart, Diamond, Ring };

struct DieLook {
    Rgb body;
    Rgb pips;
    Pattern pattern;
    PipShape pipShape;
    // Whoever adds a row has to keep this rule by hand, since drawDie() draws whatever values it
    // is given.
    int top, left, right;  // the faces shown; no two of them opposite (opposites add up to 7)
    Rgb onePip;            // the single pip of face 1 is often painted differently
};

// Within each series of six, the top faces show every value from 1 to 6 once. Rows are numbered
// from 1 when saved, so inserting one renames the dice after it.
std::vector<DieLook> looks() {
    auto c = hexColour;
    return {
        // Series one: classic dice.
        {c("#f7f3ea"), c("#2a2a35"), Pattern::Plain, PipShape::Round, 1, 2, 3, c("#e0283c")},
        {c("#e8323f"), c("#ffffff"), Pattern::Plain, PipShape::Round, 5, 4, 6, c("#ffffff")},
        {c("#2f7ff0"), c("#ffffff"), Pattern::Plain, PipShape::Round, 6, 2, 4, c("#ffffff")},
        {c("#36c05a"), c("#ffffff"), Pattern::Plain, PipShape::Round, 3, 1, 5, c("#ffffff")},
        {c("#33333f"), c("#ffd23c"), Pattern::Plain, PipShape::Round, 2, 6, 3, c("#ffd23c")},
        {c("#ffc21f"), c("#b2290f"), Pattern::Plain, PipShape::Round, 4, 5, 1, c("#b2290f")},
        // Series two: painted dice.
        {c("#ff7eb6"), c("#ffffff"), Pattern::Polka, PipShape::Heart, 1, 3, 5, c("#ffffff")},
        {c("#ff8a2a"), c("#ffffff"), Pattern::Stripes, PipShape::Round, 6, 5, 3, c("#ffffff")},
        {c("#2cc6d8"), c("#0d4f7a"), Pattern::Checker, PipShape::Diamond, 2, 4, 1, c("#0d4f7a")},
        {c("#9a52f0"), c("#ffe25a"), Pattern::Frame, PipShape::Star, 5, 6, 4, c("#ffe25a")},
        {c("#9ee23a"), c("#24661a"), Pattern::Stripes, PipShape::Ring, 3, 2, 6, c("#24661a")},
        {c("#21336e"), c("#ffffff"), Pattern::Polka, PipShape::Star, 4, 1, 2, c("#ffd23c")},
        // Series three: precious dice.
        {c("#8fe0ff"), c("#16609a"), Pattern::Crystal, PipShape::Round, 1, 5, 4, c("#e0283c")},
        {c("#f2f2f6"), c("#5a5f73"), Pattern::Marble, PipShape::Round, 6, 3, 5, c("#5a5f73")},
        {c("#ffc93a"), c("#7a4a00"), Pattern::Gold, PipShape::Round, 2, 1, 3, c("#7a4a00")},
        {c("#b8773a"), c("#3b1f0c"), Pattern::Wood, PipShape::Round, 5, 3, 1, c("#3b1f0c")},
        {c("#ff5a5a"), c("#ffffff"), Pattern::Rainbow, PipShape::Star, 3, 6, 2, c("#ffffff")},
        {c("#e03a6a"), c("#ffe9a8"), Pattern::Crystal, PipShape::Diamond, 4, 2, 6, c("#ffe9a8")},
    };
}

// Pip centres on a face of side 100.
std::vector<Point> pipSpots(int value) {
    // a and b lie equally far from the middle, 26 + 74 = 100, so each layout is symmetric about
    // (50, 50).
    const double a = 26, m = 50, b = 74;
    switch (value) {
        case 1: return {{m, m}};
        case 2: return {{a, a}, {b, b}};
        case 3: return {{a, a}, {m, m}, {b, b}};
        case 4: return {{a, a}, {b, a}, {a, b}, {b, b}};
        case 5: return {{a, a}, {b, a}, {m, m}, {a, b}, {b, b}};
        // Six, and also any value not listed above: two columns of three.
        default: return {{a, a}, {b, a}, {a, m}, {b, m}, {a, b}, {b, b}};
    }
}

std::string pip(PipShape shape, Point at, double r, const std::string& paint) {
    switch (shape) {
        case PipShape::Round:
            return circle(at.x, at.y, r, paint);
        case PipShape::Ring:
            return circle(at.x, at.y, r, paint) + circle(at.x, at.y, r * 0.45, fill(Rgb{255, 255, 255}, 0.9));
        case PipShape::Star: {
            std::vector<Point> pts;
            for (int k = 0; k < 10; ++k) {
                // Ten corners 36° apart, starting straight up since y grows downwards. Tips and
                // notches alternate: for r = 9.5 they lie 12.8 and 5.7 from the centre.
                double angle = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
                double rr = (k % 2 == 0) ? r * 1.35 : r * 0.6;
                pts.push_back({at.x + rr * std::cos(angle), at.y + rr * std::sin(angle)});
            }
            return polygon(pts, paint);
        }
        case PipShape::Heart: {
            double s = r / 10;
            // Maps heart units to the face, with 10 units equal to r. The outline starts at the
            // lower tip (0, 10), climbs the left lobe to the dip at (0, -4) and returns down the
            // right one.
            auto p = [&](double x, double y) { return num(at.x + x * s) + " " + num(at.y + y * s); };
            return path("M" + p(0, 10) + " C" + p(-12, 2) + " " + p(-12, -9) + " " + p(0, -4) + " C" + p(12, -9) +
                            " " + p(12, 2) + " " + p(0, 10) + " Z",
                        paint);
        }
        case PipShape::Diamond:
            return polygon({{at.x, at.y - r * 1.3}, {at.x + r, at.y}, {at.x, at.y + r * 1.3}, {at.x - r, at.y}}, paint);
    }
    return {};
}

// Decoration under the pips, kept inside the rounded face.
std::string facePattern(Pattern pattern, Rgb faceColour, int faceIndex) {
    const Rgb white{255, 255, 255};
    switch (pattern) {
        case Pattern::Stripes:
            return rect(8, 40, 84, 20, 0, fill(white, 0.35));
        case Pattern::Polka: {
            std::string s;
            for (Point p : std::vector<Point>{{50, 12}, {12, 50}, {88, 50}, {50, 88}})
                s += circle(p.x, p.y, 5, fill(white, 0.45));
            return s;
        }
        case Pattern::Checker:
            return rect(8, 8, 42, 42, 6, fill(white, 0.3)) + rect(50, 50, 42, 42, 6, fill(white, 0.3));
        // faceColour arrives already shaded, so this frame, like the wood grain below, follows the
        // light on each face.
        case Pattern::Frame:
            return rect(10, 10, 80, 80, 12, fill("none") + " " + stroke(lighten(faceColour, 0.6), 4, 0.9));
        case Pattern::Crystal:
            return polygon({{10, 60}, {60, 10}, {78, 10}, {10, 78}}, fill(white, 0.45));
        case Pattern::Marble:
            // The top face gets one vein and both side faces share the other.
            return path(faceIndex == 0 ? "M10 70 C30 55 45 75 60 50 S85 30 92 22" : "M14 20 C35 35 30 60 55 62 S80 85 90 88",
                        fill("none") + " " + stroke(hexColour("#9aa0b4"), 3, 0.8) + " stroke-linecap=\"round\"");
        case Pattern::Wood: {
            std::string s;
            for (double y : {22.0, 44.0, 66.0, 86.0})
                s += path("M8 " + num(y) + " C35 " + num(y - 8) + " 65 " + num(y + 8) + " 92 " + num(y),
                          fill("none") + " " + stroke(darken(faceColour, 0.3), 3, 0.6) + " stroke-linecap=\"round\"");
            return s;
        }
        case Pattern::Gold:
            return rect(12, 12, 76, 76, 14, fill("none") + " " + stroke(hexColour("#fff3b0"), 3, 0.8));
        case Pattern::Plain:
        case Pattern::Rainbow:
            return {};
    }
    return {};
}

// A die in three-quarter view: the top and two side faces are unit squares mapped onto the cube.
void drawDie(Svg& svg, const DieLook& look) {
    struct Face {
        double a, b, c, d, e, f;  // matrix that maps the 100 × 100 face onto the cube
        double shade;             // 0 lightest … 1 darkest
        int value;
    };
    // A point (x, y) lands on (ax + cy + e, bx + dy + f). The top's corner (100, 100) becomes (46
    // + 46 + 18, -26.5 + 26.5 + 40.5) = (110, 40.5). All three faces meet at (64, 67), so the
    // numbers of one cannot be changed alone.
    const Face faces[3] = {
        {0.46, -0.265, 0.46, 0.265, 18, 40.5, 0.0, look.top},    // top
        {0.46, 0.265, 0, 0.54, 18, 40.5, 0.45, look.left},       // left, facing the light
        {0.46, -0.265, 0, 0.54, 64, 67, 1.0, look.right},        // right, in shadow
    };
    const Rgb rainbow[3] = {hexColour("#ff5a5a"), hexColour("#3fd06a"), hexColour("#3f8cff")};
    const bool crystal = look.pattern == Pattern::Crystal;
    const Rgb edge = darken(look.body, 0.45);

    svg.add(ellipse(64, 118, 40, 7, fill(Rgb{0, 0, 0}, 0.2)));
    // Silhouette: the cube's outline, also the colour seen in the seams between faces.
    svg.add(polygon({{64, 12}, {112, 40}, {112, 96}, {64, 124}, {16, 96}, {16, 40}},
                    fill(edge, crystal ? 0.55 : 1.0) + " " + stroke(edge, 6, crystal ? 0.55 : 1.0) +
                        " stroke-linejoin=\"round\""));
    for (int i = 0; i < 3; ++i) {
        const Face& f = faces[i];
        Rgb colour = look.pattern == Pattern::Rainbow ? rainbow[i] : look.body;
        // Shade 0 gives the lightened colour and 1 the darkened one; the left face at 0.45 falls
        // just on the light side of the middle.
        Rgb shaded = mix(lighten(colour, 0.22), darken(colour, 0.22), f.shade);
        std::string paint;
        if (look.pattern == Pattern::Gold) {
            // Each face has its own shades, hence its own gradient id, gold0 to gold2.
            paint = fill(svg.linear("gold" + std::to_string(i), 0, 0, 1, 1,
                                    {{0, lighten(shaded, 0.45)}, {0.5, shaded}, {1, darken(shaded, 0.2)}}));
        } else {
            paint = fill(shaded, crystal ? 0.7 : 1.0);
        }
        // The ground stays 3 units short of the square on every side, which lets the silhouette
        // show as seams between the faces.
        std::string content = rect(3, 3, 94, 94, 16, paint) + "\n" + facePattern(look.pattern, shaded, i) + "\n";
        for (Point p : pipSpots(f.value)) {
            Rgb pipColour = f.value == 1 ? look.onePip : look.pips;
            // A lone pip is the largest and six pips are the smallest, since three of them share a
            // column: their centres are 24 apart, and radius 8.5 leaves 7 between round ones.
            double r = f.value == 1 ? 13 : (f.value >= 6 ? 8.5 : 9.5);
            // Pips dim with their face too: by 0 on top, 0.0675 on the left and 0.15 on the right.
            content += pip(look.pipShape, p, r, fill(darken(pipColour, f.shade * 0.15))) + "\n";
        }
        svg.add(group("transform=\"matrix(" + num(f.a) + " " + num(f.b) + " " + num(f.c) + " " + num(f.d) + " " +
                          num(f.e) + " " + num(f.f) + ")\"",
                      content));
    }
    // A glint on the top edge sells the gloss.
    svg.add(path("M30 38 L60 21", fill("none") + " " + stroke(Rgb{255, 255, 255}, 4, 0.7) + " stroke-linecap=\"round\""));
}

}  // namespace

void writeDice(const std::filesystem::path& dir) {
    std::vector<DieLook> all = looks();
    for (size_t i = 0; i < all.size(); ++i) {
        Svg svg(128, 128);
        drawDie(svg, all[i]);
        svg.save(dir, "dice_" + std::to_string(i + 1));
    }
}

}  // namespace spritegen
