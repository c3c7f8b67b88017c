/*
 * Turns a label's text into positioned font runs, line by line, with the metrics needed to draw
 * them. layoutText builds a ShapedText, which decodes the text and picks a font for each code
 * point, then lets LineBreaker cut each paragraph into index ranges, and finally turns those
 * ranges into runs. Breaking and final placement split and measure runs with the same code, so the
 * widths agree. Nothing may be measured unless ok() holds, because no fonts are assigned
 * otherwise.
 */
#include "platform/ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/text/FontLibrary.h"
#include "platform/ui/text/Utf8.h"

namespace engine {

namespace {

struct FontChoice {
    std::string name;
    TTF_Font* font = nullptr;
};

// The text as code points, each with the index of the font that draws it.
class ShapedText {
public:
    // Goes left to right because a mark looks at the font already chosen for the code point before
    // it. size_ must be set before the loop, as fallback fonts are opened at that size. When
    // neither the label's font nor the Latin one opens, fontOf_ stays empty and ok() is false.
    ShapedText(const std::string& text, const TextStyle& style) : cps_(utf8::decode(text)) {
        FontLibrary& library = FontLibrary::instance();
        fonts_.push_back({style.font, library.font(style.font, style.size)});
        if (!fonts_[0].font) {  // an unknown label font falls back to the Latin one
            fonts_[0] = {FontLibrary::kLatinRegular, library.font(FontLibrary::kLatinRegular, style.size)};
        }
        if (!fonts_[0].font) return;
        fallbackNames_ = library.fallbacks(fonts_[0].name);
        size_ = style.size;
        fontOf_.resize(cps_.size(), 0);
        for (size_t i = 0; i < cps_.size(); ++i) fontOf_[i] = chooseFont(i);
    }

    bool ok() const { return !fonts_.empty() && fonts_[0].font; }
    size_t size() const { return cps_.size(); }
    char32_t at(size_t i) const { return cps_[i]; }
    const std::vector<FontChoice>& fonts() const { return fonts_; }

    // Advance width of code points [a, b), run by run.
    int measure(size_t a, size_t b) const {
        int total = 0;
        forEachRun(a, b, [&](int font, const std::string& s) { total += advance(font, s); });
        return total;
    }

    // Calls fn once for each stretch of equal font index: indices 0 0 1 0 give runs of two, one
    // and one code points. The i == b test must come first, since fontOf_ has no entry at the end
    // of the text. An empty range calls nothing.
    template <class Fn>
    void forEachRun(size_t a, size_t b, Fn&& fn) const {
        size_t start = a;
        for (size_t i = a + 1; i <= b; ++i) {
            if (i == b || fontOf_[i] != fontOf_[start]) {
                fn(fontOf_[start], utf8::encode(cps_.data() + start, cps_.data() + i));
                start = i;
            }
        }
    }

    int advance(int font, const std::string& s) const {
        int w = 0, h = 0;
        if (s.empty() || TTF_SizeUTF8(fonts_[static_cast<size_t>(font)].font, s.c_str(), &w, &h) != 0) return 0;
        return w;
    }

private:
    static bool provides(TTF_Font* font, char32_t cp) { return TTF_GlyphIsProvided32(font, cp) != 0; }

    // A mark first tries the font of the code point before it; otherwise the label's font is
    // tried, then the fallbacks in list order. A newline is never drawn, so it takes font 0 and
    // opens no fallback.
    int chooseFont(size_t i) {
        char32_t cp = cps_[i];
        if (cp == U'\n') return 0;
        if (utf8::isCombiningMark(cp) && i > 0 && provides(fonts_[static_cast<size_t>(fontOf_[i - 1])].font, cp))
            return fontOf_[i - 1];
        if (provides(fonts_[0].font, cp)) return 0;
        for (const auto& name : fallbackNames_) {
            int index = fontIndex(name);
            if (index >= 0 && provides(fonts_[static_cast<size_t>(index)].font, cp)) return index;
        }
        return 0;  // nobody has it: the label's font draws its missing-glyph box
    }

    // Opens fallback fonts only when a character needs one.
    int fontIndex(const std::string& name) {
        // A font that failed to open stays in the list as a null entry, so it is not requested
        // again for this text.
        for (size_t k = 0; k < fonts_.size(); ++k)
            if (fonts_[k].name == name) return fonts_[k].font ? static_cast<int>(k) : -1;
        fonts_.push_back({name, FontLibrary::instance().font(name, size_)});
        return fonts_.back().font ? static_cast<int>(fonts_.size() - 1) : -1;
    }

    std::vector<char32_t> cps_;
    // Index into fonts_ for each entry of cps_. An index stays valid when fonts_ grows, which a
    // pointer to an entry would not.
    std::vector<int> fontOf_;
    std::vector<FontChoice> fonts_;
    std::vector<std::string> fallbackNames_;
    int size_ = 0;
};

// Greedy line breaking of one paragraph [begin, end).
class LineBreaker {
public:
    LineBreaker(const ShapedText& text, int wrapWidth) : text_(text), wrapWidth_(wrapWidth) {}

