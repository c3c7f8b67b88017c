#include "LevelEnd.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Svg.h"

namespace spritegen {

namespace {

const Rgb kWhite{255, 255, 255};
const Rgb kGold = hexColour("#ffc93a");
const Rgb kRibbon = hexColour("#e8413c");

// Soft rays around the centre, fading outwards; tinted by the Image's colour in the game.
void writeGlow(const std::filesystem::path& dir) {
    Svg svg(256, 256);
    std::string fade = svg.radial("fade", 128, 128, 128, {{0, kWhite, 0.95}, {0.35, kWhite, 0.55}, {1, kWhite, 0}}, true);
    std::string rays;
    const int count = 14;
    for (int k = 0; k < count; ++k) {
        const double a = 2 * M_PI * k / count, half = M_PI / count * 0.55;
        rays += polygon({{128, 128},
                         {128 + 128 * std::cos(a - half), 128 + 128 * std::sin(a - half)},
                         {128 + 128 * std::cos(a + half), 128 + 128 * std::sin(a + half)}},
                        fill(fade)) + "\n";
    }
    svg.add(rays);
    svg.add(circle(128, 128, 46, fill(fade)));
    svg.save(dir, "glow_rays");
}

// A red banner with folded ends; the title is a label over its middle.
void writeRibbon(const std::filesystem::path& dir) {
    Svg svg(560, 130);
    std::string body = svg.linear("body", 0, 0, 0, 1, {{0, lighten(kRibbon, 0.25)}, {1, darken(kRibbon, 0.1)}});
    const Rgb fold = darken(kRibbon, 0.45);
    svg.add(polygon({{0, 40}, {80, 40}, {80, 118}, {0, 118}, {26, 79}}, fill(darken(kRibbon, 0.2))));
    svg.add(polygon({{560, 40}, {480, 40}, {480, 118}, {560, 118}, {534, 79}}, fill(darken(kRibbon, 0.2))));
    svg.add(polygon({{60, 104}, {80, 118}, {80, 104}}, fill(fold)));
    svg.add(polygon({{500, 104}, {480, 118}, {480, 104}}, fill(fold)));
    svg.add(path("M60 18 Q280 -6 500 18 L500 104 Q280 80 60 104 Z", fill(body) + " " + stroke(darken(kRibbon, 0.4), 3)));
    svg.add(path("M76 28 Q280 6 484 28", "fill=\"none\" " + stroke(kWhite, 4, 0.35)));
    svg.save(dir, "title_ribbon");
}

// Stroke glyphs for the reel's figures, in a 10 x 16 box.
const std::map<char, std::string>& glyphs() {
    static const std::map<char, std::string> g{
        {'1', "M2 3.5 L6 0 L6 16"},
        {'2', "M0.5 4 C0.5 1 3 0 5 0 C8 0 10 2 10 4.5 C10 8.5 0 11.5 0 16 L10 16"},
        {'3', "M0.5 2 C3 -0.5 9.5 -0.5 9.5 4 C9.5 7 7 8 4 8 C7.5 8 10 9.5 10 12 C10 17 2.5 17 0 14"},
        {'4', "M7.5 16 L7.5 0 L0 11 L10 11"},
        {'5', "M9.5 0 L1.5 0 L0.5 7 C3 5.5 10 5 10 11 C10 17 2.5 17 0 14"},
        {'.', "M5 15.5 L5 15.6"},
        {'x', "M1 6 L9 16 M9 6 L1 16"},
    };
    return g;
}

double glyphWidth(char c) { return c == '.' ? 6 : 10; }

// `label` centred at (cx, cy), glyphs `scale` times the 10 x 16 box.
std::string figures(const std::string& label, double cx, double cy, double scale) {
    const double gap = 3;
    double width = 0;
    for (char c : label) width += glyphWidth(c) + gap;
    width -= gap;
    double x = cx - width * scale / 2;
    std::string out;
    for (char c : label) {
        const double shift = c == '.' ? -2 : 0;
        out += "<path transform=\"translate(" + num(x + shift * scale) + " " + num(cy - 8 * scale) + ") scale(" + num(scale) +
               ")\" d=\"" + glyphs().at(c) + "\"/>\n";
        x += (glyphWidth(c) + gap) * scale;
    }
    return out;
}

// Ten cells, one per multiplier index, side by side; the reel window shows three at a time and
// scrolls sideways (the texture repeats).
void writeReel(const std::filesystem::path& dir) {
    const std::vector<std::string> labels{"x1", "x1.1", "x1.2", "x1.5", "x2", "x2.5", "x3", "x4", "x5", "x1"};
    // A cell as wide as the window shows it: three cells fill a 520 x 130 window unstretched.
    const double cell = 173, height = 130;
    Svg svg(cell * 10, height);
    const Rgb a = hexColour("#3b2f7a"), b = hexColour("#4d3fa0");
    std::string ink;
    for (size_t i = 0; i < labels.size(); ++i) {
        const double x = cell * static_cast<double>(i);
        svg.add(rect(x, 0, cell, height, 0, fill(i % 2 ? b : a)));
        svg.add(rect(x + 1, 0, 2, height, 0, fill(kWhite, 0.12)));
        const double big = labels[i].size() <= 2 ? 3.2 : 2.6;
        ink += figures(labels[i], x + cell / 2, height / 2, big);
    }
    std::string shade = svg.linear("shade", 0, 0, 0, 1, {{0, kWhite, 0.18}, {0.5, kWhite, 0}, {1, Rgb{0, 0, 0}, 0.25}});
    svg.add(group("fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\" " + stroke(darken(kGold, 0.5), 9), ink));
    svg.add(group("fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\" " + stroke(kGold, 5), ink));
    svg.add(rect(0, 0, cell * 10, height, 0, fill(shade)));
    svg.save(dir, "reel");
}

// The gold window over the middle cell of the reel, with a pointer above and below.
void writeReelFrame(const std::filesystem::path& dir) {
    Svg svg(190, 150);
    svg.add(rect(8, 14, 174, 122, 16, "fill=\"none\" " + stroke(darken(kGold, 0.4), 10)));
    svg.add(rect(8, 14, 174, 122, 16, "fill=\"none\" " + stroke(kGold, 6)));
    svg.add(polygon({{80, 0}, {110, 0}, {95, 20}}, fill(kGold) + " " + stroke(darken(kGold, 0.4), 2)));
    svg.add(polygon({{80, 150}, {110, 150}, {95, 130}}, fill(kGold) + " " + stroke(darken(kGold, 0.4), 2)));
    svg.save(dir, "reel_frame");
}

// A cream prize card with a gold edge; the prize icon and amount are drawn over it.
void writeCard(const std::filesystem::path& dir) {
    Svg svg(190, 240);
    std::string face = svg.linear("face", 0, 0, 0, 1, {{0, hexColour("#fff8e6")}, {1, hexColour("#ffe2a8")}});
    svg.add(rect(6, 10, 178, 226, 22, fill(Rgb{0, 0, 0}, 0.2)));
    svg.add(rect(6, 4, 178, 226, 22, fill(face) + " " + stroke(darken(kGold, 0.25), 6)));
    svg.add(rect(20, 18, 150, 130, 14, fill(kWhite, 0.55)));
    svg.add(rect(20, 168, 150, 46, 12, fill(darken(kGold, 0.1), 0.35)));
    svg.save(dir, "prize_card");
}

// A four-pointed spark for the win fireworks.
void writeSpark(const std::filesystem::path& dir) {
    Svg svg(64, 64);
    std::string core = svg.radial("core", 32, 32, 30, {{0, kWhite}, {0.5, kWhite, 0.9}, {1, kWhite, 0.2}}, true);
    svg.add(path("M32 0 Q36 28 64 32 Q36 36 32 64 Q28 36 0 32 Q28 28 32 0 Z", fill(core)));
    svg.add(circle(32, 32, 7, fill(kWhite)));
    svg.save(dir, "spark");
}

}  // namespace

void writeLevelEndArt(const std::filesystem::path& dir) {
    writeGlow(dir);
    writeRibbon(dir);
    writeReel(dir);
    writeReelFrame(dir);
    writeCard(dir);
    writeSpark(dir);
}

}  // namespace spritegen
