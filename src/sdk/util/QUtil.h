#pragma once
// The SDK framework's utilities: packaged JSON assets, the encrypted JSON
// files of the persistent data folder (the board snapshot, the local store),
// network reachability and vibration.
//
// Persistent file format: the UTF-8 byte-order mark, then Base64 of the AES
// cipher text (Crypto) of the record's JSON text. Every write is atomic.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/JsonReader.h"
#include "sdk/util/Crypto.h"
#include "sdk/util/LocalStorage.h"

namespace QGF {

// How reading a persistent file went.
struct PersistentRead {
    enum class Status { Ok, Missing, Unusable };
    Status status = Status::Missing;
    nlohmann::json value;
    std::string error;  // why it is unusable: names the file
    bool ok() const { return status == Status::Ok; }
};

class QUtil {
public:
    using Crypto = QGF::Crypto;
    using LocalStorage = QGF::LocalStorage;

    static QUtil& Instance();

    // One line naming the packaged assets, persistent data and app folders.
    std::string GetPathsInfo() const;
    std::string StreamingAssetsPath() const;
    std::string PersistentDataPath() const;
    std::string GetFilePathOfStreamingAssets(const std::string& path) const;
    std::string GetFilePathOfPersistentDataPath(const std::string& path) const;

    // --- packaged assets ---
    // The text of a packaged asset; the empty text (and "error : <url>" in the
    // log) when it cannot be read.
    std::string ReadTextFromStreamAssets(const std::string& path) const;
    template <class T>
    T ReadFromStreamAssets(const std::string& path) const;
    // The record cached under `key`, read from `path` on first use.
    template <class T>
    T GetConfig(const std::string& path, const std::string& key);

    // --- persistent files ---
    bool IsFileExistInPersistentDataPath(const std::string& path) const;
    void RemoveFile(const std::string& path) const;
    PersistentRead ReadPersistentJson(const std::string& path) const;
    // Writes and waits until the file is on disk; false (logged) on failure.
    bool WritePersistentJson(const std::string& path, const nlohmann::json& value) const;
    // WritePersistentJson for a record already written as JSON text (the
    // board snapshot writes its points straight to text).
    bool WritePersistentJsonText(const std::string& path, const std::string& jsonText) const;
    // The same on the background writer, the JSON text made there too: the
    // caller hands over only what the maker captured.
    void WritePersistentJsonTextSoon(const std::string& path, std::function<std::string()> makeJsonText) const;

    // `data` as T; T{} (logged) when the file is missing or unusable.
    template <class T>
    T ReadFromPersistentData(const std::string& path) const;
    // Replaces the file's whole content (`append` has no effect, as ever).
    template <class T>
    bool WriteToPersistentData(const std::string& path, const T& data, bool append = false) const;

    // --- typed store (LocalStorage): plain values stored wrapped, records unwrapped ---
    std::string GetItem(const std::string& key, const std::string& defaultValue);
    std::string GetItem(const std::string& key, const char* defaultValue);
    int32_t GetItem(const std::string& key, int32_t defaultValue);
    double GetItem(const std::string& key, double defaultValue);
    bool GetItem(const std::string& key, bool defaultValue);
    void SetItem(const std::string& key, const std::string& value);
    void SetItem(const std::string& key, const char* value);
    void SetItem(const std::string& key, int32_t value);
    void SetItem(const std::string& key, double value);
    void SetItem(const std::string& key, bool value);
    template <class T, class = std::enable_if_t<std::is_class_v<T> && !std::is_same_v<T, std::string>>>
    T GetItem(const std::string& key, const T& defaultValue) {
        return LocalStorage::GetItem<T>(key, defaultValue, true);
    }
    template <class T, class = std::enable_if_t<std::is_class_v<T> && !std::is_same_v<T, std::string>>>
    void SetItem(const std::string& key, const T& value) {
        LocalStorage::SetItem<T>(key, value, true);
    }

    // --- device ---
    // True when a network interface other than loopback is up with an address.
    bool IsNetworkReachability() const;
    void Vibrate();
    void Vibrate(int64_t milliseconds);
    // Android's pattern: off, on, off, on ... milliseconds; `repeat` is the
    // index to loop from, or -1 to play it once.
    void Vibrate(const std::vector<int64_t>& pattern, int repeat);
    void Cancel();
    bool isAndroid() const;

private:
    QUtil() = default;
    std::map<std::string, nlohmann::json> m_ConfigDataDictionary;
};

template <class T>
T QUtil::ReadFromStreamAssets(const std::string& path) const {
    const std::string text = ReadTextFromStreamAssets(path);
    if (text.empty()) return T{};
    engine::JsonRead doc = engine::parseJson(text, GetFilePathOfStreamingAssets(path));
    T out{};
    std::string error = doc.error;
    if (doc.ok() && engine::useJson(GetFilePathOfStreamingAssets(path), [&] { out = doc.value.get<T>(); }, error))
        return out;
    engine::Log::error(error);
    return T{};
}

template <class T>
T QUtil::GetConfig(const std::string& path, const std::string& key) {
    auto it = m_ConfigDataDictionary.find(key);
    if (it == m_ConfigDataDictionary.end())
        it = m_ConfigDataDictionary.emplace(key, nlohmann::json(ReadFromStreamAssets<T>(path))).first;
    return it->second.get<T>();
}

template <class T>
T QUtil::ReadFromPersistentData(const std::string& path) const {
    PersistentRead read = ReadPersistentJson(path);
    T out{};
    std::string error = read.error;
    if (read.ok() && engine::useJson(GetFilePathOfPersistentDataPath(path), [&] { out = read.value.get<T>(); }, error))
        return out;
    engine::Log::error(error);
    return T{};
}

template <class T>
bool QUtil::WriteToPersistentData(const std::string& path, const T& data, bool) const {
    return WritePersistentJson(path, nlohmann::json(data));
}

}  // namespace QGF
