#pragma once
// The placement file "QConfig/QAdsConfig.json": the app's A/B group, the
// interval key of interstitials, the banner and app-open positions, and the
// interstitial and rewarded placements in file order. Reading it never
// fails: what is not as it should be is reported (one line a problem, naming
// the placement) and left out, and the rest is kept.
#include <cstdint>
#include <string>
#include <vector>

namespace hexpop {

struct AdsFilter {
    int32_t type = 0;  // 1 first-show filter, 2 count filter; others are ignored
    std::string abKey;
    int32_t defaultValue = 0;
};

struct AdsInfo {
    std::string adsName;      // the placement's member name; for banner and app-open only its emptiness counts
    int32_t adsId = 0;        // native position id
    std::string adsServerId;  // position name (statistics, filter keys)
    std::vector<AdsFilter> adsFiletr;  // spelled so in the file
};

struct Ads {
    std::string serverIdKey;
    std::string adsIntervalKey;
    AdsInfo bannerAds;
    AdsInfo openAds;
    std::vector<AdsInfo> fullAds;
    std::vector<AdsInfo> rewardAds;
};

// Parses the file's text; every problem found is appended to `problems`.
Ads parseAds(const std::string& fileText, std::vector<std::string>& problems);

}  // namespace hexpop
