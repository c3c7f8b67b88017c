/*
 * Loads and shows a full-screen position through the bridge, with the filters consulted before the
 * request and told after it.
 */
#include "sdk/ad/QFullAd.h"

#include "sdk/bridge/QMgr.h"

namespace hexpop {

bool QFullAd::PreShow() { return loadWhenAllowed(); }

bool QFullAd::CheckShow(SdkAction closeAction, const QAdEvent* event) {
    if (!CheckFilter4Show()) return false;
    const QAdEvent record = tagged(event);
    if (!QMgr::Instance().Load2ShowAd(PositionId, &record, std::move(closeAction))) return false;
    // Reached only after acceptance, so a refused request leaves the filters' records untouched.
    OnFilterShow();
    return true;
}

int QFullAd::GetFullAdTimes() { return QMgr::Instance().GetFullAdTimes(); }

}  // namespace hexpop