    // Appends the lines of the paragraph as code point ranges.
    void breakParagraph(size_t begin, size_t end, std::vector<std::pair<size_t, size_t>>& out) const {
        if (wrapWidth_ <= 0 || begin == end) {
            out.push_back({begin, end});
            return;
        }
        size_t lineStart = begin, pos = begin;
        while (pos < end) {
            size_t wordEnd = nextBreak(pos, end);
            // Trailing spaces are left out of the width, so they cannot push a word that fits onto
            // the next line.
            if (text_.measure(lineStart, trimmedEnd(lineStart, wordEnd)) <= wrapWidth_) {
                pos = wordEnd;
                continue;
            }
            if (pos == lineStart) {  // one word wider than the line: cut between letters
                size_t cut = longestFittingPrefix(lineStart, wordEnd);
                out.push_back({lineStart, cut});
                lineStart = pos = cut;
            } else {
                // pos stays where it is, so the same word is measured again at the start of the
                // new line and is cut there if it is still too wide.
                out.push_back({lineStart, pos});
                lineStart = pos;
            }
        }
        if (lineStart < end) out.push_back({lineStart, end});
    }

    size_t trimmedEnd(size_t begin, size_t end) const {
        while (end > begin && utf8::isBreakingSpace(text_.at(end - 1))) --end;
        return end;
    }

private:
    // End of the word starting at `pos`, including the spaces after it.
    size_t nextBreak(size_t pos, size_t end) const {
        while (pos < end && !utf8::isBreakingSpace(text_.at(pos))) ++pos;
        while (pos < end && utf8::isBreakingSpace(text_.at(pos))) ++pos;
        return pos;
    }

    bool isCluster(size_t k, size_t end) const { return k == end || !utf8::isCombiningMark(text_.at(k)); }

    // The longest prefix [begin, cut) that fits, cut where no mark follows; at
    // least one letter, so a very narrow rectangle still makes progress.
    size_t longestFittingPrefix(size_t begin, size_t end) const {
        std::vector<size_t> cuts;
        for (size_t k = begin + 1; k <= end; ++k)
            if (isCluster(k, end)) cuts.push_back(k);
        // Binary search over the cut positions. mid rounds up so that lo = mid makes progress:
        // with lo 0 and hi 1 it is 1, while rounding down would give 0 and loop for ever.
        size_t lo = 0, hi = cuts.size() - 1;
        while (lo < hi) {
            size_t mid = (lo + hi + 1) / 2;
            if (text_.measure(begin, cuts[mid]) <= wrapWidth_) lo = mid;
            else hi = mid - 1;
        }
        return cuts[lo];
    }

    // A reference, so the ShapedText has to outlive the breaker.
    const ShapedText& text_;
    int wrapWidth_;
};

}  // namespace

TextLayout layoutText(const std::string& text, const TextStyle& style, int wrapWidth) {
    TextLayout layout;
    ShapedText shaped(text, style);
    if (!shaped.ok()) return layout;
    layout.ok = true;

    std::vector<std::pair<size_t, size_t>> ranges;
    LineBreaker breaker(shaped, wrapWidth);
    size_t paragraphStart = 0;
    // Runs one step past the last character to close the last paragraph. An empty text therefore
    // still gives one line, and a text ending in a newline gets an empty last line.
    for (size_t i = 0; i <= shaped.size(); ++i) {
        if (i == shaped.size() || shaped.at(i) == U'\n') {
            breaker.breakParagraph(paragraphStart, i, ranges);
            paragraphStart = i + 1;
        }
    }

    for (auto [a, b] : ranges) {
        TextLine line;
        size_t end = breaker.trimmedEnd(a, b);
        int x = 0;
        if (a < end) {
            shaped.forEachRun(a, end, [&](int font, const std::string& s) {
                const FontChoice& choice = shaped.fonts()[static_cast<size_t>(font)];
                int w = shaped.advance(font, s);
                line.runs.push_back({choice.name, choice.font, style.size, s, x, w});
                x += w;
            });
        }
        line.width = x;
        layout.width = std::max(layout.width, x);
        layout.lines.push_back(std::move(line));
    }

    // Every line gets the same metrics, from all fonts the label uses.
    int ascent = 0, descent = 0, skip = 0;
    for (const auto& choice : shaped.fonts()) {
        if (!choice.font) continue;
        ascent = std::max(ascent, TTF_FontAscent(choice.font));
        descent = std::max(descent, -TTF_FontDescent(choice.font));
        skip = std::max(skip, TTF_FontLineSkip(choice.font));
    }
    layout.ascent = ascent;
    layout.lineHeight = std::max(1, static_cast<int>(std::lround(skip * style.lineSpacing)));
    // ranges has at least one entry, so size() - 1 cannot wrap. Three lines with line height 40,
    // ascent 30 and descent 10 give 2 * 40 + 40 = 120.
    layout.height = static_cast<int>(layout.lines.size() - 1) * layout.lineHeight + ascent + descent;
    return layout;
}

}  // namespace engine
