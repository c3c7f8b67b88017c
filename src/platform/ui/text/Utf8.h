#pragma once
// UTF-8 to code points and back, and the few character classes line breaking needs.
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

// Malformed bytes become U+FFFD, one per byte.
std::vector<char32_t> decode(std::string_view text);
void append(std::string& out, char32_t cp);
std::string encode(const char32_t* begin, const char32_t* end);
// Number of code points.
size_t length(std::string_view text);
// Byte length of the first `count` code points.
size_t prefixBytes(std::string_view text, size_t count);
// Byte position where the last code point starts (0 for an empty text).
size_t lastCodePointStart(std::string_view text);

// Marks that sit on the character before them (Latin accents, Thai vowel and
// tone marks): a line never breaks, and a font run never splits, before one.
bool isCombiningMark(char32_t cp);
bool isBreakingSpace(char32_t cp);

}  // namespace engine::utf8
