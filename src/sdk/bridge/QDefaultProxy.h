/*
 * Supplies a complete bridge that needs no native side: requests for an effect mostly do nothing,
 * and questions get fixed or locally kept answers. Show requests run their action directly and
 * some of them raise one of two counters, which the ad-count getters read back. The counters
 * belong to one proxy object, while the network country is shared by the whole process.
 */
#pragma once
// The bridge on every platform without the native SDK. It answers at once
// and locally: every remote switch is on, no interstitial is ever reported as
// shown (its close action still runs), every rewarded request pays at once,
// network time is the local clock.
#include "sdk/bridge/IBridge.h"

namespace hexpop {

// Stores no callbacks: an action passed in is run during the call or dropped, so nothing arrives
// later and no callback object is needed.
class QDefaultProxy : public IBridge {
public:
    // What every A/B group holds here.
    static constexpr const char* kAbContent = R"({"fun_rate_switch":1,"lucky_gold_switch":1,"audit_mode_switch":0})";
    // Returned as it stands by GetTestConfig.
    static constexpr const char* kTestConfig = R"({"log":true,"testmode":true,"adtest":true})";
    static constexpr const char* kAppName = "Hexpop";

    void LoadAd(int32_t) override {}
    bool ShowOpenAd(int32_t position, const QAdEvent* event, SdkAction closeAction) override;
    bool ShowAd(int32_t position, const QAdEvent* event, SdkAction closeAction) override;
    bool Load2ShowAd(int32_t position, const QAdEvent* event, SdkAction closeAction) override;
    void LoadRewardAd(int32_t) override {}
    void Load2ShowRewardAd(int32_t position, const QAdEvent* event, SdkAction rewardAction,
                           SdkAction failAction) override;
    bool ShowRewardAd(int32_t position, const QAdEvent* event, SdkAction rewardAction, SdkAction failAction) override;
    void Load2ShowBanner(int32_t, const QAdEvent*) override {}
    void SetBannerVisible(bool) override {}
    // Matches the show calls, which need no earlier load: a caller that asks first is told an ad
    // is ready for any position.
    bool HadCache(int32_t) override { return true; }
    void AdPageShow(int32_t, const QAdEvent*) override {}
    void AdPageClick(int32_t, const QAdEvent*) override {}
    // The listener is not kept, because this class reports no ad events; code that waits for
    // AdShow or AdClose through a listener gets nothing from here.
    void AddAdListener(int32_t, const AdAction&) override {}
    void OnGameInit() override {}
    std::string GetTestConfig() override { return kTestConfig; }
    void OnGameEnter() override {}
    void Jump2PrivacyCenter(const std::string&) override {}
    void Jump2TermsUseCenter(const std::string&) override {}
    void Jump2Email(const std::string&) override {}
    void Jump2GpMark() override {}
    void Jump2FbPage(const std::string&) override {}
    // True from the first call, so a caller that waits for loading is not held up.
    bool IsLoadingReady() override { return true; }
    int32_t GetNotchScreen() override { return 0; }
    // Counts both rewarded calls, with or without an action: one Load2ShowRewardAd and one
    // ShowRewardAd give 2.
    int32_t GetAdTimes() override { return rewardAdTimes; }
    // Raised by Load2ShowAd only.
    int32_t GetFullAdTimes() override { return fullAdTimes; }
    std::string GetCrashReporterId() override { return {}; }
    bool IsUpdateUser() override { return false; }
    void SetLogState(bool) override {}
    void PostAbRequest(const std::string&) override {}
    std::string GetAbContent(const std::string& group) override;
    int64_t GetCurrentNtpTime() override;
    // The local clock can be read at once, which is also why AddNtpListener runs its action
    // immediately.
    bool HadInitNtpTime() override { return true; }
    // No arrival is ever reported; GetAbContent can be asked at any time instead.
    void AddAbListener(const std::string&, const AbAction&) override {}
    void AddNtpListener(SdkAction action) override;
    void SetAbTest(bool) override {}
    void Track(int32_t, const std::string&, const std::string&) override {}
    std::string GetAppName() override { return kAppName; }
    std::string GetEmail() override { return {}; }
    std::string GetSysLanguageCode() override { return "en"; }
    std::string GetSysCountryCode() override { return "US"; }
    std::string GetNetCountryCode() override { return netCountryCode(); }
    void SetAppCurrency(const std::string&, float, int32_t) override {}

    // The mobile network's country the desktop reports ("US"; tests set others).
    static void setNetCountryCode(const std::string& code) { netCountryCode() = code; }

protected:
    // The getter and the setter share this one string through the reference. It is made on first
    // use, so it does not depend on the start-up order of other statics, and a value set by one
    // test stays until it is set again.
    static std::string& netCountryCode() {
        static std::string code = "US";
        return code;
    }

    // Both start at 0 with each new proxy and are not stored anywhere; they are protected, so a
    // subclass can count its own shows.
    int32_t fullAdTimes = 0;
    int32_t rewardAdTimes = 0;
};

}  // namespace hexpop
