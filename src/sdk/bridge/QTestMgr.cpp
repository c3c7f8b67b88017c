/*
 * Reads the native test configuration through the owning manager, then sets the log gate and
 * passes both switches to the bridge.
 */
#include "sdk/bridge/QTestMgr.h"

#include "sdk/bridge/QMgr.h"

namespace hexpop {

QTestMgr& QTestMgr::Instance() { return QMgr::Instance().testMgr(); }

void QTestMgr::OnGameInit() {
    _testConfig = manager_.GetTestConfig();
    // A gate opened before start-up stays open; the configuration can open it but not close it.
    manager_.log().setOpen(NeedLog() || GetTest<bool>("unitylog", false));
    manager_.SetLogState(NeedLog());
    manager_.SetAbTest(testMode_);
}

bool QTestMgr::NeedLog() const { return manager_.log().open(); }

void QTestMgr::SetNeedLog(bool log) {
    manager_.log().setOpen(log);
    manager_.SetLogState(log);
}

void QTestMgr::SetTestMode(bool isTest) {
    testMode_ = isTest;
    manager_.SetAbTest(isTest);
}

}  // namespace hexpop
