/*
 * Draws one push button per entry of a colour table, stacking shadow, side, face and gloss in that
 * order and deriving the shades from the entry's base colour.
 */
#include "Buttons.h"

#include <string>
#include <vector>

#include "Svg.h"

namespace spritegen {

void writeButtons(const std::filesystem::path& dir) {
    struct Face {
        std::string name;
        Rgb base;
    };
    const std::vector<Face> faces{{"green", hexColour("#4ccb3c")}, {"yellow", hexColour("#ffbe1f")},
                                  {"red", hexColour("#f2483f")},   {"blue", hexColour("#3196f2")},
                                  {"grey", hexColour("#a3abb8")}};
    const Rgb white{255, 255, 255};
    for (const Face& f : faces) {
        // 256 × 112: the corners stay round when only the straight middle is stretched.
        Svg svg(256, 112);
        std::string body = svg.linear("body", 0, 0, 0, 1, {{0, lighten(f.base, 0.3)}, {1, f.base}});
        std::string gloss = svg.linear("gloss", 0, 0, 0, 1, {{0, white, 0.6}, {1, white, 0.08}});
        // The three bodies end at y = 108, 102 and 92, so 10 of the side and 6 of the shadow show
        // below the face. Corners of radius 34 reach in to x = 38 and 218; only the part between
        // can stretch.
        svg.add(rect(4, 14, 248, 94, 34, fill(Rgb{0, 0, 0}, 0.18)));          // soft drop shadow
        svg.add(rect(4, 10, 248, 92, 34, fill(darken(f.base, 0.3))));          // the pressed-in side
        svg.add(rect(4, 4, 248, 88, 34, fill(body) + " " + stroke(darken(f.base, 0.35), 3)));
        svg.add(rect(20, 11, 216, 32, 16, fill(gloss)));
        svg.add(circle(30, 26, 4, fill(white, 0.7)));
        svg.save(dir, "button_" + f.name);
    }
}

}  // namespace spritegen
