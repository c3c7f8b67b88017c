#pragma once
// The callback types of the bridge between the game and the native SDK.
#include <cstdint>
#include <functional>

#include "sdk/bridge/SdkListener.h"

namespace hexpop {

// An ad event of a position, as the native side reports it.
enum class AdType : int32_t { AdShow = 0, AdReward = 1, AdClose = 2, AdFail = 3, AdClick = 4 };
const char* toString(AdType type);

// The remote values of an A/B group arrived; isCache: from the native side's cache.
using AbAction = SdkListener<bool>;
// An ad event of a position.
using AdAction = SdkListener<AdType>;
// A show request's close, reward or fail action, and the network-time notice.
using SdkAction = std::function<void()>;

}  // namespace hexpop
