/*
 * Spaces out shows by counting the refused requests in PlayerPrefs, where -1 stands for no show
 * recorded yet and OnShow restarts the count at 0.
 */
#include "sdk/ad/QAdFilterCount.h"

#include "platform/storage/PlayerPrefs.h"
#include "sdk/ad/QAdPosition.h"
#include "sdk/bridge/QMgr.h"

namespace hexpop {

bool QAdFilterCount::Filter(QAdPosition& position) {
    refresh(_intervalCount);
    SdkLog& log = QMgr::Instance().log();
    if (_intervalCount <= 0) {
        log.Log(position.LogTag(), "---AdFilterCount:YES", "---target:0");
        return true;
    }
    auto& prefs = engine::PlayerPrefs::instance();
    const int n = prefs.getInt(_key, -1);
    if (n == -1) {
        log.Log(position.LogTag(), "---AdFilterCount:", "YES(Never)", "---target:", _intervalCount);
        return true;
    }
    log.Log(position.LogTag(), "---AdFilterCount:", n < _intervalCount ? "NO" : "YES", "---hasCount:", n,
            "---target:", _intervalCount);
    if (n >= _intervalCount) return true;
    // With a target of 2, the stored count goes from 0 to 1 to 2 over two refusals, and the third
    // request passes. Passing leaves the count alone, so requests keep passing until OnShow.
    prefs.setInt(_key, n + 1);
    prefs.save();
    return false;
}

void QAdFilterCount::OnShow(QAdPosition& position) {
    QMgr::Instance().log().Log(position.LogTag(), "AdFilterCount:OnShow()");
    auto& prefs = engine::PlayerPrefs::instance();
    prefs.setInt(_key, 0);
    prefs.save();
}

}  // namespace hexpop
