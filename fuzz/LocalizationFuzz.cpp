// The text table ("Localization/Localization"): the table's reader on any
// file, then a text looked up in every language.
#include "FuzzSupport.h"
#include "locale/Localization.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Resources.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet();
    engine::Paths::setAssetsDir(fuzz::scratchDir() + "/assets");
    engine::Paths::setDataDir(fuzz::scratchDir() + "/data");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeScratch("assets/Localization/Localization.json", data, size);
    engine::Resources::clearCache();
    hexpop::Localization::reset();
    hexpop::Localization::Init();
    for (int language = 0; language <= 6; ++language) {
        hexpop::Localization::SetLanguage(language);
        (void)hexpop::Localization::GetValue("start");
    }
    return 0;
}
