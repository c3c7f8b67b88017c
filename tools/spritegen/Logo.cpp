#include "Logo.h"

#include <string>
#include <tuple>
#include <vector>

#include "Palette.h"
#include "Svg.h"

namespace spritegen {

namespace {

struct Letter {
    std::string strokes;  // elements in a 100-high box, painted by the layer around them
    double x, width;      // where the letter's box starts in the logo, and how wide it is
    double tilt;          // degrees, alternating for a bouncy look
    Rgb colour;
};

std::string placed(const Letter& l) {
    const double top = 58;
    return group("transform=\"translate(" + num(l.x) + " " + num(top) + ") rotate(" + num(l.tilt) + " " +
                     num(l.width / 2) + " 50)\"",
                 l.strokes + "\n");
}

std::string layer(const std::vector<Letter>& letters, const std::string& paint) {
    std::string content;
    for (const Letter& l : letters) content += placed(l) + "\n";
    return group("fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\" " + paint, content);
}

}  // namespace

void writeLogo(const std::filesystem::path& dir) {
    const auto& c = ballColours();
    const std::string p = "<path d=\"M0 100 V0 H24 C62 0 62 56 24 56 H0\"/>";
    const std::vector<Letter> letters{
        {"<path d=\"M0 0 V100 M56 0 V100 M0 50 H56\"/>", 40, 56, -6, c[0].base},
        {"<path d=\"M50 0 H0 V100 H50 M0 50 H40\"/>", 126, 50, 4, c[1].base},
        {"<path d=\"M0 0 L56 100 M56 0 L0 100\"/>", 202, 56, -4, c[2].base},
        {p, 290, 52, 5, c[3].base},
        {"<circle cx=\"38\" cy=\"50\" r=\"40\"/>", 362, 76, 0, c[4].base},
        {p, 470, 52, -5, c[0].base},
    };
    const Rgb ink = hexColour("#2a1458"), white{255, 255, 255};
    Svg svg(560, 220);
    svg.add(group("transform=\"translate(0 9)\"", layer(letters, stroke(ink, 48, 0.35)) + "\n"));
    svg.add(layer(letters, stroke(ink, 48)));
    svg.add(layer(letters, stroke(white, 38)));
    for (const Letter& l : letters) {
        svg.add(layer({l}, stroke(darken(l.colour, 0.25), 27)));
        // Lit upper half of each stroke: the same letter, thinner, lighter and nudged up.
        svg.add(group("transform=\"translate(0 -3)\"", layer({l}, stroke(lighten(l.colour, 0.15), 17)) + "\n"));
    }
    svg.add(group("transform=\"translate(-3 -5)\"", layer(letters, stroke(white, 4.5, 0.7)) + "\n"));
    // Two bubbles rising off the last letter.
    for (auto [x, y, r] : {std::tuple{536.0, 36.0, 14.0}, std::tuple{510.0, 14.0, 8.0}}) {
        svg.add(circle(x, y, r, fill(lighten(c[3].light, 0.3)) + " " + stroke(ink, 4)));
        svg.add(circle(x - r * 0.35, y - r * 0.35, r * 0.3, fill(white)));
    }
    svg.save(dir, "logo");
}

}  // namespace spritegen
