/*
 * Starts the SDK layer when the component awakes, and registers QClient and Loom under their
 * string names.
 */
#include "sdk/facade/QClient.h"

#include "platform/storage/ComponentRegistry.h"
#include "sdk/bridge/Loom.h"
#include "sdk/facade/QSDKManager.h"

namespace hexpop {

void QClient::awake() { QSDKManager::OnGameInit(); }

void registerSdkComponents() {
    auto& r = engine::ComponentRegistry::instance();
    r.add<QClient>("QClient");
    r.add<Loom>("Loom");
}

}  // namespace hexpop
