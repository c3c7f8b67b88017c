#pragma once
// The one JSON reader. Every error of the JSON library becomes one clear
// message that names the file: a syntax error, a number too large for a
// double (1e400), and also a member of the wrong type or out of range met
// while the caller reads the document (useJson).
//
//     JsonRead doc = readJsonFile(path);
//     if (!doc.ok()) { Log::error(doc.error); return; }
//     std::string error;
//     if (!useJson(path, [&] { level = getChecked<int>(doc.value.at("MoveNum")); }, error)) Log::error(error);
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/storage/FileReader.h"

namespace engine {

struct JsonRead {
    FileReadStatus file = FileReadStatus::Ok;  // how reading the file went (Ok for parsed text)
    nlohmann::json value;
    std::string reason;  // "is not valid JSON: ...", "does not exist"; empty when the text parsed
    std::string error;   // the source (a path), then the reason

    bool ok() const { return error.empty(); }
};

// Parses `text`; `source` names it in the message ("prefs.json", a path).
JsonRead parseJson(std::string_view text, const std::string& source);
// Reads the file through readFile and parses it.
JsonRead readJsonFile(const std::string& path, std::size_t maxBytes = kMaxReadBytes);

// Whether the JSON number `value` lies within [lowest, highest] (a fraction
// between them counts: it is cut towards zero).
bool fitsWhole(const nlohmann::json& value, long long lowest, unsigned long long highest);

// A float as the double of its shortest decimal, so that JSON says 0.1
// rather than 0.10000000149011612 and reads back as the same float. JSON has
// no NaN or infinity; those become 0.
double shortestDecimal(float value);

// `value` as T, like value.get<T>(), except that a number that does not fit
// a whole-number T throws std::out_of_range ("1e+300 does not fit ..."): the
// library would cut 4294967297 down to 1 without a word, and turning 1e300
// into an int is undefined behaviour. Meant for use inside useJson.
template <class T>
T getChecked(const nlohmann::json& value) {
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (value.is_number() && !fitsWhole(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()))
            throw std::out_of_range(value.dump() + " does not fit a whole number from " +
                                    std::to_string(std::numeric_limits<T>::min()) + " to " +
                                    std::to_string(std::numeric_limits<T>::max()));
    }
    return value.get<T>();
}

// The library's words without its "[json.exception.type_error.302] " tag.
std::string jsonErrorText(const std::exception& e);

// Runs `use`, turning an exception it throws (the JSON library's or any
// other) into "<source>: <what went wrong>" in `error`; false then.
template <class F>
bool useJson(const std::string& source, F&& use, std::string& error) {
    try {
        use();
        return true;
    } catch (const std::exception& e) {
        error = source + ": " + jsonErrorText(e);
    } catch (...) {
        error = source + ": unreadable content";
    }
    return false;
}

}  // namespace engine
