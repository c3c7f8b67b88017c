/*
 * Maps a placement value to its member name by using the value as an index into a string table, so
 * the table order must match the enum order: PausRest is 3 and names[3] is "PausRest".
 */
#include "sdk/facade/Placements.h"

namespace hexpop {

namespace {
template <class Enum, int Count>
const char* nameOf(Enum type, const char* const (&names)[Count]) {
    // A value outside the table, such as -1 or 9, gives an empty string. A table with fewer
    // strings than Count would end in null pointers, so a new member needs both its string and a
    // raised count.
    const int i = static_cast<int>(type);
    return i >= 0 && i < Count ? names[i] : "";
}
}  // namespace

const char* toString(FullAdsType type) {
    static const char* const names[kFullAdsTypeCount] = {"getDollar", "getAmazon", "getBox",
                                                         "PausRest",  "PausHome",  "LoseHome",
                                                         "LoseAgain", "BoxRewards", "DollarFull"};
    return nameOf(type, names);
}

const char* toString(RewardAdsType type) {
    static const char* const names[kRewardAdsTypeCount] = {"flushTime", "ShopFree",  "AddMove",
                                                           "AddBoom",   "AddCaiqiu", "AddLigth",
                                                           "AddLaser",  "OpenBox",   "DoubleDollar"};
    return nameOf(type, names);
}

}  // namespace hexpop
