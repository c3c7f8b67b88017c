/*
 * Each native call merges its fields into last_ under the lock, copies the whole and posts the
 * copy once the lock is released. The main-thread task thus reads no changing state, and each
 * notice carries the values as they stood when it came.
 */
#include "sdk/share/ShareNotices.h"

#include "sdk/bridge/Loom.h"

namespace hexpop {

void ShareNotices::ShowFissionRewardAnimation(int rewardType, double rewardVal) {
    Values now;
    {
        std::lock_guard lock(lock_);
        last_.rewardType = rewardType;
        last_.rewardVal = rewardVal;
        now = last_;
    }
    post(ShareType::RewardAnim, now);
}

void ShareNotices::ShowIconAnimation(int animType) {
    Values now;
    {
        std::lock_guard lock(lock_);
        last_.animType = animType;
        now = last_;
    }
    post(ShareType::IconAnim, now);
}

void ShareNotices::OnFissionSwitchStateChange(bool shareSwitchOpen, bool crossSwitchOpen, double withdrawBalance) {
    Values now;
    {
        std::lock_guard lock(lock_);
        last_.shareSwitchOpen = shareSwitchOpen;
        last_.crossSwitchOpen = crossSwitchOpen;
        last_.withdrawBalance = withdrawBalance;
        now = last_;
    }
    post(ShareType::StateChage, now);
}

void ShareNotices::post(ShareType type, const Values& v) {
    // Holding shared_from_this() keeps the object alive until the task has run; it requires that a
    // shared_ptr owns the object.
    Loom::QueueOnMainThread([self = shared_from_this(), type, v] {
        self->action_(type, v.rewardType, v.rewardVal, v.animType, v.shareSwitchOpen, v.crossSwitchOpen,
                      v.withdrawBalance);
    });
}

}  // namespace hexpop
