// The packaged placement file "QConfig/QAdsConfig.json": the SDK's own read
// of it and its start-up check, then every position built from what was kept,
// and every placement shown and requested once against the do-nothing proxy.
#include "FuzzSupport.h"
#include "platform/storage/Paths.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/facade/Placements.h"
#include "sdk/facade/QAds.h"
#include "sdk/facade/QAdsData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet();
    engine::Paths::setAssetsDir(fuzz::scratchDir() + "/assets");
    engine::Paths::setDataDir(fuzz::scratchDir() + "/data");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hexpop;
    fuzz::writeScratch("assets/QConfig/QAdsConfig.json", data, size);
    // The filters keep their counters in the preferences: each input starts
    // from a first launch that has already entered the game once.
    engine::PlayerPrefs& prefs = engine::PlayerPrefs::instance();
    prefs.deleteAll();
    prefs.setString(QAds::kOpenAdsKey, "1");
    QAdsData::Reload();
    QAds::InitOpenAds();
    QAds::Init();
    QAds::ShowOpenAd(nullptr);
    QAds::ShowBanner(true, nullptr);
    for (int i = 0; i < kFullAdsTypeCount; ++i) {
        QAds::OnUIShow(static_cast<FullAdsType>(i), nullptr);
        QAds::OnAdClick(static_cast<FullAdsType>(i), [] {}, nullptr, nullptr);
    }
    for (int i = 0; i < kRewardAdsTypeCount; ++i) {
        QAds::OnUIShow(static_cast<RewardAdsType>(i), nullptr);
        QAds::OnAdClick(static_cast<RewardAdsType>(i), [] {}, [] {}, nullptr);
    }
    QAds::reset();
    return 0;
}
