// The encrypted persistent files (the board snapshot "Infos.json"): the
// snapshot's start-up read on any file. The first byte of the input chooses
// what lies on disk: 0, the rest as it is (damaged Base64, a wrong cipher
// text, a missing byte-order mark); anything else, the rest enciphered with
// the game's key as the game writes it, so that the JSON inside is fuzzed too.
#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "game/GameInfo.h"
#include "platform/storage/Paths.h"
#include "sdk/util/Crypto.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet();
    engine::Paths::setDataDir(fuzz::scratchDir() + "/data");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // A damaged snapshot is kept aside under a new name each time: start each run afresh.
    const std::filesystem::path dir = engine::Paths::dataDir();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    std::filesystem::create_directories(dir);
    const std::string rest = fuzz::text(data + 1, size - 1);
    const std::string content = data[0] == 0 ? rest : "\xEF\xBB\xBF" + QGF::Crypto::Encrypt(rest);
    std::ofstream(dir / hexpop::GameInfo::kFileName, std::ios::binary) << content;
    (void)hexpop::GameInfo::Instance().GetInfos();
    return 0;
}
