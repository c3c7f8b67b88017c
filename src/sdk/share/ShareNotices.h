#pragma once
// The game's side of the native sharing component's callback object. The
// component calls it on a thread of its own; it keeps the values it
// received and queues one main-thread task that hands the notice, with the
// last values of the fields it does not carry (0 and false at first), to
// the share manager's action.
#include <memory>
#include <mutex>

#include "sdk/share/ShareTypes.h"

namespace hexpop {

class ShareNotices : public std::enable_shared_from_this<ShareNotices> {
public:
    explicit ShareNotices(ShareAction action) : action_(std::move(action)) {}

    // --- the native side, any thread ---
    void ShowFissionRewardAnimation(int rewardType, double rewardVal);
    void ShowIconAnimation(int animType);
    void OnFissionSwitchStateChange(bool shareSwitchOpen, bool crossSwitchOpen, double withdrawBalance);

private:
    struct Values {
        int rewardType = 0;
        double rewardVal = 0;
        int animType = 0;
        bool shareSwitchOpen = false;
        bool crossSwitchOpen = false;
        double withdrawBalance = 0;
    };
    void post(ShareType type, const Values& values);

    const ShareAction action_;
    std::mutex lock_;
    Values last_;
};

}  // namespace hexpop
