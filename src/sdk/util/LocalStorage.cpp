/*
 * Holds the untyped half of the key/value store: the cache, the file names and the raw reads and
 * writes that the header's templates build on. Files go through QUtil, which enciphers them. When
 * readStored() returns false, ReadItem() writes the default in the file's place.
 */
#include "sdk/util/LocalStorage.h"

#include "platform/core/Log.h"
#include "platform/storage/DamagedFile.h"
#include "sdk/util/QUtil.h"

namespace QGF {

std::map<std::string, nlohmann::json>& LocalStorage::m_Cache() {
    static std::map<std::string, nlohmann::json> cache;
    return cache;
}

std::string LocalStorage::JsonFilePath(const std::string& key) { return "ls_" + key + ".json"; }

void LocalStorage::replaceUnusable(const std::string& key, const std::string& why) {
    const std::string file = QUtil::Instance().GetFilePathOfPersistentDataPath(JsonFilePath(key));
    // Has to happen before the caller writes the default to the same path, or the damaged file
    // would be overwritten instead of kept.
    engine::KeptAside kept = engine::keepAside(file, engine::KeepAside::Move);
    engine::Log::error("local storage: " + why + "; " +
                       (kept.ok ? "moved it to " + kept.path : "could not move it aside (" + kept.error + ")") +
                       " and used the default");
}

bool LocalStorage::readStored(const std::string& key, bool isObject, nlohmann::json& out) {
    PersistentRead read = QUtil::Instance().ReadPersistentJson(JsonFilePath(key));
    // A missing file is the normal first use, so it is neither logged nor moved.
    if (read.status == PersistentRead::Status::Missing) return false;
    if (!read.ok()) {
        replaceUnusable(key, read.error);
        return false;
    }
    if (isObject) {
        out = std::move(read.value);
        return true;
    }
    // Anything but an object, such as a bare 5, counts as having no "data" and is set aside below.
    auto data = read.value.is_object() ? read.value.find("data") : read.value.end();
    if (!read.value.is_object() || data == read.value.end()) {
        replaceUnusable(key, QUtil::Instance().GetFilePathOfPersistentDataPath(JsonFilePath(key)) +
                                 " holds no {\"data\": value} record");
        return false;
    }
    out = *data;
    return true;
}

void LocalStorage::writeStored(const std::string& key, const nlohmann::json& document) {
    QUtil::Instance().WritePersistentJson(JsonFilePath(key), document);
}

}  // namespace QGF
