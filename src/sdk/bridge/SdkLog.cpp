/*
 * Adds the bridge's prefix and picks the engine's log level; callers check the gate beforehand.
 */
#include "sdk/bridge/SdkLog.h"

#include "platform/core/Log.h"

namespace hexpop {

void SdkLog::write(bool error, const std::string& text) {
    const std::string line = std::string(kPrefix) + text;
    if (error) engine::Log::error(line);
    else engine::Log::info(line);
}

}  // namespace hexpop
