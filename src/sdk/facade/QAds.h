#pragma once
// The ad positions of the game, built from the placement configuration, and
// the resolution of a placement request to them: every configured entry
// whose name is the placement's member name acts, in file order. A placement
// with no usable entry, or one requested before the positions are built,
// answers like the do-nothing proxy: an interstitial's continuation runs, a
// rewarded request pays at once.
#include <memory>
#include <string>
#include <vector>

#include "sdk/ad/QBannerAd.h"
#include "sdk/ad/QFullAd.h"
#include "sdk/ad/QOpenAd.h"
#include "sdk/ad/QRewardAd.h"
#include "sdk/analytics/QAdEvent.h"
#include "sdk/facade/AdsConfig.h"
#include "sdk/facade/Placements.h"

namespace hexpop {

class QAds {
public:
    // The shared interstitial interval: its name, and its default in seconds.
    static constexpr const char* kTimeFilterName = "fl_all";
    static constexpr int kDefaultIntervalSeconds = 30;
    // Stored once the first game entry has run: from then on the app-open ad shows.
    static constexpr const char* kOpenAdsKey = "InitOpenAds";

    // Start-up: reads the configuration and preloads the app-open ad when due.
    static void InitOpenAds();
    // Game entry: builds the banner, interstitial and rewarded positions.
    static void Init();
    static void ShowBanner(bool isShow, const QAdEvent* event);
    static void ShowOpenAd(const QAdEvent* event);

    static void OnUIShow(FullAdsType type, const QAdEvent* event);
    static void OnUIShow(RewardAdsType type, const QAdEvent* event);
    static void OnAdClick(FullAdsType type, SdkAction rewardAction, SdkAction failAction, const QAdEvent* event);
    static void OnAdClick(RewardAdsType type, SdkAction rewardAction, SdkAction failAction, const QAdEvent* event);

    // The app's A/B group (the configuration's serverIdKey).
    static const std::string& ServerIdName();

    // --- what was built (tests) ---
    static bool built();
    static const std::vector<std::unique_ptr<QFullAd>>& FullAds();
    static const std::vector<std::unique_ptr<QRewardAd>>& RewardAds();
    static QOpenAd* openAd();
    static QBannerAd* bannerAd();
    // Forgets every position (a new scene, tests).
    static void reset();
};

}  // namespace hexpop
