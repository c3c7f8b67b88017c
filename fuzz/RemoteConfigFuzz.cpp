// remote_config.json in the data folder, which stands in for the native
// SDK's remote values on the desktop: its reader on any file.
#include "FuzzSupport.h"
#include "sdk/facade/QSDKManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = fuzz::writeScratch("data/remote_config.json", data, size);
    hexpop::QSDKManager::loadRemoteValues(file);
    (void)hexpop::QSDKManager::GetAB("lucky_gold_switch", 2);
    hexpop::QSDKManager::clearRemoteValues();
    return 0;
}
