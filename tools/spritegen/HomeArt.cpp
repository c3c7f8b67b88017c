/*
 * Draws the pictures of the home screen: pots, tabs, buttons, badge icons, decoration and panels.
 * writeHomeArt() calls one writer per group, and their order does not matter, since each picture
 * is built in an Svg of its own and saved under its own name. Within a picture the order does
 * matter, as later shapes cover earlier ones. Gradients are created on the Svg first and the
 * returned paint is then handed to fill(). Their ids belong to one drawing, so names such as
 * "body" and "gloss" can recur from picture to picture.
 */
#include "HomeArt.h"

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "Svg.h"

namespace spritegen {

namespace {

const Rgb white{255, 255, 255};
const Rgb black{0, 0, 0};
const Rgb ink = hexColour("#3a1a10");      // outline of the warm pictures
const Rgb coolInk = hexColour("#1a1450");  // outline of the blue and purple ones

// The height follows the width, so these shadows look equally flat at any size: a half-width of 46
// gives a half-height of about 6.
std::string shadow(double cx, double cy, double rx) { return ellipse(cx, cy, rx, rx * 0.13, fill(black, 0.2)); }

// Returns a complete paint, fill included. The "none" matters: without it SVG fills open paths and
// circles with black.
std::string roundStroke(Rgb c, double width, double opacity = 1.0) {
    return fill("none") + " " + stroke(c, width, opacity) + " stroke-linecap=\"round\" stroke-linejoin=\"round\"";
}

// A four-pointed sparkle centred on (cx, cy).
std::string sparkle(double cx, double cy, double r, Rgb c, double opacity) {
    const double k = r * 0.22;
    std::vector<Point> pts{{cx, cy - r}, {cx + k, cy - k}, {cx + r, cy}, {cx + k, cy + k},
                           {cx, cy + r}, {cx - k, cy + k}, {cx - r, cy}, {cx - k, cy - k}};
    return polygon(pts, fill(c, opacity));
}

// --- the treasure pots of the daily activity ---

// The pot's belly and rim; `open` leaves the mouth dark and the lid off.
void drawPot(Svg& svg, bool open) {
    std::string body = svg.radial("body", 0.36, 0.3, 0.8,
                                  {{0, hexColour("#ffe79a")}, {0.45, hexColour("#f0a52a")}, {1, hexColour("#a4500c")}});
    std::string band = svg.linear("band", 0, 0, 0, 1, {{0, hexColour("#b76cf7")}, {1, hexColour("#6a2ac8")}});
    svg.add(shadow(64, 118, 46));
    svg.add(ellipse(64, 80, 48, 38, fill(body) + " " + stroke(ink, 4.5)));
    svg.add(path("M18 82 Q64 100 110 82 L108 92 Q64 110 20 92 Z", fill(band) + " " + stroke(ink, 3)));
    svg.add(rect(38, 34, 52, 16, 7, fill(hexColour("#e8902a")) + " " + stroke(ink, 4)));
    // The mouth is painted over the rim, and the early return skips the lid, its knob and the
    // question mark.
    if (open) {
        svg.add(ellipse(64, 36, 25, 7, fill(hexColour("#3a1606")) + " " + stroke(ink, 3)));
        svg.add(path("M30 62 Q46 48 66 50", roundStroke(white, 5, 0.55)));
        return;
    }
    std::string lid = svg.linear("lid", 0, 0, 0, 1, {{0, hexColour("#ffd66a")}, {1, hexColour("#c26a10")}});
    // The control point at y = 4 lifts the curve only half-way, to y = 20, so the knob, which
    // reaches down to 22, overlaps the top of the lid.
    svg.add(path("M32 36 Q64 4 96 36 Z", fill(lid) + " " + stroke(ink, 4)));
    svg.add(circle(64, 15, 7, fill(hexColour("#ffcf3a")) + " " + stroke(ink, 3.5)));
    // A question mark on the belly: nobody knows what is inside.
    svg.add(path("M53 66 C53 55 75 55 75 66 C75 74 64 74 64 82", roundStroke(hexColour("#fff3c4"), 7)));
    svg.add(circle(64, 92, 4, fill(hexColour("#fff3c4"))));
    svg.add(path("M30 62 Q42 50 56 48", roundStroke(white, 5, 0.6)));
}

void writePots(const std::filesystem::path& dir) {
    {
        Svg svg(128, 128);
        drawPot(svg, false);
        svg.save(dir, "pot_closed");
    }
    {
        Svg svg(128, 128);
        drawPot(svg, true);
        // Dust puffs where the lid came off.
        for (auto [x, y, r] : std::vector<std::tuple<double, double, double>>{{30, 24, 9}, {98, 22, 8}, {64, 14, 7}})
            svg.add(circle(x, y, r, fill(hexColour("#d9c7b0"), 0.75)));
        svg.save(dir, "pot_empty");
    }
    {
        // This picture has no pot, only four sparkles spread over a canvas of the same size as the
        // other two.
        Svg svg(128, 128);
        svg.add(sparkle(26, 30, 14, hexColour("#fff6b0"), 0.95));
        svg.add(sparkle(104, 52, 10, white, 0.9));
        svg.add(sparkle(96, 104, 8, hexColour("#fff6b0"), 0.85));
        svg.add(sparkle(20, 96, 6, white, 0.8));
        svg.save(dir, "pot_sparkle");
    }
}

// --- tabs and icons of the home screen ---

void writeTabs(const std::filesystem::path& dir) {
    struct Face { const char* name; Rgb top, bottom, rim; double glow; };
    for (const Face& f : {Face{"tab_idle", hexColour("#5a4aa8"), hexColour("#35287a"), coolInk, 0},
                          Face{"tab_on", hexColour("#ffd75a"), hexColour("#f08a10"), hexColour("#7a3a00"), 0.5}}) {
        Svg svg(220, 120);
        std::string body = svg.linear("body", 0, 0, 0, 1, {{0, f.top}, {1, f.bottom}});
        std::string gloss = svg.linear("gloss", 0, 0, 0, 1, {{0, white, 0.5}, {1, white, 0.05}});
        svg.add(rect(6, 12, 208, 104, 30, fill(black, 0.2)));
        svg.add(rect(6, 6, 208, 104, 30, fill(body) + " " + stroke(f.rim, 4)));
        svg.add(rect(20, 12, 180, 30, 15, fill(gloss)));
        // A glow of 0 means no inner line at all, which keeps tab_idle plain; the measurements of
        // both tabs are otherwise the same, so swapping them moves nothing.
        if (f.glow > 0) svg.add(rect(10, 10, 200, 96, 26, fill("none") + " " + stroke(white, 3, f.glow)));
        svg.save(dir, f.name);
    }
}

void writeShopTab(const std::filesystem::path& dir) {
    Svg svg(128, 128);
    std::string bag = svg.linear("bag", 0, 0, 0, 1, {{0, hexColour("#ff9a5a")}, {1, hexColour("#e0482a")}});
    svg.add(shadow(64, 118, 44));
    // The handle is one curve stroked twice, 12 wide in ink and 5 wide in a light colour, which
    // leaves 3.5 of outline on either side. It comes before the bag, whose top edge at y = 42
    // hides the two ends.
    svg.add(path("M44 44 C44 14 84 14 84 44", roundStroke(ink, 12)));
    svg.add(path("M44 44 C44 14 84 14 84 44", roundStroke(hexColour("#ffd07a"), 5)));
    svg.add(path("M22 42 H106 L98 112 H30 Z", fill(bag) + " " + stroke(ink, 4.5) + " stroke-linejoin=\"round\""));
    svg.add(path("M64 56 L70.5 70 L86 71.5 L74.5 82 L78 97 L64 89 L50 97 L53.5 82 L42 71.5 L57.5 70 Z",
                 fill(hexColour("#fff0a0")) + " " + stroke(hexColour("#a83a10"), 3) + " stroke-linejoin=\"round\""));
    svg.add(path("M32 50 L30 72", roundStroke(white, 5, 0.6)));
    svg.save(dir, "tab_shop");
}

// The free-props button: green with a gift when the props are free today,
// yellow with a play sign when they cost a video.
void writeFreeButtons(const std::filesystem::path& dir) {
    struct Face { const char* name; Rgb base; bool video; };
    for (const Face& f : {Face{"free_button", hexColour("#4ccb3c"), false},
                          Face{"free_button_ad", hexColour("#ffbe1f"), true}}) {
        Svg svg(256, 112);
        // The layers repeat those of writeButtons() in Buttons.cpp, number for number, so change
        // both together to keep the buttons alike.
        std::string body = svg.linear("body", 0, 0, 0, 1, {{0, lighten(f.base, 0.3)}, {1, f.base}});
        std::string gloss = svg.linear("gloss", 0, 0, 0, 1, {{0, white, 0.6}, {1, white, 0.08}});
        svg.add(rect(4, 14, 248, 94, 34, fill(black, 0.18)));
        svg.add(rect(4, 10, 248, 92, 34, fill(darken(f.base, 0.3))));
        svg.add(rect(4, 4, 248, 88, 34, fill(body) + " " + stroke(darken(f.base, 0.35), 3)));
        svg.add(rect(20, 11, 216, 32, 16, fill(gloss)));
        // The disc spans x = 20 to 80, so unlike the plain buttons this one has a fixed left part
        // much wider than its corner.
        svg.add(circle(50, 48, 30, fill(white, 0.95) + " " + stroke(darken(f.base, 0.45), 3)));
        if (f.video) {
            // The triangle reaches from x = 41 to 66, but its centre of mass is a third of the way
            // along, at 49.3, so it looks centred on the disc at 50.
            svg.add(polygon({{41, 33}, {66, 48}, {41, 63}}, fill(hexColour("#e0482a"))));
        } else {
            svg.add(rect(33, 44, 34, 22, 3, fill(hexColour("#a64cf0"))));
            svg.add(rect(30, 36, 40, 10, 3, fill(hexColour("#c07af5"))));
            svg.add(rect(46, 36, 8, 30, 0, fill(hexColour("#ffd21a"))));
            svg.add(path("M50 36 C42 24 34 32 50 36 C66 32 58 24 50 36", roundStroke(hexColour("#ffd21a"), 4)));
        }
        svg.save(dir, f.name);
    }
}

// A round badge icon: a coloured disc with a white drawing on it.
void badge(const std::filesystem::path& dir, const std::string& name, Rgb colour, const std::string& drawing) {
    // The drawing uses the coordinates of the whole 128 × 128 picture, so callers have to allow
    // for the disc's middle at (64, 62). It is added last and lies over the disc's highlight.
    Svg svg(128, 128);
    std::string disc = svg.radial("disc", 0.38, 0.3, 0.8, {{0, lighten(colour, 0.45)}, {1, colour}});
    svg.add(shadow(64, 120, 42));
    svg.add(circle(64, 62, 54, fill(disc) + " " + stroke(darken(colour, 0.55), 5)));
    svg.add(path("M26 46 A42 42 0 0 1 52 18", roundStroke(white, 6, 0.55)));
    svg.add(drawing);
    svg.save(dir, name);
}

void writeIcons(const std::filesystem::path& dir) {
    const Rgb w = white;
    badge(dir, "icon_help", hexColour("#3f8cf0"),
          path("M48 48 C48 30 80 30 80 48 C80 62 64 62 64 76", roundStroke(w, 11)) + circle(64, 94, 6.5, fill(w)));
    badge(dir, "icon_back", hexColour("#f5a623"), path("M76 34 L46 62 L76 90", roundStroke(w, 13)));
    badge(dir, "icon_mail", hexColour("#2fb37a"),
          rect(30, 40, 68, 46, 6, fill(w) + " " + stroke(darken(hexColour("#2fb37a"), 0.5), 3)) +
              path("M32 44 L64 68 L96 44", roundStroke(darken(hexColour("#2fb37a"), 0.5), 4)));
    // The tick takes the colour of the badge and looks like a cut in the white shield. The lines
    // on the document and the record work the same way, so change both colour values of a badge
    // together.
    badge(dir, "icon_shield", hexColour("#6a5af0"),
          path("M64 26 L92 36 V62 C92 80 78 92 64 98 C50 92 36 80 36 62 V36 Z", fill(w)) +
              path("M50 62 L60 72 L79 50", roundStroke(hexColour("#6a5af0"), 7)));
    badge(dir, "icon_document", hexColour("#e8774a"),
          path("M40 28 H76 L90 42 V96 H40 Z", fill(w) + " stroke-linejoin=\"round\"") +
              path("M50 52 H80 M50 64 H80 M50 76 H70", roundStroke(hexColour("#e8774a"), 5)));
    badge(dir, "icon_record", hexColour("#1fa7c0"),
          rect(38, 30, 52, 66, 6, fill(w)) + rect(52, 24, 24, 12, 4, fill(hexColour("#ffd04a"))) +
              path("M48 52 H80 M48 64 H80 M48 76 H72", roundStroke(hexColour("#1fa7c0"), 5)));
    // The lines at y = 52 and 72 lie 10 from the centre, where a circle of radius 32 is 60.8 wide,
    // so running from 33 to 95 they just reach its outline.
    badge(dir, "icon_globe", hexColour("#2f7fe0"),
          circle(64, 62, 32, roundStroke(w, 6)) + ellipse(64, 62, 14, 32, roundStroke(w, 5)) +
              path("M33 52 H95 M33 72 H95", roundStroke(w, 5)));
    badge(dir, "icon_puzzle", hexColour("#e64a8a"),
          path("M38 44 H54 C52 34 76 34 74 44 H90 V60 C100 58 100 78 90 76 V92 H38 V76 C48 78 48 58 38 60 Z",
               fill(w) + " stroke-linejoin=\"round\""));
}

// --- decoration ---

void writeSunburst(const std::filesystem::path& dir) {
    Svg svg(256, 256);
    // Centre and radius are given on the scale of the drawing, 128 being its middle, while the
    // other gradients here use fractions. The last stop is fully transparent, so the rays fade out
    // towards radius 128.
    std::string rays = svg.radial("rays", 128, 128, 128,
                                  {{0, hexColour("#fff6c0"), 0.95}, {0.6, hexColour("#ffd24a"), 0.45},
                                   {1, hexColour("#ffb000"), 0}}, true);
    std::string d;
    const int count = 16;
    for (int i = 0; i < count; ++i) {
        // Rays start every 22.5° and are 11.25° wide, so rays and gaps are equal. The first has
        // its outer corners at (256, 128) and (253.5, 153).
        const double a0 = 2 * std::numbers::pi * i / count, a1 = a0 + std::numbers::pi / count;
        d += "M128 128 L" + num(128 + 128 * std::cos(a0)) + " " + num(128 + 128 * std::sin(a0)) + " L" +
             num(128 + 128 * std::cos(a1)) + " " + num(128 + 128 * std::sin(a1)) + " Z";
    }
    svg.add(path(d, fill(rays)));
    svg.save(dir, "sunburst");
}

void writeLightSweep(const std::filesystem::path& dir) {
    Svg svg(64, 256);
    std::string band = svg.linear("band", 0, 0, 1, 0, {{0, white, 0}, {0.5, white, 0.7}, {1, white, 0}});
    // A slanted band 40 wide at every height, its left edge going from x = 24 at the top to 0 at
    // the bottom.
    svg.add(path("M24 0 H64 L40 256 H0 Z", fill(band)));
    svg.save(dir, "light_sweep");
}

void writeRibbon(const std::filesystem::path& dir) {
    Svg svg(512, 120);
    std::string face = svg.linear("face", 0, 0, 0, 1, {{0, hexColour("#ff6a7a")}, {1, hexColour("#c8203a")}});
    const std::string fold = hex(darken(hexColour("#c8203a"), 0.35));
    // Tails, then folds, then the band, which covers the inner 20 units of each tail. The right
    // half mirrors the left about x = 256, so matching x values add up to 512, such as 26 and 486.
    svg.add(path("M6 40 H70 V104 H6 L26 72 Z", fill(hexColour("#9a1830")) + " " + stroke(ink, 4)));
    svg.add(path("M506 40 H442 V104 H506 L486 72 Z", fill(hexColour("#9a1830")) + " " + stroke(ink, 4)));
    svg.add(path("M50 96 L70 104 V86 Z M462 96 L442 104 V86 Z", fill(fold)));
    svg.add(rect(50, 14, 412, 84, 14, fill(face) + " " + stroke(ink, 4.5)));
    svg.add(rect(64, 22, 384, 20, 10, fill(white, 0.35)));
    svg.save(dir, "ribbon");
}

// Panels drawn at the size they are shown, so their corners stay round.
void writePanels(const std::filesystem::path& dir) {
    struct Panel { const char* name; double w, h, radius; Rgb rimTop, rimBottom, faceTop, faceBottom; };
    const Panel panels[] = {
        {"sheet", 660, 1040, 48, hexColour("#a77cf5"), hexColour("#6a3cc8"), hexColour("#fffdf6"), hexColour("#f3e4d2")},
        {"card", 600, 180, 34, hexColour("#c7a6ff"), hexColour("#8a5ee0"), hexColour("#fffaf0"), hexColour("#f4e6d4")},
        {"card_dark", 600, 180, 34, hexColour("#6a5ad0"), hexColour("#3a2c90"), hexColour("#3a2f86"), hexColour("#2a2166")},
        {"bar_panel", 700, 120, 40, hexColour("#6a5ad0"), hexColour("#3a2c90"), hexColour("#3a2f86"), hexColour("#231a5c")},
    };
    for (const Panel& p : panels) {
        Svg svg(p.w, p.h);
        std::string rim = svg.linear("rim", 0, 0, 0, 1, {{0, p.rimTop}, {1, p.rimBottom}});
        std::string face = svg.linear("face", 0, 0, 0, 1, {{0, p.faceTop}, {1, p.faceBottom}});
        svg.add(rect(4, 10, p.w - 8, p.h - 12, p.radius, fill(black, 0.2)));
        svg.add(rect(4, 4, p.w - 8, p.h - 12, p.radius, fill(rim) + " " + stroke(coolInk, 4)));
        // The face is inset by 12 from the rim on all four sides: the rim ends at w - 4 and h - 8,
        // the face at w - 16 and h - 20. A panel's radius has to exceed 10 for the face to keep
        // round corners.
        svg.add(rect(16, 16, p.w - 32, p.h - 36, p.radius - 10, fill(face) + " " + stroke(darken(p.rimBottom, 0.3), 3)));
        // Starting at the radius keeps the sheen clear of the corners: on the sheet it runs from x
        // = 48 to 612.
        svg.add(rect(p.radius, 22, p.w - 2 * p.radius, 16, 8, fill(white, 0.35)));
        svg.save(dir, p.name);
    }
}

}  // namespace

void writeHomeArt(const std::filesystem::path& dir) {
    writePots(dir);
    writeTabs(dir);
    writeShopTab(dir);
    writeFreeButtons(dir);
    writeIcons(dir);
    writeSunburst(dir);
    writeLightSweep(dir);
    writeRibbon(dir);
    writePanels(dir);
}

}  // namespace spritegen
