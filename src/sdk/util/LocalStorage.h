#pragma once
// A small typed key/value store on top of the encrypted persistent files:
// key k lives in "ls_" + k + ".json". A plain value is stored wrapped, as
// {"data":5}; a record (isObject) as its own JSON object. Values read or
// written are cached for the process; a key's cache entry is replaced only
// by SetItem of a key already cached.
//
// A missing file is created with the default when first read. A file that
// cannot be read, deciphered or converted (a whole number out of the range of
// the type asked for included) is logged, kept aside and replaced by the
// default. A record's own conversion checks the numbers it reads in the same
// way (engine::getChecked).
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/storage/JsonReader.h"

namespace QGF {

class LocalStorage {
public:
    static std::string JsonFilePath(const std::string& key);

    template <class T>
    static T GetItem(const std::string& key, const T& defaultValue, bool isObject) {
        auto& cache = m_Cache();
        if (auto it = cache.find(key); it != cache.end()) {
            T value{};
            std::string error;
            if (engine::useJson(JsonFilePath(key), [&] { value = engine::getChecked<T>(it->second); }, error)) return value;
        }
        T value = ReadItem<T>(key, defaultValue, isObject);
        cache[key] = value;
        return value;
    }

    template <class T>
    static void SetItem(const std::string& key, const T& value, bool isObject) {
        auto& cache = m_Cache();
        if (auto it = cache.find(key); it != cache.end()) it->second = value;
        WriteItem<T>(key, value, isObject);
    }

    template <class T>
    static T ReadItem(const std::string& key, const T& defaultValue, bool isObject) {
        nlohmann::json stored;
        if (!readStored(key, isObject, stored)) {
            WriteItem<T>(key, defaultValue, isObject);
            return defaultValue;
        }
        T value{};
        std::string error;
        if (engine::useJson(JsonFilePath(key), [&] { value = engine::getChecked<T>(stored); }, error)) return value;
        replaceUnusable(key, error);
        WriteItem<T>(key, defaultValue, isObject);
        return defaultValue;
    }

    template <class T>
    static void WriteItem(const std::string& key, const T& value, bool isObject) {
        nlohmann::json j = value;
        writeStored(key, isObject ? std::move(j) : nlohmann::json{{"data", std::move(j)}});
    }

    // Forgets the cache (tests).
    static void ClearCache() { m_Cache().clear(); }

private:
    static std::map<std::string, nlohmann::json>& m_Cache();
    // The stored value (unwrapped unless isObject); false when the file is
    // missing or unusable (the latter logged and kept aside).
    static bool readStored(const std::string& key, bool isObject, nlohmann::json& out);
    static void writeStored(const std::string& key, const nlohmann::json& document);
    static void replaceUnusable(const std::string& key, const std::string& why);
};

}  // namespace QGF
