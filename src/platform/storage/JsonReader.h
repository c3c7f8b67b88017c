#pragma once
// The one JSON reader. Every error of the JSON library becomes one clear
// message that names the file: a syntax error, a number too large for a
// double (1e400), and also a member of the wrong type or out of range met
// while the caller reads the document (useJson).
//
//     JsonRead doc = readJsonFile(path);
//     if (!doc.ok()) { Log::error(doc.error); return; }
//     std::string error;
//     if (!useJson(path, [&] { level = doc.value.at("MoveNum").get<int>(); }, error)) Log::error(error);
#include <exception>
#include <string>
#include <string_view>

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

// A float as the double of its shortest decimal, so that JSON says 0.1
// rather than 0.10000000149011612 and reads back as the same float. JSON has
// no NaN or infinity; those become 0.
double shortestDecimal(float value);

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
