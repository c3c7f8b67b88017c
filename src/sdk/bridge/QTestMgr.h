#pragma once
// The native side's test switches: a JSON object text read once at start-up
// (GetTestConfig). Only "unitylog" is read: it opens the bridge's log gate.
// Missing or malformed test values give their defaults.
#include <string>

#include "sdk/bridge/JsonValue.h"

namespace hexpop {

class QMgr;

class QTestMgr {
public:
    explicit QTestMgr(QMgr& manager) : manager_(manager) {}
    // The test holder of the first entry (Qeb).
    static QTestMgr& Instance();

    // Reads the test configuration from the bridge and passes the log state
    // and the A/B test mode on to it.
    void OnGameInit();

    template <class T>
    T GetTest(const std::string& key, T defaultValue) const {
        return jsonvalue::member<T>(_testConfig, key).value_or(defaultValue);
    }

    bool NeedLog() const;
    // Opens or closes the log gate and tells the native side.
    void SetNeedLog(bool log);
    bool TestMode() const { return testMode_; }
    void SetTestMode(bool isTest);
    const std::string& testConfig() const { return _testConfig; }

private:
    QMgr& manager_;
    std::string _testConfig;
    bool testMode_ = false;
};

}  // namespace hexpop
