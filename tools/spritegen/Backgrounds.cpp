#include "Backgrounds.h"

#include <cmath>
#include <numbers>
#include <string>

#include "Balls.h"
#include "Palette.h"
#include "Svg.h"

namespace spritegen {

namespace {

const Rgb white{255, 255, 255};

// One path of hexagon outlines (pointy top) covering the area, radius r.
std::string hexLattice(double width, double height, double r) {
    const double w = std::sqrt(3.0) * r, rowPitch = 1.5 * r;
    std::string d;
    for (int row = 0; row * rowPitch < height + r; ++row) {
        double shift = (row % 2) ? w / 2 : 0;
        for (int col = -1; col * w < width + w; ++col) {
            double cx = col * w + shift, cy = row * rowPitch;
            d += "M" + num(cx) + " " + num(cy - r);
            for (int k = 1; k < 6; ++k) {
                double a = -std::numbers::pi / 2 + k * std::numbers::pi / 3;
                d += "L" + num(cx + r * std::cos(a)) + " " + num(cy + r * std::sin(a));
            }
            d += "Z";
        }
    }
    return d;
}

// Soft round glows that give the flat gradient some depth.
void addGlow(Svg& svg, const std::string& paint, double cx, double cy, double r) {
    svg.add(circle(cx, cy, r, fill(paint)));
}

}  // namespace

void writeBoardBackground(const std::filesystem::path& dir) {
    Svg svg(720, 1280);
    std::string sky = svg.linear("sky", 0, 0, 0, 1,
                                 {{0, hexColour("#2a2f7e")}, {0.55, hexColour("#2c55a6")}, {1, hexColour("#1b7fa8")}});
    std::string glow = svg.radial("glow", 0.5, 0.5, 0.5, {{0, white, 0.16}, {1, white, 0}});
    std::string floor = svg.linear("floor", 0, 0, 0, 1, {{0, hexColour("#0d1a40"), 0}, {1, hexColour("#0d1a40"), 0.55}});
    svg.add(rect(0, 0, 720, 1280, 0, fill(sky)));
    addGlow(svg, glow, 120, 260, 300);
    addGlow(svg, glow, 620, 620, 260);
    addGlow(svg, glow, 200, 980, 220);
    svg.add(path(hexLattice(720, 1280, 44), fill("none") + " " + stroke(white, 2, 0.06)));
    // The launcher stands on a darker floor, so the shot stays easy to see.
    svg.add(rect(0, 1000, 720, 280, 0, fill(floor)));
    svg.save(dir, "board_bg");
}

namespace {

// The bright sky of the screens around the game; the loading screen's has a
// cluster of board balls hanging from its top edge, the home screen's has
// none, since its coin and cash bars stand there and the balls behind them
// would look like a level's board showing through.
void writeSkyBackground(const std::filesystem::path& dir, const std::string& name, bool ceilingBalls) {
    Svg svg(720, 1280);
    std::string sky = svg.linear("sky", 0, 0, 0, 1,
                                 {{0, hexColour("#4fc3ff")}, {0.5, hexColour("#7a8cff")}, {1, hexColour("#b46cf0")}});
    std::string glow = svg.radial("glow", 0.5, 0.5, 0.5, {{0, white, 0.55}, {0.6, white, 0.12}, {1, white, 0}});
    svg.add(rect(0, 0, 720, 1280, 0, fill(sky)));
    svg.add(path(hexLattice(720, 1280, 56), fill("none") + " " + stroke(white, 2.5, 0.08)));
    // Sun rays behind where the logo sits.
    std::string rays;
    for (int k = 0; k < 12; ++k) {
        double a0 = k * std::numbers::pi / 6, a1 = a0 + std::numbers::pi / 14;
        rays += "M360 470L" + num(360 + 900 * std::cos(a0)) + " " + num(470 + 900 * std::sin(a0)) + "L" +
                num(360 + 900 * std::cos(a1)) + " " + num(470 + 900 * std::sin(a1)) + "Z";
    }
    svg.add(path(rays, fill(white, 0.08)));
    svg.add(circle(360, 470, 330, fill(glow)));

    // A cluster of board balls hanging from the top edge, as on a level's ceiling.
    const auto& colours = ballColours();
    BallPaints paints[5];
    for (int c = 0; c < 5; ++c) paints[c] = ballPaints(svg, colours[c], "b" + colours[c].name);
    const double r = 40, pitch = 2 * r, rowPitch = std::sqrt(3.0) * r;
    const int rowLength[3] = {9, 7, 3};
    for (int row = 0; ceilingBalls && row < 3; ++row) {
        double shift = (row % 2) ? r : 0;
        for (int col = 0; col < rowLength[row]; ++col) {
            int c = (col * 3 + row * 2 + col / 3) % 5;
            double x = r + col * pitch + shift + (row == 2 ? pitch * 3 : 0), y = r - 12 + row * rowPitch;
            addBallBody(svg, colours[c], paints[c], x, y, r - 1);
        }
    }
    // Loose bubbles floating up from below.
    struct Float {
        int colour;
        double x, y, r;
    };
    const Float floats[] = {{0, 90, 820, 34}, {3, 620, 760, 44}, {1, 560, 960, 26}, {4, 150, 1040, 46},
                            {2, 640, 1120, 32}, {3, 300, 900, 18}, {0, 430, 1080, 22}, {1, 70, 620, 20}};
    for (const Float& f : floats) addBallBody(svg, colours[f.colour], paints[f.colour], f.x, f.y, f.r);

    // Rolling hills at the foot of the screen, under the progress bar.
    svg.add(path("M0 1130 C160 1060 300 1100 400 1140 C520 1190 620 1110 720 1100 V1280 H0 Z",
                 fill(hexColour("#8f5ae0"), 0.75)));
    svg.add(path("M0 1190 C140 1150 260 1170 380 1200 C500 1230 620 1180 720 1170 V1280 H0 Z",
                 fill(hexColour("#6b3cc4"))));
    svg.save(dir, name);
}

}  // namespace

void writeLoadingBackground(const std::filesystem::path& dir) { writeSkyBackground(dir, "loading_bg", true); }

void writeHomeBackground(const std::filesystem::path& dir) { writeSkyBackground(dir, "home_bg", false); }

}  // namespace spritegen
