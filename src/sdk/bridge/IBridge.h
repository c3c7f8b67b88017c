#pragma once
// What the game asks of the native SDK: ads, statistics, remote values,
// network time, device and app facts and outward links. One implementation is
// chosen at start-up: the Android proxy (the native Java object), the
// do-nothing proxy (every other platform) or the desktop ad simulator.
//
// Show calls take the action to run on close (interstitials, app-open) or on
// reward, and the rewarded ones an action for a failure. Every ad call that
// carries statistics takes the record (nullptr: none, sent as the empty text).
#include <cstdint>
#include <string>

#include "sdk/analytics/QAdEvent.h"
#include "sdk/bridge/BridgeTypes.h"

namespace hexpop {

class QMgr;

class IBridge {
public:
    virtual ~IBridge() = default;

    // The manager this bridge answers to: native callbacks are handed to it
    // (on the main thread, through Loom). Set once, when the manager takes it.
    virtual void bindTo(QMgr& manager) { manager_ = &manager; }
    QMgr* manager() const { return manager_; }

    virtual void LoadAd(int32_t position) = 0;
    virtual bool ShowOpenAd(int32_t position, const QAdEvent* event, SdkAction closeAction) = 0;
    virtual bool ShowAd(int32_t position, const QAdEvent* event, SdkAction closeAction) = 0;
    virtual bool Load2ShowAd(int32_t position, const QAdEvent* event, SdkAction closeAction) = 0;
    virtual void LoadRewardAd(int32_t position) = 0;
    virtual void Load2ShowRewardAd(int32_t position, const QAdEvent* event, SdkAction rewardAction,
                                   SdkAction failAction) = 0;
    virtual bool ShowRewardAd(int32_t position, const QAdEvent* event, SdkAction rewardAction,
                              SdkAction failAction) = 0;
    virtual void Load2ShowBanner(int32_t position, const QAdEvent* event) = 0;
    virtual void SetBannerVisible(bool visible) = 0;
    virtual bool HadCache(int32_t position) = 0;
    virtual void AdPageShow(int32_t position, const QAdEvent* event) = 0;
    virtual void AdPageClick(int32_t position, const QAdEvent* event) = 0;
    // The position's events are to be reported (the action itself stays with the manager).
    virtual void AddAdListener(int32_t position, const AdAction& action) = 0;
    virtual void OnGameInit() = 0;
    virtual std::string GetTestConfig() = 0;
    virtual void OnGameEnter() = 0;
    virtual void Jump2PrivacyCenter(const std::string& url) = 0;
    virtual void Jump2TermsUseCenter(const std::string& url) = 0;
    virtual void Jump2Email(const std::string& address) = 0;
    virtual void Jump2GpMark() = 0;
    virtual void Jump2FbPage(const std::string& url) = 0;
    virtual bool IsLoadingReady() = 0;
    virtual int32_t GetNotchScreen() = 0;
    virtual int32_t GetAdTimes() = 0;
    virtual int32_t GetFullAdTimes() = 0;
    virtual std::string GetCrashReporterId() = 0;
    virtual bool IsUpdateUser() = 0;
    virtual void SetLogState(bool on) = 0;
    virtual void PostAbRequest(const std::string& group) = 0;
    // The group's remote values as a JSON object text; empty when there are none.
    virtual std::string GetAbContent(const std::string& group) = 0;
    virtual int64_t GetCurrentNtpTime() = 0;
    virtual bool HadInitNtpTime() = 0;
    // The group's values are to be reported (the action itself stays with the manager).
    virtual void AddAbListener(const std::string& group, const AbAction& action) = 0;
    virtual void AddNtpListener(SdkAction action) = 0;
    virtual void SetAbTest(bool on) = 0;
    virtual void Track(int32_t source, const std::string& eventName, const std::string& expands) = 0;
    virtual std::string GetAppName() = 0;
    virtual std::string GetEmail() = 0;
    virtual std::string GetSysLanguageCode() = 0;
    virtual std::string GetSysCountryCode() = 0;
    virtual std::string GetNetCountryCode() = 0;

    // Only the second entry (Sdk) sends it: the app's currency symbol,
    // exchange rate and decimal count.
    virtual void SetAppCurrency(const std::string& currencyUnit, float currencyRate, int32_t decimalPoint) {}

protected:
    QMgr* manager_ = nullptr;
};

}  // namespace hexpop
