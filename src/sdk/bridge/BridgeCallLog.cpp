/*
 * Wraps an IBridge so that calls leave an entry in the shared SdkCallLog while arguments and
 * answers pass through unchanged. `note` writes before the inner call; `answered` takes the inner
 * call as an argument, so that call has finished before the entry is written. Whatever the inner
 * bridge logs meanwhile therefore stands after a noted call but before an answered one.
 */
#include "sdk/bridge/BridgeCallLog.h"

namespace hexpop {

// `inner` and `log` must not be null, as both are used without a check.
BridgeCallLog::BridgeCallLog(std::unique_ptr<IBridge> inner, std::shared_ptr<SdkCallLog> log, std::string entry)
    : inner_(std::move(inner)), log_(std::move(log)), entry_(std::move(entry)) {}

// Both need the manager: the wrapper as a bridge itself, and the inner one because it does the
// real work and may use the manager for its callbacks.
void BridgeCallLog::bindTo(QMgr& manager) {
    IBridge::bindTo(manager);
    inner_->bindTo(manager);
}

void BridgeCallLog::LoadAd(int32_t position) {
    note("LoadAd", position);
    inner_->LoadAd(position);
}
// The event is turned into text after the inner call, so the pointer has to stay valid until then.
// A ShowOpenAd for position 3 that answers false is logged with the arguments [3, statistics text]
// and the answer false. The close action leaves no trace in the entry.
bool BridgeCallLog::ShowOpenAd(int32_t position, const QAdEvent* event, SdkAction closeAction) {
    return answered("ShowOpenAd", inner_->ShowOpenAd(position, event, std::move(closeAction)), position, event);
}
bool BridgeCallLog::ShowAd(int32_t position, const QAdEvent* event, SdkAction closeAction) {
    return answered("ShowAd", inner_->ShowAd(position, event, std::move(closeAction)), position, event);
}
bool BridgeCallLog::Load2ShowAd(int32_t position, const QAdEvent* event, SdkAction closeAction) {
    return answered("Load2ShowAd", inner_->Load2ShowAd(position, event, std::move(closeAction)), position, event);
}
void BridgeCallLog::LoadRewardAd(int32_t position) {
    note("LoadRewardAd", position);
    inner_->LoadRewardAd(position);
}
void BridgeCallLog::Load2ShowRewardAd(int32_t position, const QAdEvent* event, SdkAction rewardAction,
                                      SdkAction failAction) {
    note("Load2ShowRewardAd", position, event);
    inner_->Load2ShowRewardAd(position, event, std::move(rewardAction), std::move(failAction));
}
// Answers, yet is noted beforehand: a reward paid during the call then comes after its entry. The
// price is that the returned bool is not logged.
bool BridgeCallLog::ShowRewardAd(int32_t position, const QAdEvent* event, SdkAction rewardAction,
                                 SdkAction failAction) {
    note("ShowRewardAd", position, event);
    return inner_->ShowRewardAd(position, event, std::move(rewardAction), std::move(failAction));
}
void BridgeCallLog::Load2ShowBanner(int32_t position, const QAdEvent* event) {
    note("Load2ShowBanner", position, event);
    inner_->Load2ShowBanner(position, event);
}
// The bool overload of `arg` keeps this a JSON true or false rather than 1 or 0.
void BridgeCallLog::SetBannerVisible(bool visible) {
    note("SetBannerVisible", visible);
    inner_->SetBannerVisible(visible);
}
// Covers calls made through the wrapper only; when QAndroidProxy::show asks its own HadCache, no
// entry appears.
bool BridgeCallLog::HadCache(int32_t position) { return answered("HadCache", inner_->HadCache(position), position); }
void BridgeCallLog::AdPageShow(int32_t position, const QAdEvent* event) {
    note("AdPageShow", position, event);
    inner_->AdPageShow(position, event);
}
void BridgeCallLog::AdPageClick(int32_t position, const QAdEvent* event) {
    note("AdPageClick", position, event);
    inner_->AdPageClick(position, event);
}
void BridgeCallLog::AddAdListener(int32_t position, const AdAction& action) {
    note("AddAdListener", position);
    inner_->AddAdListener(position, action);
}
// Noted first, so the entry exists even when the inner start throws, as QAndroidProxy's can; the
// exception passes on to the caller.
void BridgeCallLog::OnGameInit() {
    note("OnGameInit");
    inner_->OnGameInit();
}
// Without arguments the entry gets an empty JSON array.
std::string BridgeCallLog::GetTestConfig() { return answered("GetTestConfig", inner_->GetTestConfig()); }
void BridgeCallLog::OnGameEnter() {
    note("OnGameEnter");
    inner_->OnGameEnter();
}
void BridgeCallLog::Jump2PrivacyCenter(const std::string& url) {
    note("Jump2PrivacyCenter", url);
    inner_->Jump2PrivacyCenter(url);
}
void BridgeCallLog::Jump2TermsUseCenter(const std::string& url) {
    note("Jump2TermsUseCenter", url);
    inner_->Jump2TermsUseCenter(url);
}
void BridgeCallLog::Jump2Email(const std::string& address) {
    note("Jump2Email", address);
    inner_->Jump2Email(address);
}
void BridgeCallLog::Jump2GpMark() {
    note("Jump2GpMark");
    inner_->Jump2GpMark();
}
void BridgeCallLog::Jump2FbPage(const std::string& url) {
    note("Jump2FbPage", url);
    inner_->Jump2FbPage(url);
}
bool BridgeCallLog::IsLoadingReady() { return answered("IsLoadingReady", inner_->IsLoadingReady()); }
int32_t BridgeCallLog::GetNotchScreen() { return answered("GetNotchScreen", inner_->GetNotchScreen()); }
int32_t BridgeCallLog::GetAdTimes() { return answered("GetAdTimes", inner_->GetAdTimes()); }
int32_t BridgeCallLog::GetFullAdTimes() { return answered("GetFullAdTimes", inner_->GetFullAdTimes()); }
std::string BridgeCallLog::GetCrashReporterId() {
    note("GetCrashReporterId");  // the id itself stays out of the log
    return inner_->GetCrashReporterId();
}
bool BridgeCallLog::IsUpdateUser() { return answered("IsUpdateUser", inner_->IsUpdateUser()); }
void BridgeCallLog::SetLogState(bool on) {
    note("SetLogState", on);
    inner_->SetLogState(on);
}
void BridgeCallLog::PostAbRequest(const std::string& group) {
    note("PostAbRequest", group);
    inner_->PostAbRequest(group);
}
// The answer comes before the group in the argument list because `answered` takes the result first
// and the call's own arguments after it.
std::string BridgeCallLog::GetAbContent(const std::string& group) {
    return answered("GetAbContent", inner_->GetAbContent(group), group);
}
int64_t BridgeCallLog::GetCurrentNtpTime() { return answered("GetCurrentNtpTime", inner_->GetCurrentNtpTime()); }
bool BridgeCallLog::HadInitNtpTime() { return answered("HadInitNtpTime", inner_->HadInitNtpTime()); }
void BridgeCallLog::AddAbListener(const std::string& group, const AbAction& action) {
    note("AddAbListener", group);
    inner_->AddAbListener(group, action);
}
// The action is moved on and the entry has no arguments, so the log shows only that a listener was
// added.
void BridgeCallLog::AddNtpListener(SdkAction action) {
    note("AddNtpListener");
    inner_->AddNtpListener(std::move(action));
}
void BridgeCallLog::SetAbTest(bool on) {
    note("SetAbTest", on);
    inner_->SetAbTest(on);
}
// `expands` is logged as one string, even if its text has a structure of its own.
void BridgeCallLog::Track(int32_t source, const std::string& eventName, const std::string& expands) {
    note("Track", source, eventName, expands);
    inner_->Track(source, eventName, expands);
}
std::string BridgeCallLog::GetAppName() { return answered("GetAppName", inner_->GetAppName()); }
std::string BridgeCallLog::GetEmail() { return answered("GetEmail", inner_->GetEmail()); }
std::string BridgeCallLog::GetSysLanguageCode() { return answered("GetSysLanguageCode", inner_->GetSysLanguageCode()); }
std::string BridgeCallLog::GetSysCountryCode() { return answered("GetSysCountryCode", inner_->GetSysCountryCode()); }
std::string BridgeCallLog::GetNetCountryCode() { return answered("GetNetCountryCode", inner_->GetNetCountryCode()); }
// JSON numbers with a fraction are held as double, so a rate of 0.1f enters the log value as about
// 0.100000001; the inner bridge still gets the float itself.
void BridgeCallLog::SetAppCurrency(const std::string& currencyUnit, float currencyRate, int32_t decimalPoint) {
    note("SetAppCurrency", currencyUnit, currencyRate, decimalPoint);
    inner_->SetAppCurrency(currencyUnit, currencyRate, decimalPoint);
}

}  // namespace hexpop
