/*
 * Decides at load time whether the app-open ad may show: PreShow runs the filters and stores the
 * answer, and CheckShow relies on it without asking them again.
 */
#include "sdk/ad/QOpenAd.h"

#include "sdk/bridge/QMgr.h"

namespace hexpop {

bool QOpenAd::PreShow() {
    if (!CheckFilter4Show()) {
        _hasLoadOpen = false;
        return false;
    }
    _hasLoadOpen = true;
    LoadAd();
    return true;
}

bool QOpenAd::CheckShow(SdkAction closeAction, const QAdEvent* event) {
    if (!_hasLoadOpen) return false;
    const QAdEvent record = tagged(event);
    if (!QMgr::Instance().Load2ShowAd(PositionId, &record, std::move(closeAction))) return false;
    OnFilterShow();
    return true;
}

}  // namespace hexpop
