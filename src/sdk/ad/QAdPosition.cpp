/*
 * Passes loading, cache checks and listeners for one ad position to the bridge, and runs the
 * position's filters around a show. CheckFilter4Show can change stored counters, since some
 * filters count while they answer, so repeating it for the same request counts twice. OnFilterShow
 * is for after a show, when filters restart their count or clock.
 */
#include "sdk/ad/QAdPosition.h"

#include "sdk/bridge/QMgr.h"

namespace hexpop {

std::string QAdPosition::LogTag() const {
    return sdktext::join("[", kind_, ",name:", Name, ",pId:", PositionId, "]");
}

void QAdPosition::LoadAd() { QMgr::Instance().LoadAd(PositionId); }
bool QAdPosition::HadCache() { return QMgr::Instance().HadCache(PositionId); }

void QAdPosition::AddAdFilter(const FilterList& filters) {
    if (!AdFilters_) AdFilters_.emplace();
    AdFilters_->insert(AdFilters_->end(), filters.begin(), filters.end());
}

bool QAdPosition::CheckFilter4Show() {
    if (!AdFilters_) return true;
    for (const auto& filter : *AdFilters_)
        if (!filter->Filter(*this)) return false;
    return true;
}

void QAdPosition::OnFilterShow() {
    if (!AdFilters_) return;
    for (const auto& filter : *AdFilters_) filter->OnShow(*this);
}

bool QAdPosition::vipFiltersAllow() {
    bool allow = true;
    // Goes on after a refusal, unlike CheckFilter4Show. Other filters are not asked, so their
    // counters stay as they are.
    if (AdFilters_)
        for (const auto& filter : *AdFilters_)
            if (filter->isVip() && !filter->Filter(*this)) allow = false;
    return allow;
}

bool QAdPosition::loadWhenAllowed() {
    if (!CheckFilter4Load()) return false;
    LoadAd();
    return true;
}

QAdEvent QAdPosition::tagged(const QAdEvent* event) const {
    // Works on a copy, so the caller's event does not receive the name.
    QAdEvent record = event ? *event : QAdEvent();
    record.Put(QAdEvent::ExtKey1, Name);
    return record;
}

void QAdPosition::AddAdListener(int32_t positionId, const AdAction& action) {
    QMgr::Instance().AddAdListener(positionId, action);
}

void QAdPosition::RemoveAdListener(int32_t positionId, const AdAction& action) {
    QMgr::Instance().RemoveAdListener(positionId, action);
}

}  // namespace hexpop
