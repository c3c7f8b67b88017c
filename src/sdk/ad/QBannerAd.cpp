/*
 * Shows and hides a banner through the bridge, asking the filters before showing but not before
 * hiding.
 */
#include "sdk/ad/QBannerAd.h"

#include "sdk/bridge/QMgr.h"

namespace hexpop {

bool QBannerAd::PreShow() { return loadWhenAllowed(); }

void QBannerAd::SetVisible(bool visible, const QAdEvent* event) {
    QMgr& mgr = QMgr::Instance();
    if (visible == _hasVisible) {
        mgr.log().Log(LogTag(), "visible:", visible, ",hasVisible:", _hasVisible);
        return;
    }
    if (visible) {
        // A refused show leaves _hasVisible false, so the next call tries again.
        if (!CheckFilter4Show()) return;
        _hasVisible = true;
        const QAdEvent record = tagged(event);
        // Show, hide, show loads once: _hasLoading stays true, so the second show only switches
        // visibility.
        if (!_hasLoading) mgr.Load2ShowBanner(PositionId, &record);
        _hasLoading = true;
        mgr.SetBannerVisible(true);
        return;
    }
    mgr.log().Log(LogTag(), "SetBannerVisible: false");
    mgr.SetBannerVisible(false);
    _hasVisible = false;
}

}  // namespace hexpop
