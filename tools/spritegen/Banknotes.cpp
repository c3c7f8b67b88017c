/*
 * Draws money as vector pictures: coins, single large notes, bundles of two notes and an icon of
 * three. The table built by notes() drives the first three, one picture per entry, while the icon
 * uses its first entry alone. Each picture gets a fresh Svg, to which shapes are added from back
 * to front before it is saved. Notes come from banknote(), which draws around the origin and then
 * moves the result into place; coins take only the sign, through glyphAt().
 */
#include "Banknotes.h"

#include <string>
#include <vector>

#include "Svg.h"

namespace spritegen {

namespace {

// A currency symbol drawn as round-capped strokes in a box 40 high, `width` wide.
struct Glyph {
    // Both users shift the glyph left by half of this, so a wrong width puts the sign off centre
    // without any error.
    double width;
    std::string strokes;  // elements without paint; the group around them strokes them
};

const std::string letterR = "<path d=\"M4 35 V5 H13 C22 5 22 20 13 20 H4 M13 20 L20 35\"/>";
// The shift lets the sign stand beside a letter: the R reaches from x = 4 to about 20, and the
// dollar moved by 23 runs from 26 to 42, which suits the 44-wide box of "brl".
std::string dollarSign(double x) {
    return "<path transform=\"translate(" + num(x) + " 0)\" d=\"M19 9 C16 4 5 4 5 11.5 C5 19 19 18 19 27 C19 35 7 36 3 31 M11.5 2 V38\"/>";
}

enum class Currency { Usd, Thb, Idr, Vnd, Brl, Myr };

struct Note {
    std::string code;  // file suffix
    Rgb tint;
    Glyph glyph;
};

// The usd entry has to stay first, because writeDollarIcon() takes the front of the list.
std::vector<Note> notes() {
    return {
        {"usd", hexColour("#4fb85a"), {22, dollarSign(0)}},
        {"thb", hexColour("#e5557a"),
         {24, "<path d=\"M5 6 H15 C22 6 22 19 15 19 H5 M15 19 C23 19 23 33 15 33 H5 M5 6 V33 M11 1 V38\"/>"}},
        {"idr", hexColour("#3f86ee"),
         {40, letterR + "<path d=\"M26 14 V39 M26 18 C29 12 38 13 38 21.5 C38 30 29 31 26 25\"/>"}},
        {"vnd", hexColour("#1fb0a0"),
         {28, "<circle cx=\"12.5\" cy=\"23\" r=\"7.5\"/><path d=\"M20 3 V31 M14 8.5 H26 M4 37.5 H24\"/>"}},
        {"brl", hexColour("#f29a16"), {44, letterR + dollarSign(23)}},
        {"myr", hexColour("#9062de"), {44, letterR + "<path d=\"M25 35 V5 L34.5 22 L44 5 V35\"/>"}},
    };
}

// One banknote, 108 × 64, centred on (cx, cy), turned by `angle` degrees.
std::string banknote(Svg& svg, const Note& note, double cx, double cy, double angle, const std::string& id,
                     double scale = 1.0) {
    const Rgb light = lighten(note.tint, 0.55), dark = darken(note.tint, 0.45);
    // SVG ids must be unique within a drawing, so callers that draw several notes give each its
    // own prefix, such as "back" and "front".
    std::string paper = svg.linear(id + "Paper", 0, 0, 0.3, 1, {{0, lighten(note.tint, 0.3)}, {1, note.tint}});
    std::string content;
    content += rect(-54, -32, 108, 64, 8, fill(paper) + " " + stroke(dark, 4)) + "\n";
    content += rect(-46, -24, 92, 48, 4, fill("none") + " " + stroke(light, 2.5, 0.8)) + "\n";
    for (double sx : {-38.0, 38.0})
        for (double sy : {-16.0, 16.0}) content += circle(sx, sy, 4, fill(light, 0.85)) + "\n";
    content += ellipse(0, 0, 28, 22, fill(light) + " " + stroke(dark, 2, 0.5)) + "\n";
    const double s = 0.72;
    // Transforms apply from right to left: the glyph box is centred on the origin, then shrunk. A
    // 44-wide glyph ends up 31.7 × 28.8, inside the 56 × 44 oval, and the 6.5 stroke shrinks with
    // it to about 4.7.
    content += group("transform=\"scale(" + num(s) + ") translate(" + num(-note.glyph.width / 2) +
                         " -20)\" fill=\"none\" " + stroke(dark, 6.5) +
                         " stroke-linecap=\"round\" stroke-linejoin=\"round\"",
                     note.glyph.strokes + "\n") +
               "\n";
    return group("transform=\"translate(" + num(cx) + " " + num(cy) + ") rotate(" + num(angle) + ") scale(" +
                     num(scale) + ")\"",
                 content);
}

// The currency glyph of a note in dark strokes, centred on (cx, cy), `height` high.
std::string glyphAt(const Note& note, double cx, double cy, double height, Rgb ink, double width) {
    // Dividing the stroke by this scale cancels the scaling of the group: for height 44, s is 1.1,
    // the stroke is written as 7 / 1.1 = 6.36 and shows as 7 again.
    const double s = height / 40;
    return group("transform=\"translate(" + num(cx) + " " + num(cy) + ") scale(" + num(s) + ") translate(" +
                     num(-note.glyph.width / 2) + " -20)\" fill=\"none\" " + stroke(ink, width / s) +
                     " stroke-linecap=\"round\" stroke-linejoin=\"round\"",
                 note.glyph.strokes);
}

}  // namespace

void writeCurrencyCoins(const std::filesystem::path& dir) {
    const Rgb white{255, 255, 255};
    for (const Note& note : notes()) {
        Svg svg(128, 128);
        std::string face = svg.radial("face", 0.38, 0.32, 0.75,
                                      {{0, hexColour("#fff8c0")}, {0.45, hexColour("#ffcc22")}, {1, hexColour("#e08400")}});
        std::string edge = svg.linear("edge", 0, 0, 1, 0,
                                      {{0, hexColour("#c86a00")}, {0.5, hexColour("#f0a010")}, {1, hexColour("#a45200")}});
        svg.add(ellipse(64, 120, 42, 6, fill(Rgb{0, 0, 0}, 0.2)));
        // The edge disc sits 8 lower than the face painted over it, and the strip left showing
        // below is the coin's thickness.
        svg.add(circle(64, 68, 54, fill(edge) + " " + stroke(hexColour("#6a3400"), 5)));
        svg.add(circle(64, 60, 54, fill(face) + " " + stroke(hexColour("#6a3400"), 5)));
        // The ring takes the colour of the country's notes, so coins tell apart at a glance.
        svg.add(circle(64, 60, 41, fill("none") + " " + stroke(note.tint, 7)));
        svg.add(glyphAt(note, 64, 60, 44, hexColour("#8a4a00"), 7));
        svg.add(path("M24 44 A44 44 0 0 1 52 14", fill("none") + " " + stroke(white, 6, 0.75) +
                                                       " stroke-linecap=\"round\""));
        svg.save(dir, "coin_" + note.code);
    }
}

void writeCurrencyNotes(const std::filesystem::path& dir) {
    for (const Note& note : notes()) {
        // One large note, 256 × 160, for the balance panels and the cash-out page.
        Svg svg(256, 160);
        svg.add(ellipse(128, 150, 100, 8, fill(Rgb{0, 0, 0}, 0.18)));
        svg.add(banknote(svg, note, 128, 78, -4, "note", 2.2));
        svg.save(dir, "note_" + note.code);
    }
}

void writeBanknoteMarks(const std::filesystem::path& dir) {
    for (const Note& note : notes()) {
        Svg svg(128, 128);
        // A second note peeking out behind the first makes a small bundle that reads as cash.
        svg.add(banknote(svg, note, 66, 56, -14, "back"));
        svg.add(banknote(svg, note, 62, 72, 6, "front"));
        svg.save(dir, "mark_dollar_" + note.code);
    }
}

void writeDollarIcon(const std::filesystem::path& dir) {
    // A copy is needed here, as the list is a temporary that is gone after this statement and a
    // reference into it would dangle.
    const Note usd = notes().front();
    Svg svg(128, 128);
    svg.add(ellipse(64, 112, 46, 8, fill(Rgb{0, 0, 0}, 0.18)));
    svg.add(banknote(svg, usd, 58, 60, -24, "n1", 0.95));
    svg.add(banknote(svg, usd, 66, 66, -6, "n2", 0.95));
    svg.add(banknote(svg, usd, 64, 78, 10, "n3", 0.95));
    svg.save(dir, "icon_dollar");
}

}  // namespace spritegen
