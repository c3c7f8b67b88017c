/*
 * Converts one parsed JSON value into an int, a bool or a text, with one overload for each target.
 * The return value tells whether it converted; the int and bool overloads write the output only on
 * success.
 */
#include "sdk/bridge/JsonValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace hexpop::jsonvalue {

bool convert(const nlohmann::json& value, int& out) {
    // Unsigned goes first because is_number_integer is also true for unsigned values:
    // 18446744073709551615 read as a long long would come out as -1 and pass the range check.
    if (value.is_number_unsigned()) {
        const unsigned long long wide = value.get<unsigned long long>();
        if (wide > static_cast<unsigned long long>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(wide);
        return true;
    }
    if (value.is_number_integer()) {
        const long long wide = value.get<long long>();
        if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(wide);
        return true;
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // The range is checked before the cast, which is undefined for a double outside int. 3.0
        // gives 3; 2.5 is refused.
        if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max())
            return false;
        out = static_cast<int>(d);
        return true;
    }
    if (value.is_string()) {
        const std::string& s = value.get_ref<const std::string&>();
        int parsed = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed);
        // The whole text must be used up: "12x" stops at the x and is refused, and "3000000000"
        // fails as out of range.
        if (ec != std::errc() || end != s.data() + s.size()) return false;
        out = parsed;
        return true;
    }
    return false;
}

bool convert(const nlohmann::json& value, bool& out) {
    if (value.is_boolean()) {
        out = value.get<bool>();
        return true;
    }
    if (value.is_string()) {
        std::string s = value.get<std::string>();
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        if (s == "true" || s == "false") {
            out = s == "true";
            return true;
        }
    }
    return false;
}

// A text is taken without its JSON quotes; other values become their JSON form, so the number 5
// gives "5".
bool convert(const nlohmann::json& value, std::string& out) {
    if (value.is_string()) out = value.get<std::string>();
    else out = value.dump();
    return true;
}

}  // namespace hexpop::jsonvalue
