/*
 * Runs a rewarded video from page to end: PreShow marks the page and loads, Load2ShowRewardAd
 * reports the press, starts listening and requests the video, and OnAdAdAction stops listening on
 * reward, close or failure.
 */
#include "sdk/ad/QRewardAd.h"

#include "sdk/bridge/QMgr.h"

namespace hexpop {

// The listener's lambda holds this, so it is removed before the object goes.
QRewardAd::~QRewardAd() { RemoveAdListener(PositionId, listener()); }

AdAction QRewardAd::listener() {
    // Each call builds a new action, so removal has to match by this, not by the lambda.
    return AdAction(this, [this](AdType type) { OnAdAdAction(type); });
}

void QRewardAd::PreShow(const QAdEvent* event) {
    const QAdEvent record = tagged(event);
    QMgr::Instance().AdPageShow(PositionId, &record);
    _hasPerShow = true;
    LoadAd();
}

void QRewardAd::Load2ShowRewardAd(SdkAction reward, SdkAction fail, const QAdEvent* event) {
    const QAdEvent record = tagged(event);
    if (_hasPerShow) QMgr::Instance().AdPageClick(PositionId, &record);
    _hasPerShow = false;
    AddAdListener(PositionId, listener());
    QMgr::Instance().Load2ShowRewardAd(PositionId, &record, std::move(reward), std::move(fail));
}

void QRewardAd::OnAdAdAction(AdType type) {
    switch (type) {
        case AdType::AdReward:
        case AdType::AdClose:
        case AdType::AdFail: RemoveAdListener(PositionId, listener()); break;
        case AdType::AdShow: OnFilterShow(); break;
        case AdType::AdClick: break;
    }
}

int QRewardAd::GetRewardAdTimes() { return QMgr::Instance().GetAdTimes(); }

}  // namespace hexpop
