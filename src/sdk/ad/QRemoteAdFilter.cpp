/*
 * Updates a filter's value from its A/B group, provided both group and key are named.
 */
#include "sdk/ad/QRemoteAdFilter.h"

#include "sdk/bridge/QMgr.h"

namespace hexpop {

void QRemoteAdFilter::refresh(int32_t& value) const {
    if (!_abName.empty() && !_abKey.empty()) value = QMgr::Instance().GetAb<int>(_abName, _abKey, value);
}

}  // namespace hexpop
