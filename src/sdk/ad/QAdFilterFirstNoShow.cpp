/*
 * Refuses a set number of first checks, using a count in PlayerPrefs that is raised before the
 * target is looked at, so checks made with a target of 0 count too.
 */
#include "sdk/ad/QAdFilterFirstNoShow.h"

#include "platform/storage/PlayerPrefs.h"
#include "sdk/ad/QAdPosition.h"
#include "sdk/bridge/QMgr.h"

namespace hexpop {

bool QAdFilterFirstNoShow::Filter(QAdPosition& position) {
    refresh(_firstNoShowTimes);
    auto& prefs = engine::PlayerPrefs::instance();
    const int n = prefs.getInt(_key, 0);
    prefs.setInt(_key, n + 1);
    prefs.save();
    SdkLog& log = QMgr::Instance().log();
    if (_firstNoShowTimes <= 0) {
        log.Log(position.LogTag(), "---AdFilterFirstNoShow:YES", "---target:0");
        return true;
    }
    // With a target of 2, n = 0 and n = 1 refuse, and n = 2 allows because 2 < 3.
    const bool allow = _firstNoShowTimes < n + 1;
    log.Log(position.LogTag(), "---AdFilterFirstNoShow:", allow ? "YES" : "NO", "---hadCheckTimes:", n, "---target:",
            _firstNoShowTimes);
    return allow;
}

}  // namespace hexpop
