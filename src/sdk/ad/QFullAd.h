#pragma once
// An interstitial position.
#include "sdk/ad/QAdPosition.h"

namespace hexpop {

class QFullAd : public QAdPosition {
public:
    QFullAd(std::string name, int32_t positionId) : QAdPosition("FullAd", std::move(name), positionId) {}

    bool CheckFilter4Load() override { return vipFiltersAllow(); }
    // Asks the native side to load the position unless a VIP filter objects.
    bool PreShow();
    // When every filter allows it, asks the native side to load and show;
    // when the native side accepts, every filter records the show.
    bool CheckShow(SdkAction closeAction, const QAdEvent* event);

    static int GetFullAdTimes();
};

}  // namespace hexpop
