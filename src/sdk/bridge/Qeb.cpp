/*
 * Passes each static call to the first entry's shared manager, or to that manager's log gate and
 * test holder. It keeps no state of its own, and the manager is created by whichever call comes
 * first.
 */
#include "sdk/bridge/Qeb.h"

#include "sdk/bridge/QMgr.h"

namespace hexpop {

namespace {
QMgr& mgr() { return QMgr::Instance(); }
}  // namespace

void Qeb::OnGameInit() {
    // Printed only if the gate was opened before this call, since the test configuration that may
    // open it is read later, in the manager's start-up.
    Log(std::string("OnGameInit():SDK:") + Version);
    // The engine's log lines carry no stack traces on any platform, so there
    // is nothing to quiet on Android and iOS.
    mgr().OnGameInit();
}

void Qeb::OnGameEnter() { mgr().OnGameEnter(); }
int32_t Qeb::GetNotchScreen() { return mgr().GetNotchScreen(); }
std::string Qeb::GetConfigCrashReporterId() { return mgr().GetCrashReporterId(); }
bool Qeb::IsUpdateUser() { return mgr().IsUpdateUser(); }
bool Qeb::IsSdkReady() { return mgr().IsSdkReady(); }
bool Qeb::HadInitNtpTime() { return mgr().HadInitNtpTime(); }
int64_t Qeb::GetCurrentNtpTime() { return mgr().GetCurrentNtpTime(); }
void Qeb::Jump2Email(const std::string& eMai) { mgr().Jump2Email(eMai); }
void Qeb::Jump2PrivacyCenter(const std::string& url) { mgr().Jump2PrivacyCenter(url); }
void Qeb::Jump2TermsUse(const std::string& url) { mgr().Jump2TermsUseCenter(url); }
void Qeb::Jump2GpMark() { mgr().Jump2GpMark(); }
std::string Qeb::GetAppName() { return mgr().GetAppName(); }
std::string Qeb::GetEmail() { return mgr().GetEmail(); }
std::string Qeb::GetSysLanguageCode() { return mgr().GetSysLanguageCode(); }
std::string Qeb::GetSysCountryCode() { return mgr().GetSysCountryCode(); }
std::string Qeb::GetNetCountryCode() { return mgr().GetNetCountryCode(); }
bool Qeb::NeedLog() { return mgr().testMgr().NeedLog(); }
// This also tells the bridge, so calling it before OnGameInit makes the manager choose the
// platform's proxy early and log a warning.
void Qeb::SetNeedLog(bool log) { mgr().testMgr().SetNeedLog(log); }
void Qeb::SetTestMode(bool isTest) { mgr().testMgr().SetTestMode(isTest); }
void Qeb::Log(const std::string& message) { mgr().log().Log(message); }

}  // namespace hexpop
