/*
 * Wraps JSON parsing so that failures come back as text in the result instead of exceptions, and
 * helps numbers pass between JSON and narrower types. Reading a file goes through the capped
 * reader first, and only a successful read is parsed.
 */
#include "platform/storage/JsonReader.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine {

// Widening 0.1f directly gives about 0.10000000149. Printing the shortest text that identifies the
// float and reading it back as a double gives 0.1.
double shortestDecimal(float value) {
    // JSON has no way to write infinity or NaN, so they become 0.
    if (!std::isfinite(value)) return 0;
    char text[32];
    // One byte is held back for the terminator, which `to_chars` does not write but `strtod`
    // needs.
    auto [end, ec] = std::to_chars(text, text + sizeof text - 1, value);
    if (ec != std::errc()) return value;
    *end = '\0';
    return std::strtod(text, nullptr);
}

// `value` must be a number. Unsigned values are tested first, since those above the long long
// range would not survive the signed read below.
bool fitsWhole(const nlohmann::json& value, long long lowest, unsigned long long highest) {
    if (value.is_number_unsigned()) return value.get<unsigned long long>() <= highest;
    if (value.is_number_integer()) {
        const long long v = value.get<long long>();
        return v >= lowest && (v < 0 || static_cast<unsigned long long>(v) <= highest);
    }
    // A fraction is cut towards zero, so anything above lowest - 1 and below
    // highest + 1 converts (the bounds as doubles are exact for 32 bits).
    const double d = value.get<double>();
    // For 0 to 255, 255.9 fits because it is cut to 255, and -0.5 because it is cut to 0; 256 does
    // not.
    return std::isfinite(d) && d > static_cast<double>(lowest) - 1 && d < static_cast<double>(highest) + 1;
}

std::string jsonErrorText(const std::exception& e) {
    std::string text = e.what();
    // Drops the library's tag, such as "[json.exception.parse_error.101] ", and keeps the readable
    // part. Other texts pass unchanged.
    if (text.rfind("[json.exception.", 0) == 0) {
        auto close = text.find("] ");
        if (close != std::string::npos) text.erase(0, close + 2);
    }
    return text;
}

JsonRead parseJson(std::string_view text, const std::string& source) {
    JsonRead r;
    try {
        r.value = nlohmann::json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        r.value = nullptr;
        r.reason = "is not valid JSON: " + jsonErrorText(e);
        r.error = source + " " + r.reason;
    }
    return r;
}

JsonRead readJsonFile(const std::string& path, std::size_t maxBytes) {
    FileRead file = readFile(path, maxBytes);
    if (!file.ok()) {
        JsonRead r;
        // The read status is carried over, so callers can tell a missing file from an unusable
        // one.
        r.file = file.status;
        r.reason = file.reason;
        r.error = file.error;
        return r;
    }
    return parseJson(file.text, path);
}

}  // namespace engine
