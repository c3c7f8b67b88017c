/*
 * Gives each ad event type its name as fixed text; a value outside the enum gives the empty text.
 */
#include "sdk/bridge/BridgeTypes.h"

namespace hexpop {

const char* toString(AdType type) {
    switch (type) {
        case AdType::AdShow: return "AdShow";
        case AdType::AdReward: return "AdReward";
        case AdType::AdClose: return "AdClose";
        case AdType::AdFail: return "AdFail";
        case AdType::AdClick: return "AdClick";
    }
    return "";
}

}  // namespace hexpop
