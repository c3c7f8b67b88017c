/*
 * Turns native callbacks into main-thread work. A callback first checks that the event is meant
 * for it, then queues a task through Loom; the task records the call if a call log exists, runs
 * the stored action and passes the event to the manager's listeners. The tasks hold a shared
 * pointer to the callback object, so these objects must be owned by a shared_ptr. The manager is
 * held by reference and must outlive the queued tasks.
 */
#include "sdk/bridge/QAdCallback.h"

#include "sdk/bridge/Loom.h"
#include "sdk/bridge/QMgr.h"
#include "sdk/bridge/SdkCallLog.h"

namespace hexpop {

namespace {
const char* nativeName(AdType type) {
    switch (type) {
        case AdType::AdReward: return "OnRewarded";
        case AdType::AdClose: return "OnAdClosed";
        case AdType::AdFail: return "OnAdFail";
        case AdType::AdClick: return "OnAdClick";
        case AdType::AdShow: return "OnAdShow";
    }
    return "";
}
}  // namespace

void QAdCallback::OnRewarded(int32_t position, const std::string&) {
    if (position != Position) return;
    manager_.log().Log("--OnRewarded,", position);
    // Only the event travels with the task; the action is looked up when the task runs, so a show
    // request made in between replaces it.
    Loom::QueueOnMainThread([self = shared_from_this()] { self->deliver(AdType::AdReward); });
}

void QAdCallback::OnAdClosed(int32_t position, const std::string& thread) { report(position, AdType::AdClose, thread); }
void QAdCallback::OnAdFail(int32_t position, const std::string& thread) { report(position, AdType::AdFail, thread); }
void QAdCallback::OnAdClick(int32_t position, const std::string& thread) { report(position, AdType::AdClick, thread); }
void QAdCallback::OnAdShow(int32_t position, const std::string& thread) { report(position, AdType::AdShow, thread); }

// Shared path of the four events other than the reward; the type is captured by value because the
// task runs after this call has returned.
void QAdCallback::report(int32_t position, AdType type, const std::string& thread) {
    if (position != Position) return;
    manager_.log().Log("--", nativeName(type), ",", position, "--thread:", thread);
    Loom::QueueOnMainThread([self = shared_from_this(), type] { self->deliver(type); });
}

void QAdCallback::deliver(AdType type) {
    if (SdkCallLog* calls = manager_.callLog()) calls->callback(nativeName(type), {{"position", Position}});
    // IsReward decides which event runs Action, so one show does not run it for both: a rewarded
    // position that reports a reward and then a close runs Action at the reward only. Listeners
    // are still told of both, each time after the action.
    switch (type) {
        case AdType::AdReward:
            if (IsReward && Action) Action();
            break;
        case AdType::AdClose:
            if (!IsReward && Action) Action();
            break;
        case AdType::AdFail:
            if (FailAction) FailAction();
            break;
        case AdType::AdClick:
        case AdType::AdShow: break;
    }
    manager_.PostAdListener(Position, type);
}

std::shared_ptr<QAdCallback> AdCallbackTable::forShow(QMgr& manager, int32_t position, bool isReward,
                                                      SdkAction action, SdkAction failAction) {
    // Reuses the position's object, so a holder from an earlier request or listener registration
    // sees the new actions too. An empty failAction clears the previous one.
    auto callback = forPosition(manager, position);
    callback->IsReward = isReward;
    callback->Action = std::move(action);
    callback->FailAction = std::move(failAction);
    return callback;
}

std::shared_ptr<QAdCallback> AdCallbackTable::forPosition(QMgr& manager, int32_t position) {
    // The lookup inserts a null pointer for a new position, which the next line fills; later calls
    // return that same object.
    auto& slot = callbacks_[position];
    if (!slot) slot = std::make_shared<QAdCallback>(manager, position);
    return slot;
}

void QAbCallback::OnAbSuccess(const std::string& abName, bool isCache) {
    // The name is const, so the native thread can compare it without a lock.
    if (abName != _abName) return;
    Loom::QueueOnMainThread([self = shared_from_this(), isCache] {
        if (SdkCallLog* calls = self->manager_.callLog())
            calls->callback("OnAbSuccess", {{"group", self->_abName}, {"isCache", isCache}});
        self->manager_.PostAbListener(self->_abName, isCache);
    });
}

void QNtpCallback::OnNtpGet() {
    Loom::QueueOnMainThread([self = shared_from_this()] {
        if (SdkCallLog* calls = self->manager_.callLog()) calls->callback("OnNtpGet", nlohmann::json::object());
        // The action may be empty; the call is still recorded.
        if (self->_action) self->_action();
    });
}

}  // namespace hexpop
