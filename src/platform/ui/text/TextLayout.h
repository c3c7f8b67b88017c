#pragma once
// Lays a label's text out in lines of font runs. Each character goes to the
// label's font when that font has its glyph, else to the first fallback font
// that has it (so digits and "$" inside Thai text come from Noto Sans); marks
// stay in the run of the letter they sit on. Lines break at '\n' and, with a
// wrap width, at spaces, or between letters when one word is wider than the line.
#include <SDL_ttf.h>

#include <string>
#include <vector>

namespace engine {

struct TextStyle {
    std::string font;
    int size = 32;
    float lineSpacing = 1;
};

struct TextRun {
    std::string fontName;
    TTF_Font* font = nullptr;  // set to `size` only while the layout is made (see FontLibrary::font)
    int size = 0;
    std::string utf8;
    int x = 0;      // from the line's left edge, pixels
    int width = 0;  // advance, pixels
};

struct TextLine {
    std::vector<TextRun> runs;
    int width = 0;  // without trailing spaces
};

struct TextLayout {
    std::vector<TextLine> lines;
    int width = 0;       // widest line
    int height = 0;      // from the first line's top to the last line's bottom
    int ascent = 0;      // top of a line to its baseline
    int lineHeight = 0;  // top of one line to the top of the next
    bool ok = false;     // false when the label's font cannot be opened
};

// wrapWidth 0 = no wrapping.
TextLayout layoutText(const std::string& text, const TextStyle& style, int wrapWidth);

}  // namespace engine
