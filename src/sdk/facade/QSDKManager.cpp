/*
 * Gives the game one static entry to the SDK and forwards calls to the ad, analytics and bridge
 * classes. OnGameInit comes first, then OnGameEnter, which builds the positions that ad requests
 * need. A static Record keeps ad requests, 513 events, the currency and the failure notice, so
 * they outlast a scene change. The configuration's serverIdKey is the group for the A/B calls
 * here, apart from the rate and fun switches.
 */
#include "sdk/facade/QSDKManager.h"

#include "platform/core/Log.h"
#include "sdk/analytics/QTrack.h"
#include "sdk/analytics/QebAb.h"
#include "sdk/analytics/QebTrack.h"
#include "sdk/bridge/LocalAbContent.h"
#include "sdk/bridge/QMgr.h"
#include "sdk/bridge/QDefaultProxy.h"
#include "sdk/bridge/Qeb.h"
#include "sdk/bridge/Sdk.h"
#include "sdk/facade/CrashReporter.h"
#include "sdk/facade/QAds.h"

namespace hexpop {
namespace {
// The two lists grow with each call until clearSentEvents or clearAdCalls empties them.
struct Record {
    std::vector<QSDKManager::Event> events;
    std::vector<std::string> adCalls;
    QSDKManager::AppCurrency appCurrency;
    QSDKManager::AdAction rewardFailureNotice;
};
Record& record() {
    static Record r;
    return r;
}
// Stores one string per request, such as "OnUIShow:getBox". It is noted before forwarding, so a
// request without a position is listed too.
void noteAdCall(const char* what, const char* name) {
    record().adCalls.push_back(std::string(what) + ":" + name);
}
}  // namespace

void QSDKManager::OnGameInit() {
    // First, so that on mobile an uncaught exception in the steps below is already reported.
    if (kMobilePlatform) CrashReporter::start(CrashReporter::configuredAppId());
    QAds::reset();  // a new scene builds its positions when the player enters the game
    Qeb::OnGameInit();
    // Must follow the reset, which would otherwise drop the app-open position made here.
    QAds::InitOpenAds();
}

void QSDKManager::OnGameEnter() {
    QAds::Init();
    Qeb::OnGameEnter();
    // Uses the position InitOpenAds prepared, if there is one; Init does not touch it. The first
    // entry ever only stores the key that allows later shows.
    QAds::ShowOpenAd(nullptr);
}

bool QSDKManager::IsSdkReady() { return Qeb::IsSdkReady(); }

int QSDKManager::GetAB(const std::string& key, int defaultValue) {
    // Asks under the group that setRemoteValue and loadRemoteValues write to.
    return QebAb::GetFunAb<int>(QAds::ServerIdName(), key, defaultValue);
}

bool QSDKManager::IsRateOpen() { return QebAb::IsRateOpen(); }
bool QSDKManager::IsFunOpen() { return QebAb::IsFunOpen(); }
bool QSDKManager::IsUpdateUser() { return Qeb::IsUpdateUser(); }

void QSDKManager::AddAbListener(const AbAction& action) { QebAb::AddAbListener(QAds::ServerIdName(), action); }
// The group is looked up at the time of the call. Adding and removing must see the same
// serverIdKey, or the removal addresses another group.
void QSDKManager::RemoveAbListener(const AbAction& action) { QebAb::RemoveAbListener(QAds::ServerIdName(), action); }

// Logged but not added to the recorded events; only Track513Commit records.
void QSDKManager::Track512Commit(const std::string& name, const std::string& value1, const std::string& value2) {
    engine::Log::info("SDK>>>>发送512埋点事件:" + name + "  ***参数1:[" + value1 + "]  ***参数2:[" + value2 + "]");
    QebTrack::Track512Commit(name, value1, value2);
}

void QSDKManager::Track513Commit(const std::string& name, std::optional<std::string> value1,
                                 std::optional<std::string> value2, const std::map<std::string, std::string>* param) {
    // The record holds the name and the two values, not the extra parameters.
    record().events.push_back({name, value1, value2});
    QTrack track(QebTrack::kSource513, name);
    // An absent value leaves its key out, while an empty string is still put. A null param adds
    // nothing.
    if (value1) track.Put(QTrack::EbKey1, *value1);
    if (value2) track.Put(QTrack::EbKey2, *value2);
    if (param)
        for (const auto& [key, value] : *param) track.Put(key, value);
    track.Commit();
}

void QSDKManager::Jump2Email(const std::string& email) { Qeb::Jump2Email(email); }
void QSDKManager::Jump2PrivacyCenter(const std::string& url) { Qeb::Jump2PrivacyCenter(url); }
void QSDKManager::Jump2TermsUse(const std::string& url) { Qeb::Jump2TermsUse(url); }
void QSDKManager::Jump2GpMark() { Qeb::Jump2GpMark(); }
void QSDKManager::Jump2FbPage() { QMgr::Instance().Jump2FbPage(); }

std::string QSDKManager::GetNetCountryCode() { return Qeb::GetNetCountryCode(); }
bool QSDKManager::HadInitNtpTime() { return Qeb::HadInitNtpTime(); }
long long QSDKManager::GetCurrentNtpTime() { return Qeb::GetCurrentNtpTime(); }

void QSDKManager::SetAppCurrency(const std::string& currencyUnit, float currencyRate, int decimalPoint) {
    // Recorded first, so appCurrency() has the values whatever the bridge does with them.
    record().appCurrency = {currencyUnit, currencyRate, decimalPoint, true};
    // The loading screen's currency is the second entry's first call: it starts then.
    if (!sdk::Sdk::manager().hasBridge()) sdk::Sdk::OnGameInit();
    sdk::Sdk::SetAppCurrency(currencyUnit, currencyRate, decimalPoint);
}

void QSDKManager::OnUIShow(FullAdsType type, const QAdEvent* event) {
    noteAdCall("OnUIShow", toString(type));
    QAds::OnUIShow(type, event);
}

void QSDKManager::OnUIShow(RewardAdsType type, const QAdEvent* event) {
    noteAdCall("OnUIShow", toString(type));
    QAds::OnUIShow(type, event);
}

void QSDKManager::OnAdClick(FullAdsType type, AdAction rewardAction, AdAction failAction, const QAdEvent* event) {
    noteAdCall("OnAdClick", toString(type));
    // failAction is passed on for symmetry of the call; the interstitial overload of QAds does not
    // use it.
    QAds::OnAdClick(type, std::move(rewardAction), std::move(failAction), event);
}

void QSDKManager::OnAdClick(RewardAdsType type, AdAction rewardAction, AdAction failAction, const QAdEvent* event) {
    noteAdCall("OnAdClick", toString(type));
    // A video that cannot be shown is not a button that does nothing: the player is told.
    AdAction failed = [fail = std::move(failAction)] {
        if (fail) fail();
        // Looked up when the failure happens, not captured at the click, so the notice set last is
        // the one that runs, after the caller's own action. A placement without a position pays at
        // once and never gets here.
        if (const AdAction& notice = record().rewardFailureNotice) notice();
    };
    QAds::OnAdClick(type, std::move(rewardAction), std::move(failed), event);
}

void QSDKManager::SetRewardFailureNotice(AdAction notice) { record().rewardFailureNotice = std::move(notice); }

void QSDKManager::setRemoteValue(const std::string& key, int value) {
    LocalAbContent::Instance().setValue(QAds::ServerIdName(), key, value);
}

void QSDKManager::setFunOpen(bool open) {
    // Closed is stored as 2, not 0, and under a group of its own instead of serverIdKey.
    LocalAbContent::Instance().setValue(QebAb::kFunGroup, QebAb::kFunKey, open ? 1 : 2);
}

bool QSDKManager::loadRemoteValues(const std::string& path) {
    return LocalAbContent::Instance().loadFile(path, QAds::ServerIdName());
}

void QSDKManager::clearRemoteValues() {
    LocalAbContent::Instance().clear();
    LocalAbContent::Instance().silence();
}

void QSDKManager::setNetCountryCode(const std::string& code) { QDefaultProxy::setNetCountryCode(code); }
const QSDKManager::AppCurrency& QSDKManager::appCurrency() { return record().appCurrency; }
// Returns the live list: later events show up in it, and clearSentEvents empties it for whoever
// holds the reference.
const std::vector<QSDKManager::Event>& QSDKManager::sentEvents() { return record().events; }
void QSDKManager::clearSentEvents() { record().events.clear(); }
const std::vector<std::string>& QSDKManager::adCalls() { return record().adCalls; }
void QSDKManager::clearAdCalls() { record().adCalls.clear(); }

}  // namespace hexpop
