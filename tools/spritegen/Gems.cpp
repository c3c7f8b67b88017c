/*
 * Draws 24 gems, pairing a cut with a stone colour by index. The Brilliant cut is built from fixed
 * side-view facets in drawBrilliant(). Every other cut goes through drawTopView(), which takes a
 * closed ring of points from outline(), shrinks a copy of it into the flat top of the stone and
 * fills the band between the two with facets. Both ways lay down a dark shape first, whose stroke
 * remains visible as the contour, and finish with a sparkle.
 */
#include "Gems.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Svg.h"

namespace spritegen {

namespace {

constexpr double pi = std::numbers::pi;

struct Stone {
    Rgb base;
};

enum class Cut { Brilliant, Round, Emerald, Heart, Pear, Princess, Marquise, Trillion };

// Outline of a top-view cut around (64, 62), clockwise from the top.
std::vector<Point> outline(Cut cut) {
    std::vector<Point> pts;
    const double cx = 64, cy = 62;
    switch (cut) {
        case Cut::Round:
            for (int k = 0; k < 16; ++k) {
                double a = -pi / 2 + k * 2 * pi / 16;
                pts.push_back({cx + 52 * std::cos(a), cy + 52 * std::sin(a)});
            }
            break;
        case Cut::Emerald:
            pts = {{46, 10}, {82, 10}, {100, 28}, {100, 96}, {82, 114}, {46, 114}, {28, 96}, {28, 28}};
            break;
        case Cut::Heart:
            for (int k = 0; k < 24; ++k) {
                double t = k * 2 * pi / 24;
                // The heart curve has y pointing up, hence the minus below. t = 0 is the dip at
                // the top, y = 5, drawn at 62 - 16.5 - 4 = 41.5; t = pi is the tip, y = -17, drawn
                // at 114.1.
                double x = 16 * std::pow(std::sin(t), 3);
                double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
                pts.push_back({cx + x * 3.3, cy - y * 3.3 - 4});
            }
            break;
        case Cut::Pear:
            for (int k = 0; k < 20; ++k) {
                double t = k * 2 * pi / 20;  // t = 0 is the point at the top
                double y = -std::cos(t);
                // The second factor is 0 at the top and 1 at the bottom, which draws the upper end
                // to a point and keeps the lower one round. Halfway down it is 0.54, so the
                // half-width there is about 31.
                double x = std::sin(t) * std::pow((1 - std::cos(t)) / 2, 0.9);
                pts.push_back({cx + x * 58, cy + 8 + y * 52});
            }
            break;
        case Cut::Princess:
            pts = {{64, 14}, {108, 18}, {112, 62}, {108, 106}, {64, 110}, {20, 106}, {16, 62}, {20, 18}};
            break;
        case Cut::Marquise:
            for (int k = 0; k < 20; ++k) {
                double t = k * 2 * pi / 20;
                double y = -std::cos(t);
                // At mid-height y is 0 and the half-width is 0.62 × 56 = 34.7, against a
                // half-height of 54.
                double x = std::sin(t) * 0.62 * (1 - 0.35 * y * y);
                pts.push_back({cx + x * 56, cy + y * 54});
            }
            break;
        case Cut::Trillion:
            for (int side = 0; side < 3; ++side) {
                double a0 = -pi / 2 + side * 2 * pi / 3, a1 = a0 + 2 * pi / 3;
                Point p0{cx + 58 * std::cos(a0), cy + 6 + 58 * std::sin(a0)};
                Point p1{cx + 58 * std::cos(a1), cy + 6 + 58 * std::sin(a1)};
                // Each side adds its first corner and three points along it, but not its end,
                // which is the next side's first point. The ring so has 12 points and no
                // duplicates.
                for (int s = 0; s < 4; ++s) {
                    double u = s / 4.0;
                    double bulge = 7 * std::sin(u * pi);  // slightly rounded sides
                    double am = (a0 + a1) / 2;
                    pts.push_back({p0.x + (p1.x - p0.x) * u + bulge * std::cos(am),
                                   p0.y + (p1.y - p0.y) * u + bulge * std::sin(am)});
                }
            }
            break;
        case Cut::Brilliant:
            // There is no ring for this cut. drawTopView() divides by the number of points and
            // reads inner[0], so it must not be called with Brilliant; writeGems() sends that cut
            // to drawBrilliant().
            break;
    }
    return pts;
}

// Brightness of a facet whose outward direction is (dx, dy): light comes from the top left.
Rgb facetShade(Rgb base, double dx, double dy) {
    double len = std::hypot(dx, dy);
    // A dot product with the direction of the light. A facet facing the top of the picture gets t
    // = 0.83 and is lightened by 0.46, one facing the bottom is darkened by 0.33, and a zero
    // vector counts as 0.
    double t = len > 0 ? (-0.55 * dx - 0.83 * dy) / len : 0;  // -1 … 1
    return t >= 0 ? lighten(base, 0.55 * t) : darken(base, -0.4 * t);
}

std::string sparkle(double x, double y, double r) {
    const double w = r * 0.22;
    return polygon({{x, y - r}, {x + w, y - w}, {x + r, y}, {x + w, y + w}, {x, y + r}, {x - w, y + w}, {x - r, y},
                    {x - w, y - w}},
                   fill(Rgb{255, 255, 255}, 0.95));
}

void drawTopView(Svg& svg, Cut cut, Rgb base) {
    std::vector<Point> outer = outline(cut);
    Point c{0, 0};
    for (Point p : outer) c = {c.x + p.x / outer.size(), c.y + p.y / outer.size()};
    std::vector<Point> inner;
    // Keeping the order of the points pairs inner[k] with outer[k], which the facets below rely
    // on.
    for (Point p : outer) inner.push_back({c.x + (p.x - c.x) * 0.55, c.y + (p.y - c.y) * 0.55 - 3});
    const Rgb edge = darken(base, 0.5);

    svg.add(polygon(outer, fill(edge) + " " + stroke(edge, 7) + " stroke-linejoin=\"round\""));
    const size_t n = outer.size();
    for (size_t k = 0; k < n; ++k) {
        size_t j = (k + 1) % n;
        Point mid{(outer[k].x + outer[j].x) / 2 - c.x, (outer[k].y + outer[j].y) / 2 - c.y};
        svg.add(polygon({outer[k], outer[j], inner[j], inner[k]},
                        fill(facetShade(base, mid.x, mid.y)) + " " + stroke(lighten(base, 0.35), 1, 0.5) +
                            " stroke-linejoin=\"round\""));
    }
    std::string table = svg.linear("table", 0, 0, 1, 1, {{0, lighten(base, 0.45)}, {1, base}});
    svg.add(polygon(inner, fill(table) + " " + stroke(lighten(base, 0.6), 1.5, 0.8) + " stroke-linejoin=\"round\""));
    // The index stays in range for every ring drawn here: 8 points give inner[2], 24 give
    // inner[4].
    svg.add(polygon({inner[0], inner[n / 8 + 1], c}, fill(Rgb{255, 255, 255}, 0.25)));
    svg.add(sparkle(c.x - 14, c.y - 16, 11));
}

// Side view of a round brilliant: crown above the girdle, pavilion down to the point.
void drawBrilliant(Svg& svg, Rgb base) {
    const Rgb edge = darken(base, 0.5);
    const Point culet{64, 116};
    const std::vector<Point> girdle{{10, 48}, {37, 48}, {64, 48}, {91, 48}, {118, 48}};
    const std::vector<Point> table{{38, 20}, {64, 20}, {90, 20}};
    // The silhouette repeats the end points of girdle and table as plain numbers, so it has to
    // move with them.
    svg.add(polygon({{10, 48}, {38, 20}, {90, 20}, {118, 48}, culet},
                    fill(edge) + " " + stroke(edge, 7) + " stroke-linejoin=\"round\""));
    auto facet = [&](std::vector<Point> pts, double lightness) {
        Rgb c = lightness >= 0 ? lighten(base, lightness) : darken(base, -lightness);
        svg.add(polygon(pts, fill(c) + " " + stroke(lighten(base, 0.35), 1, 0.5) + " stroke-linejoin=\"round\""));
    };
    // Five crown facets, then four that share the culet. Neighbours use the same points and so
    // tile the stone without gaps; the second from the left is the brightest in either row.
    facet({girdle[0], table[0], girdle[1]}, 0.35);
    facet({table[0], table[1], girdle[1]}, 0.5);
    facet({table[1], girdle[2], girdle[1]}, 0.25);
    facet({table[1], table[2], girdle[3], girdle[2]}, 0.1);
    facet({table[2], girdle[4], girdle[3]}, -0.15);
    facet({girdle[0], girdle[1], culet}, 0.15);
    facet({girdle[1], girdle[2], culet}, 0.3);
    facet({girdle[2], girdle[3], culet}, -0.05);
    facet({girdle[3], girdle[4], culet}, -0.3);
    svg.add(sparkle(44, 30, 11));
}

}  // namespace

void writeGems(const std::filesystem::path& dir) {
    const std::vector<Cut> cuts{Cut::Brilliant, Cut::Round,    Cut::Emerald,  Cut::Heart,
                                Cut::Pear,      Cut::Princess, Cut::Marquise, Cut::Trillion};
    const std::vector<Rgb> stones{hexColour("#e8223f"), hexColour("#ffac14"), hexColour("#1cc46a"),
                                  hexColour("#22cde2"), hexColour("#2f5df0"), hexColour("#a23ee8")};
    // Gem i takes cut i mod 8 and stone i mod 6; as 8 and 6 meet again only after 24, no pair repeats.
    for (size_t i = 0; i < 24; ++i) {
        // For i = 9 this picks Round and the fourth stone, saved as gem_10.
        Cut cut = cuts[i % cuts.size()];
        Rgb stone = stones[i % stones.size()];
        Svg svg(128, 128);
        svg.add(ellipse(64, 120, 36, 5, fill(Rgb{0, 0, 0}, 0.2)));
        if (cut == Cut::Brilliant) drawBrilliant(svg, stone);
        else drawTopView(svg, cut, stone);
        svg.save(dir, "gem_" + std::to_string(i + 1));
    }
}

}  // namespace spritegen
