#pragma once
// A rewarded-video position. Its page-shown mark lasts from PreShow (the
// screen offering the video is up) to the next request, which then reports
// the press on that page. It has no filters.
#include "sdk/ad/QAdPosition.h"

namespace hexpop {

class QRewardAd : public QAdPosition {
public:
    QRewardAd(std::string name, int32_t positionId) : QAdPosition("RewardAd", std::move(name), positionId) {}
    ~QRewardAd() override;

    bool IsCanShow() { return CheckFilter4Show(); }
    // Reports the page shown and asks the native side to load.
    void PreShow(const QAdEvent* event);
    // Shows the video; the reward runs when the native side reports it, the
    // fail action on a failure, neither when the video is closed early.
    void Load2ShowRewardAd(SdkAction reward, SdkAction fail, const QAdEvent* event);
    // The position's own ad events: it stops listening once the video ended.
    void OnAdAdAction(AdType type);
    bool pageShown() const { return _hasPerShow; }

    static int GetRewardAdTimes();

private:
    AdAction listener();

    bool _hasPerShow = false;
};

}  // namespace hexpop
