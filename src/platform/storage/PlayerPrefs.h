#pragma once
// The preference store: int, float and string values by key, kept in one
// file `prefs.json` in the data folder, shaped
//   {"int": {"gold": 120}, "float": {"dollarNumber": 1.5}, "string": {"Language": "en"}}
// A key holds one value of one type: setting it as another type replaces it,
// and reading it as another type gives the default.
//
// Reaching the disk: the main loop calls autosave() every frame, which hands
// a copy of a changed store to the background writer at most every
// kAutosaveInterval, so a change is on disk well within a second and no frame
// waits for the disk. save() writes at once and waits (the app does that at
// pause, focus loss and quit). Every write is atomic.
//
// A file that cannot be used is never overwritten:
//  - damaged (not JSON, wrong shape), unreadable (permissions) or too large:
//    moved aside to prefs.json.bad-<time> and the store starts empty;
//  - entries of the wrong type: a copy is kept aside as above, then those
//    entries are dropped and the rest is used;
//  - a folder, FIFO or other non-regular file, or an unusable file that
//    cannot be moved aside: left where it is, and every save is refused
//    (logged) while this store lives.
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class PlayerPrefs {
public:
    // Seconds of real time between two hand-overs to the background writer.
    static constexpr double kAutosaveInterval = 0.25;

    // Loads `dataDir`/prefs.json if there is one.
    explicit PlayerPrefs(std::string dataDir);

    // The process-wide store; opened on Paths::dataDir() on first use.
    static PlayerPrefs& instance();
    // Makes the store of `dataDir` the process-wide one (unsaved changes of
    // the previous one are dropped), after removing the temporary files that
    // an interrupted save left in that folder.
    static PlayerPrefs& open(const std::string& dataDir);
    // The process-wide store if one is open, else nullptr.
    static PlayerPrefs* opened();

    int getInt(const std::string& key, int defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0) const;
    std::string getString(const std::string& key, const std::string& defaultValue = {}) const;
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

    // Writes the file now and waits; false (logged) when that fails or the
    // store may not write over what is on disk, leaving the old file.
    bool save();
    // Saves only when something changed since the last load or save.
    bool saveIfDirty();
    // Once a frame: a changed store goes to the background writer when the
    // last hand-over is kAutosaveInterval old (`now`: seconds of real time).
    void autosave(double now);
    // Writes now and waits if anything may not be on disk yet (changed, or
    // handed to the background writer since the last save).
    bool flush();
    bool dirty() const { return dirty_; }
    // False when what is on disk could not be read and could not be moved
    // aside: the store then never writes over it.
    bool writable() const { return refusal_.empty(); }

    // Everything, in the file's shape (for the state dump).
    nlohmann::json toJson() const;
    const std::string& filePath() const { return file_; }

private:
    struct Values {
        std::map<std::string, int> ints;
        std::map<std::string, float> floats;
        std::map<std::string, std::string> strings;
    };
    static std::string fileText(const Values& values);

    void load();
    // False when an entry had to be dropped.
    bool readSections(const nlohmann::json& doc);
    // Moves the unusable file aside, or refuses every later save.
    void setAside(const std::string& problem);
    void eraseKey(const std::string& key);

    std::string dataDir_;
    std::string file_;
    Values values_;
    bool dirty_ = false;
    bool handedOver_ = false;  // a background write since the last save()
    double lastHandOver_ = -1e300;
    std::string refusal_;  // why saving is refused; empty when it is not
};

}  // namespace engine
