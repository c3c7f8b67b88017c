#pragma once
// The SDK layer's part of the game's start, before the scene loads: the
// developer's stand-in remote values (remote_config.json in the data
// folder), the desktop ad simulator (--sdk-sim) and the call log (--sdk-log).
#include <string>

namespace engine {
struct AppOptions;
}

namespace hexpop {

constexpr const char* kRemoteConfigFile = "remote_config.json";

// False with a message for the player when an option cannot be honoured.
bool configureSdk(const engine::AppOptions& options, const std::string& dataDir, std::string& error);

}  // namespace hexpop
