#include "sdk/facade/Placements.h"

namespace hexpop {

const char* toString(FullAdsType type) {
    static const char* const names[kFullAdsTypeCount] = {"getDollar", "getAmazon", "getBox",
                                                         "PausRest",  "PausHome",  "LoseHome",
                                                         "LoseAgain", "BoxRewards", "DollarFull"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < kFullAdsTypeCount ? names[i] : "";
}

const char* toString(RewardAdsType type) {
    static const char* const names[kRewardAdsTypeCount] = {"flushTime", "ShopFree",  "AddMove",
                                                           "AddBoom",   "AddCaiqiu", "AddLigth",
                                                           "AddLaser",  "OpenBox",   "DoubleDollar"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < kRewardAdsTypeCount ? names[i] : "";
}

}  // namespace hexpop
