// prefs.json in the data folder: the preference store's start-up read on any
// file, then every value it kept read back and the store written again.
#include "FuzzSupport.h"
#include "platform/storage/PlayerPrefs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string dir = fuzz::scratchDir() + "/prefs";
    fuzz::writeScratch("prefs/prefs.json", data, size);
    engine::PlayerPrefs prefs(dir);
    (void)prefs.getInt("hightScore", 1);
    (void)prefs.getFloat("dollarNumber", 0);
    (void)prefs.getString("Language", "");
    prefs.setInt("hightScore", 2);
    prefs.save();
    return 0;
}
