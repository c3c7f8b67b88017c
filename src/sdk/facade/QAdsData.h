#pragma once
// The one placement configuration of the process, read from the packaged
// "QConfig/QAdsConfig.json" when first used. Reading checks it: a file that
// is not JSON, a placement with no entry, an entry of the wrong shape and an
// entry that names no placement are each logged once, by name. A placement
// left without a usable entry answers like the do-nothing proxy.
#include <string>
#include <vector>

#include "sdk/facade/AdsConfig.h"

namespace hexpop {

class QAdsData {
public:
    static constexpr const char* kFile = "QConfig/QAdsConfig.json";

    static QAdsData& Instance();

    // Replaces the configuration by this text, checked and logged as the file is.
    static void Load(const std::string& text);
    // Reads the packaged file again (after the assets folder changed).
    static void Reload();

    Ads ads;
    // What the last read found wrong, as logged.
    std::vector<std::string> problems;
};

}  // namespace hexpop
