/*
 * Keeps the preferences in three maps in memory and moves them to and from prefs.json. Loading
 * checks the shape of the document and then each entry, and puts a file aside before its content
 * could be lost. The setters change memory and mark the store dirty; save() writes on the spot,
 * while autosave() posts a copy to the background writer. Two flags track what the disk may lack:
 * dirty_ for changes not yet handed to a writer, handedOver_ for those posted since the last
 * save(). A non-empty refusal_ blocks both ways of writing.
 */
#include "platform/storage/PlayerPrefs.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/BackgroundWriter.h"
#include "platform/storage/DamagedFile.h"
#include "platform/storage/FileReader.h"
#include "platform/storage/JsonReader.h"
#include "platform/storage/Paths.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::unique_ptr<PlayerPrefs>& current() {
    static std::unique_ptr<PlayerPrefs> prefs;
    return prefs;
}

// Accepts a number of either JSON kind if it is whole and in range: 120 and 120.0 pass, 1.5 and
// 3000000000 do not. The range is tested before the cast, which would be undefined outside it. On
// false, out is untouched.
bool readInt(const json& v, int& out) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    if (std::floor(d) != d || d < -2147483648.0 || d > 2147483647.0) return false;
    out = static_cast<int>(d);
    return true;
}

bool readFloat(const json& v, float& out) {
    if (!v.is_number()) return false;
    double d = v.get<double>();
    // The limit is the largest finite float, so 1e39 is refused rather than narrowed out of range.
    if (!std::isfinite(d) || std::fabs(d) > 3.4028234663852886e38) return false;
    out = static_cast<float>(d);
    return true;
}

// At debug level every change is logged, so a run can be compared with what
// reached the disk (the crash test does).
void logChange(const std::string& key, const std::string& value) {
    if (Log::level() <= Log::Level::Debug) Log::debug("preference " + key + " = " + value);
}

// A missing key counts as a change even for a zero or empty value: setInt("gold", 0) on an empty
// store adds the key.
template <class Map>
bool changes(const Map& map, const std::string& key, const typename Map::mapped_type& value) {
    auto it = map.find(key);
    return it == map.end() || it->second != value;
}

}  // namespace

// file_ is built from the member, not from the moved-from parameter. This relies on dataDir_ being
// declared before file_, since members are initialised in declaration order.
PlayerPrefs::PlayerPrefs(std::string dataDir) : dataDir_(std::move(dataDir)), file_(dataDir_ + "/prefs.json") {
    load();
}

PlayerPrefs& PlayerPrefs::instance() {
    if (!current()) current() = std::make_unique<PlayerPrefs>(Paths::dataDir());
    return *current();
}

// Replacing the store destroys the previous one, so references and pointers obtained earlier from
// instance(), open() or opened() must not be used afterwards.
PlayerPrefs& PlayerPrefs::open(const std::string& dataDir) {
    BackgroundWriter::shared().flush();  // nothing of ours is being written while we tidy
    if (int n = removeStaleTemporaryFiles(dataDir); n > 0)
        Log::info("removed " + std::to_string(n) + " temporary file(s) that an interrupted save left in " + dataDir);
    current() = std::make_unique<PlayerPrefs>(dataDir);
    return *current();
}

PlayerPrefs* PlayerPrefs::opened() { return current().get(); }

// Moving the file frees its name for the next save. If the move fails, refusal_ is set so that
// save() and autosave() leave the file alone.
void PlayerPrefs::setAside(const std::string& problem) {
    KeptAside kept = keepAside(file_, KeepAside::Move);
    if (kept.ok) {
        Log::error("preferences file " + problem + "; moved it to " + kept.path + " and started with defaults");
        return;
    }
    refusal_ = file_ + " could not be read and could not be moved aside (" + kept.error + ")";
    Log::error("preferences file " + problem + "; could not move it aside (" + kept.error +
               "): starting with defaults, and progress will not be saved over it");
}

