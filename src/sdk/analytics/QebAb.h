#pragma once
// Remote values (A/B values) by group, the three switches, and the notices
// that a group's values arrived. A switch is on only when its value is 1.
#include <string>

#include "sdk/bridge/BridgeTypes.h"
#include "sdk/bridge/QMgr.h"

namespace hexpop {

class QebAb {
public:
    // The rating switch.
    static constexpr const char* kRateGroup = "rate";
    static constexpr const char* kRateKey = "fun_rate_switch";
    // The reward-economy switch.
    static constexpr const char* kFunGroup = "eid";
    static constexpr const char* kFunKey = "lucky_gold_switch";
    // Audit mode (sharing is off while it is on).
    static constexpr const char* kAuditGroup = "audit_mode";
    static constexpr const char* kAuditKey = "audit_mode_switch";

    template <class T>
    static T GetFunAb(const std::string& serverName, const std::string& key, T defaultValue) {
        return QMgr::Instance().GetAb<T>(serverName, key, defaultValue);
    }

    static bool IsRateOpen() { return GetFunAb<int>(kRateGroup, kRateKey, 2) == 1; }
    static bool IsFunOpen() { return GetFunAb<int>(kFunGroup, kFunKey, 2) == 1; }
    static bool IsAuditMode() { return GetFunAb<int>(kAuditGroup, kAuditKey, 1) == 1; }

    // The action runs on the main thread each time the group's values arrive.
    static void AddAbListener(const std::string& serverName, const AbAction& action) {
        QMgr::Instance().AddAbListener(serverName, action);
    }
    static void RemoveAbListener(const std::string& serverName, const AbAction& action) {
        QMgr::Instance().RemoveAbListener(serverName, action);
    }
};

}  // namespace hexpop
