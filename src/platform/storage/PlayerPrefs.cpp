#include "platform/storage/PlayerPrefs.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/Paths.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::unique_ptr<PlayerPrefs>& current() {
    static std::unique_ptr<PlayerPrefs> prefs;
    return prefs;
}

// The float as the shortest decimal that reads back as the same float, so
// the file says 0.1 rather than 0.10000000149011612. JSON has no NaN or
// infinity; those are saved as 0.
double shortestDecimal(float value) {
    if (!std::isfinite(value)) return 0;
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    if (ec != std::errc()) return value;
    *end = '\0';
    return std::strtod(text, nullptr);
}

bool readInt(const json& v, int& out) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    if (std::floor(d) != d || d < -2147483648.0 || d > 2147483647.0) return false;
    out = static_cast<int>(d);
    return true;
}

template <class Map>
bool changes(const Map& map, const std::string& key, const typename Map::mapped_type& value) {
    auto it = map.find(key);
    return it == map.end() || it->second != value;
}

}  // namespace

PlayerPrefs::PlayerPrefs(std::string dataDir) : dataDir_(std::move(dataDir)), file_(dataDir_ + "/prefs.json") {
    load();
}

PlayerPrefs& PlayerPrefs::instance() {
    if (!current()) current() = std::make_unique<PlayerPrefs>(Paths::dataDir());
    return *current();
}

PlayerPrefs& PlayerPrefs::open(const std::string& dataDir) {
    current() = std::make_unique<PlayerPrefs>(dataDir);
    return *current();
}

void PlayerPrefs::load() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    std::ifstream in(file_, std::ios::binary);
    if (!in || fs::is_directory(file_, ec)) {
        Log::error("preferences file " + file_ + " cannot be read; starting with defaults");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    in.close();

    std::string problem;
    json doc;
    try {
        doc = json::parse(text.str());
        if (!doc.is_object()) problem = "the top level is not an object";
        for (const char* section : {"int", "float", "string"})
            if (problem.empty() && doc.contains(section) && !doc[section].is_object())
                problem = std::string("\"") + section + "\" is not an object";
    } catch (const json::parse_error& e) {
        problem = e.what();
    }
    if (problem.empty()) {
        readSections(doc);
        return;
    }
    // Damaged: keep it for inspection and start afresh, in one log line.
    std::string aside = file_ + ".bad";
    fs::rename(file_, aside, ec);
    Log::error("preferences file " + file_ + " is damaged (" + problem + "); " +
               (ec ? "could not move it aside (" + ec.message() + ")" : "moved it to " + aside) +
               " and started with defaults");
}

void PlayerPrefs::readSections(const json& doc) {
    auto skip = [&](const std::string& section, const std::string& key, const json& v) {
        Log::warn("preferences file " + file_ + ": \"" + section + "\" value of \"" + key + "\" is " + v.dump() +
                  ", not the right type; skipped");
    };
    for (auto& [key, v] : doc.items())
        if (key != "int" && key != "float" && key != "string")
            Log::warn("preferences file " + file_ + ": unknown section \"" + key + "\" ignored");
    if (auto s = doc.find("int"); s != doc.end()) {
        for (auto& [key, v] : s->items()) {
            int value = 0;
            if (readInt(v, value)) ints_[key] = value;
            else skip("int", key, v);
        }
    }
    if (auto s = doc.find("float"); s != doc.end()) {
        for (auto& [key, v] : s->items()) {
            if (v.is_number()) floats_[key] = v.get<float>();
            else skip("float", key, v);
        }
    }
    if (auto s = doc.find("string"); s != doc.end()) {
        for (auto& [key, v] : s->items()) {
            if (v.is_string()) strings_[key] = v.get<std::string>();
            else skip("string", key, v);
        }
    }
}

int PlayerPrefs::getInt(const std::string& key, int defaultValue) const {
    auto it = ints_.find(key);
    return it == ints_.end() ? defaultValue : it->second;
}

float PlayerPrefs::getFloat(const std::string& key, float defaultValue) const {
    auto it = floats_.find(key);
    return it == floats_.end() ? defaultValue : it->second;
}

std::string PlayerPrefs::getString(const std::string& key, const std::string& defaultValue) const {
    auto it = strings_.find(key);
    return it == strings_.end() ? defaultValue : it->second;
}

void PlayerPrefs::eraseKey(const std::string& key) {
    if (ints_.erase(key) + floats_.erase(key) + strings_.erase(key) > 0) dirty_ = true;
}

void PlayerPrefs::setInt(const std::string& key, int value) {
    if (!changes(ints_, key, value)) return;
    eraseKey(key);
    ints_[key] = value;
    dirty_ = true;
}

void PlayerPrefs::setFloat(const std::string& key, float value) {
    if (!changes(floats_, key, value)) return;
    eraseKey(key);
    floats_[key] = value;
    dirty_ = true;
}

void PlayerPrefs::setString(const std::string& key, const std::string& value) {
    if (!changes(strings_, key, value)) return;
    eraseKey(key);
    strings_[key] = value;
    dirty_ = true;
}

bool PlayerPrefs::hasKey(const std::string& key) const {
    return ints_.count(key) || floats_.count(key) || strings_.count(key);
}

void PlayerPrefs::deleteKey(const std::string& key) { eraseKey(key); }

void PlayerPrefs::deleteAll() {
    if (ints_.empty() && floats_.empty() && strings_.empty()) return;
    ints_.clear();
    floats_.clear();
    strings_.clear();
    dirty_ = true;
}

json PlayerPrefs::toJson() const {
    json doc = {{"int", json::object()}, {"float", json::object()}, {"string", json::object()}};
    for (auto& [k, v] : ints_) doc["int"][k] = v;
    for (auto& [k, v] : floats_) doc["float"][k] = shortestDecimal(v);
    for (auto& [k, v] : strings_) doc["string"][k] = v;
    return doc;
}

bool PlayerPrefs::save() {
    std::error_code ec;
    fs::create_directories(dataDir_, ec);  // an error shows up as the write failing
    std::string error;
    if (!writeFileAtomically(file_, toJson().dump(2) + "\n", error)) {
        Log::error("preferences not saved: " + error);
        return false;
    }
    dirty_ = false;
    return true;
}

bool PlayerPrefs::saveIfDirty() { return dirty_ ? save() : true; }

}  // namespace engine
