/*
 * Stores the puts of an ad call's record; a missing value for ext_key1 encodes as "ext_key1,#".
 */
#include "sdk/analytics/QAdEvent.h"

namespace hexpop {

QAdEvent& QAdEvent::putText(const std::string& key, std::optional<std::string> value) {
    if (key.empty()) return *this;
    pairs_.add(key, value.value_or(std::string()), "ad statistics");
    return *this;
}

}  // namespace hexpop
