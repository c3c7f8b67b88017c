#include "PropsBar.h"

#include <cmath>
#include <string>

#include "Svg.h"

namespace spritegen {

namespace {

const Rgb kWhite{255, 255, 255};
const Rgb kBlack{0, 0, 0};
const Rgb kGold = hexColour("#ffc93a");
const Rgb kInk = hexColour("#4a1e08");  // the outline colour of the hand-drawn props

// A golden rounded frame with a soft outer glow: drawn around the prop that is chosen.
void writeSelectedFrame(const std::filesystem::path& dir) {
    Svg svg(128, 128);
    const std::string glow = svg.radial("glow", 0.5, 0.5, 0.5, {{0.62, kGold, 0}, {0.8, kGold, 0.55}, {1, kGold, 0}});
    const std::string rim = svg.linear("rim", 0, 0, 0, 1, {{0, hexColour("#fff1a8")}, {1, hexColour("#f59a0a")}});
    svg.add(rect(0, 0, 128, 128, 30, fill(glow)));
    svg.add(rect(9, 9, 110, 110, 24, "fill=\"none\" " + stroke(hexColour("#a85a00"), 11)));
    svg.add(rect(9, 9, 110, 110, 24, "fill=\"none\" stroke=\"" + rim + "\" stroke-width=\"7\""));
    svg.add(rect(16, 12, 96, 5, 2.5, fill(kWhite, 0.6)));
    svg.save(dir, "prop_selected");
}

// The bomb's power: a thick ring that the game cuts to its fill amount with a radial sweep.
void writePowerRing(const std::filesystem::path& dir) {
    Svg svg(128, 128);
    const std::string hot = svg.linear("hot", 0, 0, 0, 1, {{0, hexColour("#fff06a")}, {1, hexColour("#ff5a1a")}});
    svg.add(circle(64, 64, 56, "fill=\"none\" " + stroke(hexColour("#7a1e00"), 14)));
    svg.add(circle(64, 64, 56, "fill=\"none\" stroke=\"" + hot + "\" stroke-width=\"9\""));
    svg.add(circle(64, 64, 56, "fill=\"none\" " + stroke(kWhite, 2, 0.55)));
    svg.save(dir, "power_ring");
}

// The pulse over a full power ring.
void writePowerGlow(const std::filesystem::path& dir) {
    Svg svg(128, 128);
    const Rgb flame = hexColour("#ffb020");
    const std::string glow =
        svg.radial("glow", 0.5, 0.5, 0.5, {{0, flame, 0}, {0.55, flame, 0.15}, {0.82, flame, 0.85}, {1, flame, 0}});
    svg.add(circle(64, 64, 64, fill(glow)));
    // Four sparks on the ring.
    for (int k = 0; k < 4; ++k) {
        const double a = (45 + 90 * k) * 3.14159265358979 / 180;
        const double x = 64 + 52 * std::cos(a), y = 64 + 52 * std::sin(a);
        svg.add(path("M" + num(x) + " " + num(y - 9) + " L" + num(x + 3) + " " + num(y - 3) + " L" + num(x + 9) + " " +
                         num(y) + " L" + num(x + 3) + " " + num(y + 3) + " L" + num(x) + " " + num(y + 9) + " L" +
                         num(x - 3) + " " + num(y + 3) + " L" + num(x - 9) + " " + num(y) + " L" + num(x - 3) + " " +
                         num(y - 3) + " Z",
                     fill(hexColour("#fffbe0"))));
    }
    svg.save(dir, "power_glow");
}

// A padlock over a prop that is not unlocked yet.
void writeLock(const std::filesystem::path& dir) {
    Svg svg(128, 128);
    const std::string body = svg.linear("body", 0, 0, 0, 1, {{0, hexColour("#ffd86a")}, {1, hexColour("#e08a10")}});
    svg.add(path("M40 60 V44 A24 24 0 0 1 88 44 V60", "fill=\"none\" " + stroke(kInk, 20) + " stroke-linecap=\"round\""));
    svg.add(path("M40 60 V44 A24 24 0 0 1 88 44 V60",
                 "fill=\"none\" " + stroke(hexColour("#c9ced8"), 11) + " stroke-linecap=\"round\""));
    svg.add(rect(24, 56, 80, 62, 16, fill(body) + " " + stroke(kInk, 5)));
    svg.add(rect(32, 62, 64, 10, 5, fill(kWhite, 0.45)));
    svg.add(circle(64, 84, 9, fill(kInk)));
    svg.add(rect(60, 86, 8, 18, 4, fill(kInk)));
    svg.save(dir, "icon_lock");
}

// The round badge a prop's count sits on.
void writeCountBubble(const std::filesystem::path& dir) {
    Svg svg(128, 128);
    const std::string face = svg.linear("face", 0, 0, 0, 1, {{0, hexColour("#ff7a6a")}, {1, hexColour("#d81e2a")}});
    svg.add(circle(64, 68, 58, fill(kBlack, 0.25)));
    svg.add(circle(64, 64, 56, fill(face) + " " + stroke(kWhite, 9)));
    svg.add(ellipse(64, 36, 30, 12, fill(kWhite, 0.35)));
    svg.save(dir, "count_bubble");
}

// Light rays that turn slowly behind the prop the shop offers.
void writeShopRays(const std::filesystem::path& dir) {
    Svg svg(256, 256);
    const std::string ray = svg.radial("ray", 0.5, 0.5, 0.5,
                                        {{0, hexColour("#fff6c0"), 0.95}, {0.6, hexColour("#ffd040"), 0.6}, {1, hexColour("#ffd040"), 0}});
    std::string d;
    constexpr int kRays = 12;
    for (int k = 0; k < kRays; ++k) {
        const double a0 = (k * 2.0 - 0.5) * 3.14159265358979 / kRays, a1 = (k * 2.0 + 0.5) * 3.14159265358979 / kRays;
        d += "M128 128 L" + num(128 + 128 * std::cos(a0)) + " " + num(128 + 128 * std::sin(a0)) + " L" +
             num(128 + 128 * std::cos(a1)) + " " + num(128 + 128 * std::sin(a1)) + " Z ";
    }
    svg.add(path(d, fill(ray)));
    svg.add(circle(128, 128, 60, fill(svg.radial("core", 0.5, 0.5, 0.5, {{0, kWhite, 0.8}, {1, kWhite, 0}}))));
    svg.save(dir, "shop_rays");
}

// A flat translucent black square: the shade behind a popup or a guide.
void writeShade(const std::filesystem::path& dir) {
    Svg svg(16, 16);
    svg.add(rect(0, 0, 16, 16, 0, fill(hexColour("#0a0620"), 0.66)));
    svg.save(dir, "shade");
}

}  // namespace

void writePropsBarArt(const std::filesystem::path& dir) {
    writeSelectedFrame(dir);
    writePowerRing(dir);
    writePowerGlow(dir);
    writeLock(dir);
    writeCountBubble(dir);
    writeShopRays(dir);
    writeShade(dir);
}

}  // namespace spritegen
