#pragma once
// The bridge manager: logs every call to the native side (behind its log
// gate), forwards it to the chosen bridge, keeps the listener tables of A/B
// groups, ad positions and network time, and hands native events to them on
// the main thread. Everything here runs on the main thread.
//
// The first entry (Qeb) uses Instance(); the second entry (Sdk) owns another,
// independent manager with its own bridge, test holder and log gate.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/bridge/BridgeTypes.h"
#include "sdk/bridge/IBridge.h"
#include "sdk/bridge/JsonValue.h"
#include "sdk/bridge/QTestMgr.h"
#include "sdk/bridge/SdkLog.h"

namespace hexpop {

class SdkCallLog;

class QMgr {
public:
    // `entry` names the second entry in the call log ("Sdk"); empty for the first.
    explicit QMgr(std::string entry = {});
    ~QMgr();
    QMgr(const QMgr&) = delete;
    QMgr& operator=(const QMgr&) = delete;

    static QMgr& Instance();

    // The proxy of this platform: the Android proxy on Android, the do-nothing one elsewhere.
    static std::unique_ptr<IBridge> makePlatformProxy();

    // Chooses the bridge before start-up (the app's configuration: the ad
    // simulator, the call log; tests). Start-up keeps a bridge chosen so.
    void useBridge(std::unique_ptr<IBridge> bridge);
    bool hasBridge() const { return bridge_ != nullptr; }
    // The chosen bridge. Used before start-up, the platform's proxy is
    // chosen then (and that is logged once).
    IBridge& bridge();
    // Writes every bridge call and native event to the call log (--sdk-log),
    // whichever bridge is or will be chosen.
    void logCalls(std::shared_ptr<SdkCallLog> log);
    SdkCallLog* callLog() const { return callLog_.get(); }

    SdkLog& log() { return log_; }
    const SdkLog& log() const { return log_; }
    QTestMgr& testMgr() { return test_; }

    // Start-up: the main-thread queue, the bridge (the platform's unless one
    // was chosen), its OnGameInit, then the test switches. A bridge whose
    // start fails is logged; with `fallBack` the do-nothing proxy takes its
    // place (the second entry), else it stays.
    void OnGameInit(bool fallBack = false);

    // --- calls forwarded to the bridge ---
    void OnGameEnter();
    void LoadAd(int32_t position);
    bool ShowOpenAd(int32_t position, const QAdEvent* staticsMsg, SdkAction closeAction);
    bool ShowAd(int32_t position, const QAdEvent* staticsMsg, SdkAction closeAction);
    bool Load2ShowAd(int32_t position, const QAdEvent* staticsMsg, SdkAction closeAction);
    void LoadRewardAd(int32_t position);
    void Load2ShowRewardAd(int32_t position, const QAdEvent* staticsMsg, SdkAction rewardAction, SdkAction failAction);
    bool ShowRewardAd(int32_t position, const QAdEvent* staticsMsg, SdkAction rewardAction, SdkAction failAction);
    void Load2ShowBanner(int32_t position, const QAdEvent* staticsMsg);
    void SetBannerVisible(bool visible);
    bool HadCache(int32_t position);
    void AdPageShow(int32_t position, const QAdEvent* staticsMsg);
    void AdPageClick(int32_t position, const QAdEvent* staticsMsg);
    std::string GetTestConfig();
    void Jump2PrivacyCenter(const std::string& url);
    void Jump2TermsUseCenter(const std::string& url);
    void Jump2Email(const std::string& address);
    void Jump2GpMark();
    void Jump2FbPage();
    bool IsSdkReady();
    int32_t GetNotchScreen();
    int32_t GetAdTimes();
    int32_t GetFullAdTimes();
    std::string GetCrashReporterId();
    bool IsUpdateUser();
    void SetLogState(bool on);
    void PostAbRequest(const std::string& group);
    std::string GetAbContent(const std::string& group);
    int64_t GetCurrentNtpTime();
    bool HadInitNtpTime();
    void SetAbTest(bool on);
    void Track(int16_t source, const std::string& eventName, const std::string& expands);
    std::string GetAppName();
    std::string GetEmail();
    std::string GetSysLanguageCode();
    std::string GetSysCountryCode();
    std::string GetNetCountryCode();
    void SetAppCurrency(const std::string& currencyUnit, float currencyRate, int32_t decimalPoint);

    // The remote value `childKey` of the A/B group: the group's JSON text
    // from the native side, its member converted to T; the default when the
    // text is empty, lacks the member, holds an empty one or does not convert.
    template <class T>
    T GetAb(const std::string& serverName, const std::string& childKey, T defaultValue) {
        const std::string content = GetAbContent(serverName);
        if (content.empty()) {
            log_.Log("--GetAb-default：serverName:", serverName, "--value:", defaultValue);
            return defaultValue;
        }
        log_.Log("--GetAb-noDefault：serverName:", serverName, "--value:", content);
        return jsonvalue::member<T>(content, childKey).value_or(defaultValue);
    }

    // --- listener tables ---
    // The native side is asked once per group to report it; an action
    // already listed is not added again.
    void AddAbListener(const std::string& abName, const AbAction& action);
    void RemoveAbListener(const std::string& abName, const AbAction& action);
    void PostAbListener(const std::string& abName, bool isCache);
    void PostAllAbListener(bool isCache);
    // Runs at once when network time is known already; otherwise listed
    // until the native side reports it.
    void AddNtpListener(const SdkAction& action, const void* owner = nullptr);
    void RemoveNtpListener(const void* owner);
    void OnNtpCallback();
    void AddAdListener(int32_t position, const AdAction& action);
    void RemoveAdListener(int32_t position, const AdAction& action);
    void PostAdListener(int32_t position, AdType type);

    // Empties every table (tests that give the manager a new bridge).
    void forgetListeners();

    size_t abListenerCount(const std::string& abName) const;
    size_t adListenerCount(int32_t position) const;

private:
    std::unique_ptr<IBridge> logged(std::unique_ptr<IBridge> bridge) const;

    std::string entry_;
    std::unique_ptr<IBridge> bridge_;
    std::shared_ptr<SdkCallLog> callLog_;
    SdkLog log_;
    QTestMgr test_{*this};
    std::map<std::string, std::vector<AbAction>> _abCallbacks;
    struct NtpEntry {
        const void* owner;
        SdkAction action;
    };
    std::optional<std::vector<NtpEntry>> _ntpCallbacks;
    std::map<int32_t, std::vector<AdAction>> _adCallbacks;
};

}  // namespace hexpop
