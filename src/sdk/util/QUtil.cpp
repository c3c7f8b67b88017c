/*
 * Gives the game one place for files, stored values, network state and vibration. Files under the
 * assets directory are only read; those under the data directory are read, written and removed.
 * Persistent JSON is stored as a byte order mark followed by enciphered Base64, put together by
 * fileText() and taken apart by ReadPersistentJson(). The typed GetItem() and SetItem() go through
 * LocalStorage, which comes back to this class for its files.
 */
#include "sdk/util/QUtil.h"

#include <filesystem>
#include <system_error>

#include "platform/storage/BackgroundWriter.h"
#include "platform/storage/FileReader.h"
#include "platform/storage/Paths.h"
#include "sdk/util/ControllerRumble.h"
#include "sdk/util/NetworkReachability.h"

namespace QGF {
namespace fs = std::filesystem;
namespace {

const std::string kByteOrderMark = "\xEF\xBB\xBF";

// A vibration with no length given lasts as long as the phone's default one.
constexpr int64_t kDefaultVibrationMs = 400;

std::string fileText(const std::string& jsonText) { return kByteOrderMark + Crypto::Encrypt(jsonText); }

}  // namespace

QUtil& QUtil::Instance() {
    static QUtil instance;
    return instance;
}

std::string QUtil::StreamingAssetsPath() const { return engine::Paths::assetsDir(); }
std::string QUtil::PersistentDataPath() const { return engine::Paths::dataDir(); }

std::string QUtil::GetPathsInfo() const {
    std::error_code ec;
    // The link points at the running executable; if it cannot be read, dataPath is shown as "?".
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return "streamingAssetsPath: " + StreamingAssetsPath() + ", persistentDataPath: " + PersistentDataPath() +
           ", dataPath: " + (ec ? std::string("?") : exe.parent_path().string());
}

std::string QUtil::GetFilePathOfStreamingAssets(const std::string& path) const {
    return StreamingAssetsPath() + "/" + path;
}

std::string QUtil::GetFilePathOfPersistentDataPath(const std::string& path) const {
    return PersistentDataPath() + "/" + path;
}

std::string QUtil::ReadTextFromStreamAssets(const std::string& path) const {
    const std::string url = GetFilePathOfStreamingAssets(path);
    engine::FileRead file = engine::readFile(url);
    if (file.ok()) return std::move(file.text);
    engine::Log::error("error : " + url);
    engine::Log::warn(file.error);
    // The caller gets the same empty string for an unreadable file as for an empty one; only the
    // log tells them apart.
    return {};
}

bool QUtil::IsFileExistInPersistentDataPath(const std::string& path) const {
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // existing and RemoveFile() can delete it.
    return fs::exists(fs::symlink_status(GetFilePathOfPersistentDataPath(path), ec));
}

void QUtil::RemoveFile(const std::string& path) const {
    const std::string file = GetFilePathOfPersistentDataPath(path);
    if (!IsFileExistInPersistentDataPath(path)) {
        engine::Log::info("File " + path + " is not Exist in " + PersistentDataPath() + "!");
        return;
    }
    std::error_code ec;
    // remove() also returns false, without an error, when the file vanished after the check above;
    // that is no failure.
    if (!fs::remove(file, ec) && ec) engine::Log::error("cannot remove " + file + ": " + ec.message());
}

PersistentRead QUtil::ReadPersistentJson(const std::string& path) const {
    PersistentRead r;
    const std::string file = GetFilePathOfPersistentDataPath(path);
    engine::FileRead read = engine::readFile(file);
    if (!read.ok()) {
        // The two cases must stay apart: LocalStorage answers Missing by quietly writing the
        // default, but Unusable by first moving the file aside.
        r.status = read.status == engine::FileReadStatus::Missing ? PersistentRead::Status::Missing
                                                                   : PersistentRead::Status::Unusable;
        r.error = read.error;
        return r;
    }
    // Set ahead of the steps below so that each early return reports Unusable; only the end turns
    // it into Ok.
    r.status = PersistentRead::Status::Unusable;
    std::string text = std::move(read.text);
    // The mark is not Base64 and would make decoding fail. A file without it is read as well.
    if (text.rfind(kByteOrderMark, 0) == 0) text.erase(0, kByteOrderMark.size());
    std::string why;
    auto plain = Crypto::Decrypt(text, &why);
    if (!plain) {
        r.error = file + " " + why;
        return r;
    }
    engine::JsonRead doc = engine::parseJson(*plain, file);
    if (!doc.ok()) {
        r.error = doc.error;
        return r;
    }
    r.status = PersistentRead::Status::Ok;
    r.value = std::move(doc.value);
    return r;
}

// Writes compact JSON, with no indentation or line breaks. False means that the file was not saved
// and the error was logged.
bool QUtil::WritePersistentJson(const std::string& path, const nlohmann::json& value) const {
    return WritePersistentJsonText(path, value.dump());
}

bool QUtil::WritePersistentJsonText(const std::string& path, const std::string& jsonText) const {
    const std::string file = GetFilePathOfPersistentDataPath(path);
    std::string error;
    if (engine::BackgroundWriter::shared().writeNow(file, fileText(jsonText), error)) return true;
    engine::Log::error(path + " not saved: " + error);
    return false;
}

void QUtil::WritePersistentJsonTextSoon(const std::string& path, std::function<std::string()> makeJsonText) const {
    // makeJsonText is handed over uncalled and may run after this method has returned, so whatever
    // it captures must still be valid then. No result reaches the caller.
    engine::BackgroundWriter::shared().post(GetFilePathOfPersistentDataPath(path),
                                           [make = std::move(makeJsonText)] { return fileText(make()); });
}

// --- typed store ---

std::string QUtil::GetItem(const std::string& key, const std::string& d) { return LocalStorage::GetItem(key, d, false); }
// Without this overload a string literal would pick the bool one, since a pointer converts to bool
// in preference to std::string.
std::string QUtil::GetItem(const std::string& key, const char* d) { return GetItem(key, std::string(d)); }
int32_t QUtil::GetItem(const std::string& key, int32_t d) { return LocalStorage::GetItem(key, d, false); }
double QUtil::GetItem(const std::string& key, double d) { return LocalStorage::GetItem(key, d, false); }
bool QUtil::GetItem(const std::string& key, bool d) { return LocalStorage::GetItem(key, d, false); }
void QUtil::SetItem(const std::string& key, const std::string& v) { LocalStorage::SetItem(key, v, false); }
// Needed for the same reason as the const char* GetItem(): SetItem(key, "abc") would otherwise
// store true.
void QUtil::SetItem(const std::string& key, const char* v) { SetItem(key, std::string(v)); }
void QUtil::SetItem(const std::string& key, int32_t v) { LocalStorage::SetItem(key, v, false); }
void QUtil::SetItem(const std::string& key, double v) { LocalStorage::SetItem(key, v, false); }
void QUtil::SetItem(const std::string& key, bool v) { LocalStorage::SetItem(key, v, false); }

// --- device ---

bool QUtil::IsNetworkReachability() const { return reachesNetwork(networkInterfaces()); }

void QUtil::Vibrate() { Vibrate(kDefaultVibrationMs); }
// No pause, then one rumble, played once. A length of 0 or less only stops the vibration that is
// running, because the pattern then holds no rumble.
void QUtil::Vibrate(int64_t milliseconds) { ControllerRumble::instance().play({0, milliseconds}, -1); }
void QUtil::Vibrate(const std::vector<int64_t>& pattern, int repeat) { ControllerRumble::instance().play(pattern, repeat); }
void QUtil::Cancel() { ControllerRumble::instance().stop(); }

// Decided when the program is built, not by looking at the device.
bool QUtil::isAndroid() const {
#ifdef __ANDROID__
    return true;
#else
    return false;
#endif
}

}  // namespace QGF
