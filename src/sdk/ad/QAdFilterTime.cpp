/*
 * Allows a show when enough time lies between now and the last show, whose time OnShow writes to
 * PlayerPrefs as decimal text and lastShow parses back.
 */
#include "sdk/ad/QAdFilterTime.h"

#include <charconv>
#include <cstdlib>

#include "platform/storage/PlayerPrefs.h"
#include "sdk/ad/QAdPosition.h"
#include "sdk/ad/UtcClock.h"
#include "sdk/bridge/QMgr.h"

namespace hexpop {

namespace {
// The stored time of the last show; a text that is not a number (which only
// a damaged store can hold) counts as no show at all.
int64_t lastShow(const std::string& key) {
    const std::string text = engine::PlayerPrefs::instance().getString(key, "0");
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "12x" parses as 12 but stops before the end, so it is
    // rejected as well.
    if (ec != std::errc() || end != text.data() + text.size()) {
        QMgr::Instance().log().LogError("--AdFilterTime: the stored time under ", key, " is not a number: ", text);
        return 0;
    }
    return value;
}
}  // namespace

bool QAdFilterTime::Filter(QAdPosition& position) {
    refresh(_intervalTime);
    const int64_t last = lastShow(_key);
    SdkLog& log = QMgr::Instance().log();
    if (_intervalTime <= 0) {
        log.Log(position.LogTag(), "---AdFilterTime:YES", "---target:0");
        return true;
    }
    // Without a recorded show, last is 0 and the elapsed time reaches back to 1970, far beyond an
    // ordinary interval.
    const int64_t elapsed = std::llabs(UtcClock::nowMillis() - last);
    // The interval is in seconds and the elapsed time in milliseconds: 30 allows from 30000 on.
    const bool allow = static_cast<float>(_intervalTime) * 1000.0f <= static_cast<float>(elapsed);
    log.Log(position.LogTag(), "---AdFilterTime:", allow ? "YES" : "NO", "---hasTime:", elapsed / 1000, "'s",
            "---target：", _intervalTime, "'s");
    return allow;
}

void QAdFilterTime::OnShow(QAdPosition& position) {
    QMgr::Instance().log().Log(position.LogTag(), "AdFilterTime:,OnShow()");
    auto& prefs = engine::PlayerPrefs::instance();
    prefs.setString(_key, std::to_string(UtcClock::nowMillis()));
    prefs.save();
}

}  // namespace hexpop
