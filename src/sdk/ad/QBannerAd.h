#pragma once
// The banner position: loaded once, then shown and hidden.
#include "sdk/ad/QAdPosition.h"

namespace hexpop {

class QBannerAd : public QAdPosition {
public:
    QBannerAd(std::string name, int32_t positionId) : QAdPosition("BannerAd", std::move(name), positionId) {}

    bool CheckFilter4Load() override { return vipFiltersAllow(); }
    bool PreShow();
    void SetVisible(bool visible, const QAdEvent* event);
    bool visible() const { return _hasVisible; }

private:
    bool _hasLoading = false;
    bool _hasVisible = false;
};

}  // namespace hexpop
