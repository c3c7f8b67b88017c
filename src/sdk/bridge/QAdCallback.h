#pragma once
// The game's side of a native ad position's callbacks: one object per
// position id, handed to the native side with every show request and with
// the position's listener registration. Each show request overwrites its
// actions, so only the latest request's actions are ever called.
//
// The native side calls the On… methods on a thread of its own. There they
// only log and queue one main-thread task carrying the event; the task runs
// the action (the reward, the close action or the fail action) and then tells
// the position's listeners. An event for another position is ignored.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "sdk/bridge/BridgeTypes.h"

namespace hexpop {

class QMgr;

class QAdCallback : public std::enable_shared_from_this<QAdCallback> {
public:
    QAdCallback(QMgr& manager, int32_t position) : Position(position), manager_(manager) {}

    // Written by show requests and read by the queued tasks, main thread only.
    SdkAction Action;  // the reward of a rewarded position, else the close action
    SdkAction FailAction;
    bool IsReward = false;
    const int32_t Position;

    // --- the native side, any thread; `thread` names it in the log ---
    void OnRewarded(int32_t position, const std::string& thread);
    void OnAdClosed(int32_t position, const std::string& thread);
    void OnAdFail(int32_t position, const std::string& thread);
    void OnAdClick(int32_t position, const std::string& thread);
    void OnAdShow(int32_t position, const std::string& thread);

private:
    void report(int32_t position, AdType type, const std::string& thread);  // any thread
    void deliver(AdType type);                                              // main thread

    QMgr& manager_;
};

// The ad callback objects of one proxy, at most one per position id.
class AdCallbackTable {
public:
    // The position's object (made on first use) with this request's actions.
    std::shared_ptr<QAdCallback> forShow(QMgr& manager, int32_t position, bool isReward, SdkAction action,
                                         SdkAction failAction);
    // The position's object as it is (made without actions on first use).
    std::shared_ptr<QAdCallback> forPosition(QMgr& manager, int32_t position);

private:
    std::map<int32_t, std::shared_ptr<QAdCallback>> callbacks_;
};

// One A/B group's callback object: the native side reports that the group's
// values arrived; a main-thread task tells the group's listeners.
class QAbCallback : public std::enable_shared_from_this<QAbCallback> {
public:
    QAbCallback(QMgr& manager, std::string abName) : manager_(manager), _abName(std::move(abName)) {}
    void OnAbSuccess(const std::string& abName, bool isCache);  // any thread
    const std::string& abName() const { return _abName; }

private:
    QMgr& manager_;
    const std::string _abName;
};

// The network-time callback object: the native side reports that network
// time is known; a main-thread task runs the action.
class QNtpCallback : public std::enable_shared_from_this<QNtpCallback> {
public:
    QNtpCallback(QMgr& manager, SdkAction action) : manager_(manager), _action(std::move(action)) {}
    void OnNtpGet();  // any thread

private:
    QMgr& manager_;
    const SdkAction _action;
};

}  // namespace hexpop
