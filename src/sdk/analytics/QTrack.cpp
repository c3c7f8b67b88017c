/*
 * Builds an event's pairs and sends them through the bridge on Commit.
 */
#include "sdk/analytics/QTrack.h"

#include "sdk/bridge/QMgr.h"

namespace hexpop {

QTrack& QTrack::putText(const std::string& key, std::optional<std::string> value) {
    if (key.empty()) return *this;
    if (!value) {
        pairs_.remove(key);
        return *this;
    }
    pairs_.add(key, std::move(*value), "event " + name_);
    return *this;
}

// Nothing is cleared, so a second Commit sends the same event again.
void QTrack::Commit() const { QMgr::Instance().Track(src_, name_, expands()); }

}  // namespace hexpop
