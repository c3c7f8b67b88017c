#pragma once
// The ad placements the game requests. A placement's member name is its name
// in the placement file, letter for letter: it is the only link between the
// code and the configuration.
namespace hexpop {

// Interstitial placements.
enum class FullAdsType : int {
    getDollar = 0, getAmazon, getBox, PausRest, PausHome, LoseHome, LoseAgain, BoxRewards, DollarFull,
};
// Rewarded placements ("AddLigth" is spelled so in the placement file).
enum class RewardAdsType : int {
    flushTime = 0, ShopFree, AddMove, AddBoom, AddCaiqiu, AddLigth, AddLaser, OpenBox, DoubleDollar,
};
constexpr int kFullAdsTypeCount = 9;
constexpr int kRewardAdsTypeCount = 9;
const char* toString(FullAdsType type);
const char* toString(RewardAdsType type);

}  // namespace hexpop
