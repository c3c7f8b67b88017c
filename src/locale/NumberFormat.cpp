/*
 * Formats floats and doubles by patterns of zeros and hashes, rounding decimal text instead of
 * binary values. formatNumber makes the shortest fixed-notation digits of the value, reads the
 * digit counts from the pattern, and lets formatDecimalText round, trim and pad the string.
 * plainNumber needs just the first step. Infinities and NaN are answered before any digits are
 * made.
 */
#include "locale/NumberFormat.h"

#include <charconv>
#include <cmath>

namespace hexpop {
namespace {

struct Pattern {
    size_t minInteger = 1;  // zeros before the point
    size_t minDecimals = 0; // zeros after it
    size_t maxDecimals = 0; // zeros and hashes after it
};

// Characters other than '0' and '#' are skipped, and a '#' before the point has no effect. "0.0#"
// gives minInteger 1, minDecimals 1 and maxDecimals 2.
Pattern readPattern(const std::string& text) {
    Pattern p;
    const size_t point = text.find('.');
    p.minInteger = 0;
    for (size_t i = 0; i < std::min(point, text.size()); ++i)
        if (text[i] == '0') ++p.minInteger;
    if (point == std::string::npos) return p;
    for (size_t i = point + 1; i < text.size(); ++i) {
        if (text[i] == '0') ++p.minDecimals, ++p.maxDecimals;
        else if (text[i] == '#') ++p.maxDecimals;
    }
    return p;
}

// A template so that a float keeps its own shortest digits: 0.1f gives "0.1", while widened to
// double first it would give "0.10000000149011612".
template <class F>
std::string shortestFixed(F value) {
    // Large enough for any finite double in fixed form; the largest has 309 digits before the
    // point.
    char buffer[512];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Adds one unit in the last place of a string of decimal digits.
void incrementDigits(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string formatDecimalText(std::string text, const Pattern& p) {
    bool negative = !text.empty() && text[0] == '-';
    if (negative) text.erase(0, 1);
    const size_t point = text.find('.');
    std::string integer = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);

    if (fraction.size() > p.maxDecimals) {
        const bool roundUp = fraction[p.maxDecimals] >= '5';
        fraction.resize(p.maxDecimals);
        if (roundUp) {
            std::string all = integer + fraction;
            const size_t before = all.size();
            incrementDigits(all);
            // A carry out of the top digit belongs to the integer part. 9.996 with two decimals is
            // cut to "999", becomes "1000", and splits into "10" and "00".
            const size_t integerDigits = integer.size() + (all.size() - before);
            integer = all.substr(0, integerDigits);
            fraction = all.substr(integerDigits);
        }
    }
    while (fraction.size() > p.minDecimals && fraction.back() == '0') fraction.pop_back();
    while (integer.size() > 1 && integer[0] == '0') integer.erase(0, 1);
    // With no '0' before the point in the pattern, 0.5 is written ".5".
    if (integer == "0" && p.minInteger == 0 && !fraction.empty()) integer.clear();
    while (integer.size() < p.minInteger) integer.insert(integer.begin(), '0');
    fraction.append(p.minDecimals > fraction.size() ? p.minDecimals - fraction.size() : 0, '0');

    // Tested after rounding, so -0.001 with "0.##" gives "0" and not "-0".
    const bool zero = integer.find_first_not_of('0') == std::string::npos &&
                      fraction.find_first_not_of('0') == std::string::npos;
    std::string out = (negative && !zero) ? "-" : "";
    out += integer.empty() && fraction.empty() ? "0" : integer;
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

template <class F>
std::string formatWith(F value, const std::string& pattern) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    return formatDecimalText(shortestFixed(value), readPattern(pattern));
}

}  // namespace

std::string formatNumber(float value, const std::string& pattern) { return formatWith(value, pattern); }
std::string formatNumber(double value, const std::string& pattern) { return formatWith(value, pattern); }

std::string plainNumber(float value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    std::string text = shortestFixed(value);
    if (text == "-0") text = "0";
    return text;
}

}  // namespace hexpop
