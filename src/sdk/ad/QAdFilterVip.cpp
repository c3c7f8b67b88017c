/*
 * Refuses when the predicate reports a VIP; an empty predicate counts as not VIP and allows.
 */
#include "sdk/ad/QAdFilterVip.h"

#include "sdk/ad/QAdPosition.h"
#include "sdk/bridge/QMgr.h"

namespace hexpop {

bool QAdFilterVip::Filter(QAdPosition& position) {
    if (_isVip && _isVip()) {
        QMgr::Instance().log().Log(position.LogTag(), "is VIP,cannot LoadAd/Show");
        return false;
    }
    return true;
}

}  // namespace hexpop