void PlayerPrefs::load() {
    FileRead file = readFile(file_);
    switch (file.status) {
        // The normal first run: the store stays empty and writable, and the first save creates the
        // file.
        case FileReadStatus::Missing: return;
        case FileReadStatus::NotRegular:
            // Not a file we wrote: nothing of it is ours to move or replace.
            refusal_ = file.error;
            Log::error("preferences file " + file.error + ": refused; starting with defaults, and progress will "
                       "not be saved until it is moved away");
            return;
        case FileReadStatus::Unreadable:
        case FileReadStatus::TooLarge: setAside(file.error); return;
        case FileReadStatus::Ok: break;
    }

    JsonRead doc = parseJson(file.text, file_);
    std::string problem;
    if (!doc.ok()) problem = doc.error;
    else if (!doc.value.is_object()) problem = file_ + " is damaged (the top level is not an object)";
    // A missing section is fine, one of another type is not. The test of problem keeps the first
    // message and also stops the indexing when the top level is no object.
    for (const char* section : {"int", "float", "string"})
        if (problem.empty() && doc.value.contains(section) && !doc.value[section].is_object())
            problem = file_ + " is damaged (\"" + std::string(section) + "\" is not an object)";
    if (!problem.empty()) {
        setAside(problem);
        return;
    }
    // By now the good entries are in values_. dirty_ stays false, so skipped entries alone do not
    // cause a write.
    if (readSections(doc.value)) return;
    // The next save drops what was skipped: keep the file as it was first.
    KeptAside kept = keepAside(file_, KeepAside::Copy);
    if (kept.ok) {
        Log::warn("preferences file " + file_ + ": kept a copy at " + kept.path + " before dropping those entries");
    } else {
        // The entries that were read stay usable in memory; it is only writing that is refused.
        refusal_ = file_ + " has entries that would be dropped, and no copy of it could be kept (" + kept.error + ")";
        Log::error("preferences file " + file_ + ": could not keep a copy (" + kept.error +
                   "), so progress will not be saved over it");
    }
}

bool PlayerPrefs::readSections(const json& doc) {
    bool clean = true;
    auto skip = [&](const std::string& section, const std::string& key, const json& v) {
        Log::warn("preferences file " + file_ + ": \"" + section + "\" value of \"" + key + "\" is " + v.dump() +
                  ", not the right type; skipped");
        clean = false;
    };
    // An unknown section counts as a loss too, because saving writes just the three known ones.
    for (auto& [key, v] : doc.items()) {
        if (key != "int" && key != "float" && key != "string") {
            Log::warn("preferences file " + file_ + ": unknown section \"" + key + "\" ignored");
            clean = false;
        }
    }
    // With {"gold": 120, "name": "x"} here, gold is stored and name goes to skip, which clears
    // clean and so makes load() keep a copy of the file.
    if (auto s = doc.find("int"); s != doc.end()) {
        for (auto& [key, v] : s->items()) {
            int value = 0;
            if (readInt(v, value)) values_.ints[key] = value;
            else skip("int", key, v);
        }
    }
    if (auto s = doc.find("float"); s != doc.end()) {
        for (auto& [key, v] : s->items()) {
            float value = 0;
            if (readFloat(v, value)) values_.floats[key] = value;
            else skip("float", key, v);
        }
    }
    if (auto s = doc.find("string"); s != doc.end()) {
        for (auto& [key, v] : s->items()) {
            if (v.is_string()) values_.strings[key] = v.get<std::string>();
            else skip("string", key, v);
        }
    }
    return clean;
}

int PlayerPrefs::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.ints.find(key);
    return it == values_.ints.end() ? defaultValue : it->second;
}

float PlayerPrefs::getFloat(const std::string& key, float defaultValue) const {
    auto it = values_.floats.find(key);
    return it == values_.floats.end() ? defaultValue : it->second;
}

std::string PlayerPrefs::getString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.strings.find(key);
    return it == values_.strings.end() ? defaultValue : it->second;
}

void PlayerPrefs::eraseKey(const std::string& key) {
    // The counts are added rather than joined with ||, which would stop at the first map that held
    // the key. A key found nowhere leaves dirty_ as it was.
    if (values_.ints.erase(key) + values_.floats.erase(key) + values_.strings.erase(key) > 0) dirty_ = true;
}

