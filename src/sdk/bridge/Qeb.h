#pragma once
// The bridge's static entry: start-up, the native side's facts, the outward
// links and the log gate. Everything forwards to the manager (QMgr).
#include <cstdint>
#include <string>

namespace hexpop {

class Qeb {
public:
    static constexpr const char* Version = "qeb5.0.0";

    // Chooses and starts the bridge (the native one on Android).
    static void OnGameInit();
    static void OnGameEnter();
    static int32_t GetNotchScreen();
    static std::string GetConfigCrashReporterId();
    static bool IsUpdateUser();
    static bool IsSdkReady();
    static bool HadInitNtpTime();
    static int64_t GetCurrentNtpTime();
    static void Jump2Email(const std::string& eMai);
    static void Jump2PrivacyCenter(const std::string& url);
    static void Jump2TermsUse(const std::string& url);
    static void Jump2GpMark();
    static std::string GetAppName();
    static std::string GetEmail();
    static std::string GetSysLanguageCode();
    static std::string GetSysCountryCode();
    static std::string GetNetCountryCode();
    static bool NeedLog();
    // Opens the bridge's log gate (the game does at start) and tells the native side.
    static void SetNeedLog(bool log);
    static void SetTestMode(bool isTest);
    // A line behind the log gate.
    static void Log(const std::string& message);
};

// Android and iOS quiet the engine's stack traces of ordinary log lines and
// start the crash reporter; the desktop does neither.
constexpr bool kMobilePlatform =
#if defined(__ANDROID__) || defined(__APPLE__)
    true;
#else
    false;
#endif

}  // namespace hexpop
