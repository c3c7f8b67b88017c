#pragma once
// The SDK layer's second entry: an independent copy of the bridge (its own
// manager, test switches, proxies and log gate) bound to the same native
// object. The game calls two of its operations, from the loading screen.
#include <cstdint>
#include <string>

namespace hexpop {
class QMgr;
}

namespace hexpop::sdk {

class Sdk {
public:
    static constexpr const char* Version = "Qeb_9.0.0";

    // Chooses and starts this entry's bridge; if the native one fails to
    // start, the do-nothing proxy answers instead.
    static void OnGameInit();
    // The app's currency symbol, exchange rate and decimal count, for the native side.
    static void SetAppCurrency(const std::string& currencyUnit, float currencyRate, int32_t decimalPoint);

    // This entry's own manager.
    static QMgr& manager();
};

}  // namespace hexpop::sdk