void PlayerPrefs::setInt(const std::string& key, int value) {
    // Setting the value already held returns early, so doing so every frame causes neither a write
    // nor a log line.
    if (!changes(values_.ints, key, value)) return;
    // Removes the key from the other maps as well: after setInt("gold", 120), setFloat("gold",
    // 1.5) leaves only the float.
    eraseKey(key);
    values_.ints[key] = value;
    dirty_ = true;
    logChange(key, std::to_string(value));
}

void PlayerPrefs::setFloat(const std::string& key, float value) {
    if (!changes(values_.floats, key, value)) return;
    eraseKey(key);
    values_.floats[key] = value;
    dirty_ = true;
    logChange(key, json(shortestDecimal(value)).dump());
}

void PlayerPrefs::setString(const std::string& key, const std::string& value) {
    if (!changes(values_.strings, key, value)) return;
    eraseKey(key);
    values_.strings[key] = value;
    dirty_ = true;
    // Dumping as JSON quotes and escapes the value, so a line break in it does not split the log
    // line.
    logChange(key, json(value).dump());
}

bool PlayerPrefs::hasKey(const std::string& key) const {
    return values_.ints.count(key) || values_.floats.count(key) || values_.strings.count(key);
}

void PlayerPrefs::deleteKey(const std::string& key) { eraseKey(key); }

void PlayerPrefs::deleteAll() {
    if (values_.ints.empty() && values_.floats.empty() && values_.strings.empty()) return;
    values_ = Values{};
    dirty_ = true;
}

namespace {
// Takes the three maps because Values is private to the class and cannot be named here. Each
// section starts as an empty object, so an empty map is written as {}.
json documentOf(const std::map<std::string, int>& ints, const std::map<std::string, float>& floats,
                const std::map<std::string, std::string>& strings) {
    json doc = {{"int", json::object()}, {"float", json::object()}, {"string", json::object()}};
    for (auto& [k, v] : ints) doc["int"][k] = v;
    for (auto& [k, v] : floats) doc["float"][k] = shortestDecimal(v);
    for (auto& [k, v] : strings) doc["string"][k] = v;
    return doc;
}
}  // namespace

json PlayerPrefs::toJson() const { return documentOf(values_.ints, values_.floats, values_.strings); }

// Static and given its own values, so the background writer can run it without touching the live
// store.
std::string PlayerPrefs::fileText(const Values& values) {
    return documentOf(values.ints, values.floats, values.strings).dump(2) + "\n";
}

bool PlayerPrefs::save() {
    if (!refusal_.empty()) {
        Log::error("preferences not saved: " + refusal_);
        return false;
    }
    std::error_code ec;
    fs::create_directories(dataDir_, ec);  // an error shows up as the write failing
    std::string error;
    // On failure the flags keep their state, so changes still marked dirty are tried again by a
    // later save.
    if (!BackgroundWriter::shared().writeNow(file_, fileText(values_), error)) {
        Log::error("preferences not saved: " + error);
        return false;
    }
    dirty_ = false;
    handedOver_ = false;
    return true;
}

// After an autosave dirty_ is already false, so this returns true while the posted write may still
// be pending; flush() covers that case.
bool PlayerPrefs::saveIfDirty() { return dirty_ ? save() : true; }

bool PlayerPrefs::flush() { return dirty_ || handedOver_ ? save() : true; }

void PlayerPrefs::autosave(double now) {
    // After a hand-over at 10.0, a change at 10.1 stays dirty and goes out at 10.25, when the
    // difference is no longer below the interval. The very low starting value of lastHandOver_
    // lets the first change go at once.
    if (!dirty_ || !refusal_.empty() || now - lastHandOver_ < kAutosaveInterval) return;
    lastHandOver_ = now;
    // Cleared at the hand-over, not when the write ends, so that a later change marks the store
    // dirty again.
    dirty_ = false;
    handedOver_ = true;
    // The copy is all the main thread pays; the text is made on the worker.
    BackgroundWriter::shared().post(file_, [values = values_] { return fileText(values); });
}

}  // namespace engine
