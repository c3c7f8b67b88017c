#pragma once
// The preference store: int, float and string values by key, kept in one
// file `prefs.json` in the data folder, shaped
//   {"int": {"gold": 120}, "float": {"dollarNumber": 1.5}, "string": {"Language": "en"}}
// A key holds one value of one type: setting it as another type replaces it,
// and reading it as another type gives the default.
//
// Nothing is written until save() (the game saves when paused or when it
// loses focus). Saving is atomic. A damaged file is moved aside to
// prefs.json.bad and the store starts empty.
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class PlayerPrefs {
public:
    // Loads `dataDir`/prefs.json if there is one.
    explicit PlayerPrefs(std::string dataDir);

    // The process-wide store; opened on Paths::dataDir() on first use.
    static PlayerPrefs& instance();
    // Makes the store of `dataDir` the process-wide one (unsaved changes of
    // the previous one are dropped).
    static PlayerPrefs& open(const std::string& dataDir);

    int getInt(const std::string& key, int defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0) const;
    std::string getString(const std::string& key, const std::string& defaultValue = {}) const;
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

    // Writes the file; false (logged) when that fails, leaving the old file.
    bool save();
    // Saves only when something changed since the last load or save.
    bool saveIfDirty();
    bool dirty() const { return dirty_; }

    // Everything, in the file's shape (for the state dump).
    nlohmann::json toJson() const;
    const std::string& filePath() const { return file_; }

private:
    void load();
    void readSections(const nlohmann::json& doc);
    void eraseKey(const std::string& key);

    std::string dataDir_;
    std::string file_;
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
    std::map<std::string, std::string> strings_;
    bool dirty_ = false;
};

}  // namespace engine
