// The packaged SDK settings "QConfig/QSdkSettings.json": the crash
// reporter's id read from any file.
#include "FuzzSupport.h"
#include "platform/storage/Paths.h"
#include "sdk/facade/CrashReporter.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet();
    engine::Paths::setAssetsDir(fuzz::scratchDir() + "/assets");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::writeScratch(std::string("assets/") + hexpop::CrashReporter::kSettingsFile, data, size);
    (void)hexpop::CrashReporter::configuredAppId();
    return 0;
}
