/*
 * Applies the developer's start options to the SDK managers: remote values load first, then both
 * managers get the call log, and last the simulator replaces the bridge. A log that cannot open or
 * an unknown outcome stops the steps there, with the earlier ones already applied.
 */
#include "sdk/facade/SdkSetup.h"

#include "platform/app/CommandLine.h"
#include "sdk/bridge/QMgr.h"
#include "sdk/bridge/Sdk.h"
#include "sdk/bridge/SdkCallLog.h"
#include "sdk/facade/QSDKManager.h"
#include "sdk/sim/QSimProxy.h"

namespace hexpop {

bool configureSdk(const engine::AppOptions& options, const std::string& dataDir, std::string& error) {
    // The result is dropped because the file is optional: the start goes on either way.
    QSDKManager::loadRemoteValues(dataDir + "/" + kRemoteConfigFile);
    if (options.sdkLog) {
        std::shared_ptr<SdkCallLog> log = SdkCallLog::open(dataDir + "/" + SdkCallLog::kFileName, error);
        if (!log) return false;
        // One log object serves both managers, so their calls share a file.
        QMgr::Instance().logCalls(log);
        sdk::Sdk::manager().logCalls(log);
    }
    if (options.sdkSim) {
        SimOutcome outcome = SimOutcome::Play;
        if (!options.sdkSimOutcome.empty()) {
            auto parsed = parseSimOutcome(options.sdkSimOutcome);
            if (!parsed) {
                error = "--sdk-sim takes play, reward, close or fail, not '" + options.sdkSimOutcome + "'";
                return false;
            }
            outcome = *parsed;
        }
        // Nobody sees a headless or offscreen run: its adverts are short and close themselves.
        const bool seen = !options.headless && !options.offscreen;
        QMgr::Instance().useBridge(
            std::make_unique<QSimProxy>(outcome, seen ? SimTiming{} : SimTiming::headless(), seen));
    }
    return true;
}

}  // namespace hexpop
