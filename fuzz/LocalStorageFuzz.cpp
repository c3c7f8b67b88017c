// The SDK's local store: a key's file "ls_<key>.json" read as one kind of
// value the store holds (a text, a whole number, a number, a switch, a
// record), from the file and again from the cache. The first byte of the
// input chooses: its lowest bit what lies on disk (0, the rest as it is:
// damaged Base64, a wrong cipher text; 1, the rest enciphered with the
// game's key as the game writes it, so that the JSON inside is fuzzed too),
// the bits above it the kind read.
#include <filesystem>
#include <fstream>
#include <map>

#include "FuzzSupport.h"
#include "platform/storage/Paths.h"
#include "sdk/util/Crypto.h"
#include "sdk/util/QUtil.h"

namespace {
const char* const kKey = "k";

template <class T>
void readAs(const std::string& content, const T& defaultValue) {
    // A damaged file is moved aside and replaced: each kind starts afresh.
    const std::filesystem::path dir = engine::Paths::dataDir();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / QGF::LocalStorage::JsonFilePath(kKey), std::ios::binary) << content;
    QGF::LocalStorage::ClearCache();
    QGF::QUtil& util = QGF::QUtil::Instance();
    (void)util.GetItem(kKey, defaultValue);
    (void)util.GetItem(kKey, defaultValue);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet();
    engine::Paths::setDataDir(fuzz::scratchDir() + "/data");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string rest = fuzz::text(data + 1, size - 1);
    const std::string content = (data[0] & 1) == 0 ? rest : "\xEF\xBB\xBF" + QGF::Crypto::Encrypt(rest);
    switch ((data[0] >> 1) % 5) {
        case 0: readAs<std::string>(content, "none"); break;
        case 1: readAs<int32_t>(content, 7); break;
        case 2: readAs<double>(content, 0.5); break;
        case 3: readAs<bool>(content, true); break;
        default: readAs(content, std::map<std::string, double>{{"level", 1}}); break;
    }
    return 0;
}
