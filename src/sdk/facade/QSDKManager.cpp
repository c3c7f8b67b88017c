#include "sdk/facade/QSDKManager.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/JsonReader.h"

namespace hexpop {
namespace {
// Until the native bridge is in, every call gets the do-nothing answer:
// remote values give their defaults, switches are off, interstitials run
// their continuation and rewarded videos pay at once.
struct State {
    std::map<std::string, int> remote;
    bool funOpen = false;
    std::vector<QSDKManager::Event> events;
    std::vector<std::string> adCalls;
    std::string netCountry = "US";
    QSDKManager::AppCurrency appCurrency;
};
State& state() {
    static State s;
    return s;
}
void noteAdCall(const char* what, const char* name) {
    state().adCalls.push_back(std::string(what) + ":" + name);
}
}  // namespace

const char* toString(FullAdsType type) {
    static const char* const names[kFullAdsTypeCount] = {"getDollar", "getAmazon", "getBox",
                                                         "PausRest",  "PausHome",  "LoseHome",
                                                         "LoseAgain", "BoxRewards", "DollarFull"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < kFullAdsTypeCount ? names[i] : "";
}
const char* toString(RewardAdsType type) {
    static const char* const names[kRewardAdsTypeCount] = {"flushTime", "ShopFree",  "AddMove",
                                                           "AddBoom",   "AddCaiqiu", "AddLigth",
                                                           "AddLaser",  "OpenBox",   "DoubleDollar"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < kRewardAdsTypeCount ? names[i] : "";
}

void QSDKManager::OnGameInit() { engine::Log::debug("SDK>>>>OnGameInit"); }
void QSDKManager::OnGameEnter() { engine::Log::debug("SDK>>>>OnGameEnter"); }
bool QSDKManager::IsSdkReady() { return false; }

int QSDKManager::GetAB(const std::string& key, int defaultValue) {
    auto it = state().remote.find(key);
    return it == state().remote.end() ? defaultValue : it->second;
}

bool QSDKManager::IsRateOpen() { return GetAB("fun_rate_switch", 2) == 1; }
bool QSDKManager::IsFunOpen() { return state().funOpen; }
bool QSDKManager::IsUpdateUser() { return false; }

void QSDKManager::Track512Commit(const std::string& name, const std::string& value1, const std::string& value2) {
    engine::Log::info("SDK>>>>发送512埋点事件:" + name + "  ***参数1:[" + value1 + "]  ***参数2:[" + value2 + "]");
}

void QSDKManager::Track513Commit(const std::string& name, std::optional<std::string> value1,
                                 std::optional<std::string> value2, const std::map<std::string, std::string>*) {
    engine::Log::debug("SDK>>>>event " + name + (value1 ? " " + *value1 : "") + (value2 ? " " + *value2 : ""));
    state().events.push_back({name, std::move(value1), std::move(value2)});
}

void QSDKManager::Jump2Email(const std::string& email) { engine::Log::info("SDK>>>>mail to " + email); }
void QSDKManager::Jump2PrivacyCenter(const std::string&) { engine::Log::info("SDK>>>>privacy page"); }
void QSDKManager::Jump2TermsUse(const std::string&) { engine::Log::info("SDK>>>>terms page"); }
void QSDKManager::Jump2GpMark() { engine::Log::info("SDK>>>>store rating page"); }
void QSDKManager::Jump2FbPage() { engine::Log::info("SDK>>>>social page"); }

std::string QSDKManager::GetNetCountryCode() { return state().netCountry; }
bool QSDKManager::HadInitNtpTime() { return true; }
long long QSDKManager::GetCurrentNtpTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
void QSDKManager::SetAppCurrency(const std::string& currencyUnit, float currencyRate, int decimalPoint) {
    state().appCurrency = {currencyUnit, currencyRate, decimalPoint, true};
    engine::Log::debug("SDK>>>>SetAppCurrency " + currencyUnit + " " + std::to_string(currencyRate) + " " +
                       std::to_string(decimalPoint));
}

void QSDKManager::OnUIShow(FullAdsType type, const QAdEvent*) { noteAdCall("OnUIShow", toString(type)); }
void QSDKManager::OnUIShow(RewardAdsType type, const QAdEvent*) { noteAdCall("OnUIShow", toString(type)); }

void QSDKManager::OnAdClick(FullAdsType type, AdAction rewardAction, AdAction, const QAdEvent*) {
    noteAdCall("OnAdClick", toString(type));
    if (rewardAction) rewardAction();
    engine::Log::info(std::string("SDK>>>>播放全屏广告:") + toString(type));
}

void QSDKManager::OnAdClick(RewardAdsType type, AdAction rewardAction, AdAction, const QAdEvent*) {
    noteAdCall("OnAdClick", toString(type));
    if (rewardAction) rewardAction();
    engine::Log::info(std::string("SDK>>>>播放激励广告:") + toString(type));
}

void QSDKManager::setRemoteValue(const std::string& key, int value) { state().remote[key] = value; }
void QSDKManager::setFunOpen(bool open) { state().funOpen = open; }

bool QSDKManager::loadRemoteValues(const std::string& path) {
    engine::JsonRead read = engine::readJsonFile(path);
    if (read.file == engine::FileReadStatus::Missing) return false;
    if (!read.ok()) {
        engine::Log::error("remote values ignored: " + read.error);
        return false;
    }
    const nlohmann::json& doc = read.value;
    if (!doc.is_object()) {
        engine::Log::error("remote values " + path + " ignored: not a JSON object of numbers");
        return false;
    }
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_number_integer()) {
            engine::Log::warn("remote value " + key + " in " + path + " ignored: not a whole number");
            continue;
        }
        setRemoteValue(key, value.get<int>());
    }
    setFunOpen(GetAB("lucky_gold_switch", 2) == 1);
    engine::Log::info("remote values read from " + path);
    return true;
}
void QSDKManager::clearRemoteValues() {
    state().remote.clear();
    state().funOpen = false;
}
void QSDKManager::setNetCountryCode(const std::string& code) { state().netCountry = code; }
const QSDKManager::AppCurrency& QSDKManager::appCurrency() { return state().appCurrency; }
const std::vector<QSDKManager::Event>& QSDKManager::sentEvents() { return state().events; }
void QSDKManager::clearSentEvents() { state().events.clear(); }
const std::vector<std::string>& QSDKManager::adCalls() { return state().adCalls; }
void QSDKManager::clearAdCalls() { state().adCalls.clear(); }

}  // namespace hexpop
