#pragma once
// The app-open position: loaded at start-up when its filters allow, shown
// when the player enters the game, and only if it was loaded for that.
#include "sdk/ad/QAdPosition.h"

namespace hexpop {

class QOpenAd : public QAdPosition {
public:
    QOpenAd(std::string name, int32_t positionId) : QAdPosition("OpenAd", std::move(name), positionId) {}

    bool CheckFilter4Load() override { return CheckFilter4Show(); }
    bool PreShow();
    bool CheckShow(SdkAction closeAction, const QAdEvent* event);
    bool loadedForOpening() const { return _hasLoadOpen; }

private:
    bool _hasLoadOpen = false;
};

}  // namespace hexpop
