/*
 * Converts between UTF-8 bytes and code points, and classifies the code points that matter for
 * line breaking. decode replaces malformed input instead of failing, so its result can always be
 * encoded again. length, prefixBytes and lastCodePointStart work on the bytes directly: they take
 * every byte that is not a continuation byte as the start of a code point, which matches decode on
 * well-formed text.
 */
#include "platform/ui/text/Utf8.h"

namespace engine::utf8 {

std::vector<char32_t> decode(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte tell how many bytes follow: 0xC3 >> 5 is 6, so one does.
        // A byte that cannot lead gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            // Only one byte is skipped, so the next one is tried as a lead byte: E2 82 41 gives
            // U+FFFD twice and then 'A'.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // C3 A9 arrives here as (3 << 6) | 0x29 = 0xE9.
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// The reverse of decode, six bits per continuation byte: 0x20AC becomes E2 82 AC.
void append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string encode(const char32_t* begin, const char32_t* end) {
    std::string out;
    for (const char32_t* p = begin; p != end; ++p) append(out, *p);
    return out;
}

namespace {
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

size_t length(std::string_view s) {
    size_t n = 0;
    for (char c : s)
        if (!isContinuation(c)) ++n;
    return n;
}

// Returns at the start of the code point after the last one wanted, so no sequence is split: for
// "aéb" and 2 the result is 3. A count beyond the text gives its whole size.
size_t prefixBytes(std::string_view s, size_t count) {
    size_t i = 0, seen = 0;
    while (i < s.size()) {
        if (!isContinuation(s[i])) {
            if (seen == count) return i;
            ++seen;
        }
        ++i;
    }
    return s.size();
}

// Steps back over continuation bytes, so cutting the text here removes its last code point whole.
size_t lastCodePointStart(std::string_view s) {
    if (s.empty()) return 0;
    size_t i = s.size() - 1;
    while (i > 0 && isContinuation(s[i])) --i;
    return i;
}

bool isCombiningMark(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) ||                   // Latin combining accents
           cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) ||   // Thai vowels above and below
           (cp >= 0x0E47 && cp <= 0x0E4E) ||                   // Thai tone marks
           (cp >= 0x1AB0 && cp <= 0x1AFF) || (cp >= 0x1DC0 && cp <= 0x1DFF) ||
           (cp >= 0x20D0 && cp <= 0x20FF) || (cp >= 0xFE20 && cp <= 0xFE2F);
}

// Includes the zero-width space (0x200B) and the ideographic space (0x3000). The no-break space is
// not listed, so it holds its neighbours together.
bool isBreakingSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x200B || cp == 0x3000; }

}  // namespace engine::utf8
