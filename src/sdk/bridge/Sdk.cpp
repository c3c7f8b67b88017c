/*
 * Runs the second entry on a manager of its own, created at first use, so its bridge, listeners
 * and log gate stay apart from the first entry's.
 */
#include "sdk/bridge/Sdk.h"

#include "sdk/bridge/QMgr.h"

namespace hexpop::sdk {

QMgr& Sdk::manager() {
    static QMgr* instance = new QMgr("Sdk");  // never destroyed, as the first entry's
    return *instance;
}

void Sdk::OnGameInit() {
    manager().log().Log("OnGameInit():SDK:", Version);
    // True lets the do-nothing proxy take over.
    manager().OnGameInit(true);
}

void Sdk::SetAppCurrency(const std::string& currencyUnit, float currencyRate, int32_t decimalPoint) {
    manager().SetAppCurrency(currencyUnit, currencyRate, decimalPoint);
}

}  // namespace hexpop::sdk
