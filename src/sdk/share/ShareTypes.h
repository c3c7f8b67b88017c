#pragma once
// The notices of the native sharing component, as the game's listeners get them.
#include <cstdint>

#include "sdk/bridge/SdkListener.h"

namespace hexpop {

enum class ShareType : int32_t { RewardAnim = 0, IconAnim = 1, StateChage = 2 };

// (type, rewardType, rewardVal, animType, shareSwitchOpen, crossSwitchOpen, withdrawBalance)
using ShareAction = SdkListener<ShareType, int, double, int, bool, bool, double>;

// The native component's side, one implementation per platform.
class IShare {
public:
    virtual ~IShare() = default;
    virtual void OnGameInit() = 0;
    virtual void CheckShare() = 0;
    virtual void EnterShare(int from) = 0;
    virtual void SetShareAppSwitch(bool open) = 0;
    // The component is to report its notices to this action (on the main thread).
    virtual void AddFissionAppListener(const ShareAction& action) = 0;
};

// Every platform without the native component: nothing ever arrives.
class ShareDefaultProxy : public IShare {
public:
    void OnGameInit() override {}
    void CheckShare() override {}
    void EnterShare(int) override {}
    void SetShareAppSwitch(bool) override {}
    void AddFissionAppListener(const ShareAction&) override {}
};

}  // namespace hexpop
