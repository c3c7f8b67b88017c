#pragma once
// A bridge that writes every call to the call log (sdk-calls.jsonl) and then
// hands it to the bridge it wraps. Calls that answer are written with their
// answer once they return; the others as they are made, so that what a call
// sets off (a reward paid at once, an event it sends) comes after it.
// The crash reporter's id is never written.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/bridge/IBridge.h"
#include "sdk/bridge/SdkCallLog.h"

namespace hexpop {

class BridgeCallLog : public IBridge {
public:
    // `entry` names the second entry's calls ("Sdk"); empty for the first.
    BridgeCallLog(std::unique_ptr<IBridge> inner, std::shared_ptr<SdkCallLog> log, std::string entry = {});

    void bindTo(QMgr& manager) override;
    IBridge& inner() { return *inner_; }

    void LoadAd(int32_t position) override;
    bool ShowOpenAd(int32_t position, const QAdEvent* event, SdkAction closeAction) override;
    bool ShowAd(int32_t position, const QAdEvent* event, SdkAction closeAction) override;
    bool Load2ShowAd(int32_t position, const QAdEvent* event, SdkAction closeAction) override;
    void LoadRewardAd(int32_t position) override;
    void Load2ShowRewardAd(int32_t position, const QAdEvent* event, SdkAction rewardAction,
                           SdkAction failAction) override;
    bool ShowRewardAd(int32_t position, const QAdEvent* event, SdkAction rewardAction, SdkAction failAction) override;
    void Load2ShowBanner(int32_t position, const QAdEvent* event) override;
    void SetBannerVisible(bool visible) override;
    bool HadCache(int32_t position) override;
    void AdPageShow(int32_t position, const QAdEvent* event) override;
    void AdPageClick(int32_t position, const QAdEvent* event) override;
    void AddAdListener(int32_t position, const AdAction& action) override;
    void OnGameInit() override;
    std::string GetTestConfig() override;
    void OnGameEnter() override;
    void Jump2PrivacyCenter(const std::string& url) override;
    void Jump2TermsUseCenter(const std::string& url) override;
    void Jump2Email(const std::string& address) override;
    void Jump2GpMark() override;
    void Jump2FbPage(const std::string& url) override;
    bool IsLoadingReady() override;
    int32_t GetNotchScreen() override;
    int32_t GetAdTimes() override;
    int32_t GetFullAdTimes() override;
    std::string GetCrashReporterId() override;
    bool IsUpdateUser() override;
    void SetLogState(bool on) override;
    void PostAbRequest(const std::string& group) override;
    std::string GetAbContent(const std::string& group) override;
    int64_t GetCurrentNtpTime() override;
    bool HadInitNtpTime() override;
    void AddAbListener(const std::string& group, const AbAction& action) override;
    void AddNtpListener(SdkAction action) override;
    void SetAbTest(bool on) override;
    void Track(int32_t source, const std::string& eventName, const std::string& expands) override;
    std::string GetAppName() override;
    std::string GetEmail() override;
    std::string GetSysLanguageCode() override;
    std::string GetSysCountryCode() override;
    std::string GetNetCountryCode() override;
    void SetAppCurrency(const std::string& currencyUnit, float currencyRate, int32_t decimalPoint) override;

private:
    static nlohmann::json arg(int32_t v) { return v; }
    static nlohmann::json arg(int64_t v) { return v; }
    static nlohmann::json arg(bool v) { return v; }
    static nlohmann::json arg(float v) { return v; }
    static nlohmann::json arg(const std::string& v) { return v; }
    static nlohmann::json arg(const QAdEvent* v) { return statisticsText(v); }

    template <class... A>
    void note(const char* name, const A&... args) {
        log_->call(entry_, name, nlohmann::json::array({arg(args)...}));
    }
    template <class R, class... A>
    R answered(const char* name, R result, const A&... args) {
        log_->call(entry_, name, nlohmann::json::array({arg(args)...}), nlohmann::json(result));
        return result;
    }

    std::unique_ptr<IBridge> inner_;
    std::shared_ptr<SdkCallLog> log_;
    std::string entry_;
};

}  // namespace hexpop
