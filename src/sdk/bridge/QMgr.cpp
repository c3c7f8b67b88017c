/*
 * Routes each operation the game asks of the native SDK through one chosen bridge, and keeps the
 * tables that carry native events back to the game. Most forwarding methods write a gated log
 * line, then go through bridge(), which picks the platform's proxy if none is set yet.
 * Registration works the other way: the first listener for a key also asks the bridge to report
 * it, and the Post methods and OnNtpCallback later run what the tables hold. OnGameInit should
 * come before the other calls, since it sets up the queue, starts the bridge and then reads the
 * test switches.
 */
#include "sdk/bridge/QMgr.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"
#include "sdk/bridge/BridgeCallLog.h"
#include "sdk/bridge/Loom.h"
#include "sdk/bridge/QDefaultProxy.h"
#ifdef __ANDROID__
#include "sdk/android/QAndroidProxy.h"
#endif

namespace hexpop {

namespace {
// Lists the action under its key unless it is listed there already; true
// when the key had no list yet, so the native side is to be told of it.
template <class Key, class Action>
bool listOnce(std::map<Key, std::vector<Action>>& table, const Key& key, const Action& action) {
    // try_emplace leaves an existing list untouched, so fresh is true only on the first insertion
    // of the key. A list that unlist has emptied still counts as present.
    auto [at, fresh] = table.try_emplace(key);
    std::vector<Action>& list = at->second;
    if (std::find(list.begin(), list.end(), action) == list.end()) list.push_back(action);
    return fresh;
}

// Removes one matching action and keeps the key even when its list becomes empty. That remembers
// that the native side was already asked: add, remove and add again for position 8 calls the
// bridge's AddAdListener once, not twice.
template <class Key, class Action>
void unlist(std::map<Key, std::vector<Action>>& table, const Key& key, const Action& action) {
    auto at = table.find(key);
    if (at == table.end()) return;
    auto listed = std::find(at->second.begin(), at->second.end(), action);
    if (listed != at->second.end()) at->second.erase(listed);
}

// Runs the key's actions in order, on a copy of the list: an action may remove itself.
template <class Key, class Action, class... Args>
void post(const std::map<Key, std::vector<Action>>& table, const Key& key, Args... args) {
    auto at = table.find(key);
    if (at == table.end()) return;
    // The copy also fixes who is called in this round: an action added meanwhile waits for the
    // next post, and one removed by an earlier action still runs this time.
    const std::vector<Action> snapshot = at->second;
    for (const Action& action : snapshot) action(args...);
}
}  // namespace

QMgr::QMgr(std::string entry) : entry_(std::move(entry)) {}
QMgr::~QMgr() = default;

QMgr& QMgr::Instance() {
    // Never destroyed: the ad positions and screens that let go of their
    // listeners at exit may outlive any static of ours.
    static QMgr* instance = new QMgr();
    return *instance;
}

std::unique_ptr<IBridge> QMgr::makePlatformProxy() {
#ifdef __ANDROID__
    return std::make_unique<QAndroidProxy>();
#else
    return std::make_unique<QDefaultProxy>();
#endif
}

// Takes ownership and replaces any earlier bridge. Wrapping comes before bindTo, so the manager is
// bound through the outermost object. A null bridge leaves none chosen, and the next bridge() call
// then picks the platform's proxy.
void QMgr::useBridge(std::unique_ptr<IBridge> bridge) {
    bridge_ = logged(std::move(bridge));
    if (bridge_) bridge_->bindTo(*this);
}

void QMgr::logCalls(std::shared_ptr<SdkCallLog> log) {
    callLog_ = std::move(log);
    // callLog_ is set first because logged() reads it. The current bridge then passes through
    // useBridge again to be wrapped, and is bound once more.
    if (bridge_) useBridge(std::move(bridge_));
}

std::unique_ptr<IBridge> QMgr::logged(std::unique_ptr<IBridge> bridge) const {
    // The cast recognises a bridge that is wrapped already, so that a second pass does not write
    // each call twice. Without a log the bridge is returned bare.
    if (!bridge || !callLog_ || dynamic_cast<BridgeCallLog*>(bridge.get())) return bridge;
    return std::make_unique<BridgeCallLog>(std::move(bridge), callLog_, entry_);
}

IBridge& QMgr::bridge() {
    if (!bridge_) {
        engine::Log::warn("SdkMgr: the bridge was used before start-up; this platform's proxy answers");
        // This only chooses and binds the proxy and does not start it. A later OnGameInit finds
        // bridge_ set, keeps it and starts it then.
        useBridge(makePlatformProxy());
    }
    return *bridge_;
}

void QMgr::OnGameInit(bool fallBack) {
    // Native callbacks need the queue before the native side can call back.
    Loom::Current();
    if (!bridge_) useBridge(makePlatformProxy());
    try {
        bridge_->OnGameInit();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("SdkMgr: the native SDK did not start: ") + e.what());
        if (fallBack) {
            // The failed bridge is destroyed by this replacement, and the new one needs its own
            // OnGameInit. Without fallBack the failed bridge stays and goes on receiving the
            // calls.
            useBridge(std::make_unique<QDefaultProxy>());
            bridge_->OnGameInit();
        }
    }
    // Comes last because it calls back into this manager for the test configuration and passes
    // switches to the bridge, so the final bridge must be in place. It also runs after a start
    // failure that was caught above.
    test_.OnGameInit();
}

void QMgr::OnGameEnter() {
    log_.Log("--OnGameEnter");
    bridge().OnGameEnter();
}

void QMgr::LoadAd(int32_t position) {
    log_.Log("--loadFullAd");
    bridge().LoadAd(position);
}

bool QMgr::ShowOpenAd(int32_t position, const QAdEvent* staticsMsg, SdkAction closeAction) {
    // HadCache is an argument, so it is evaluated before the log gate is checked: the bridge gets
    // this query on every show call, even with the gate closed. The other show methods that log
    // hadCache do the same.
    log_.Log("--ShowOpenAd--hadCache:", HadCache(position));
    return bridge().ShowOpenAd(position, staticsMsg, std::move(closeAction));
}

bool QMgr::ShowAd(int32_t position, const QAdEvent* staticsMsg, SdkAction closeAction) {
    log_.Log("--ShowFullAd--hadCache:", HadCache(position));
    return bridge().ShowAd(position, staticsMsg, std::move(closeAction));
}

bool QMgr::Load2ShowAd(int32_t position, const QAdEvent* staticsMsg, SdkAction closeAction) {
    log_.Log("--load2ShowFullAd--hadCache:", HadCache(position));
    return bridge().Load2ShowAd(position, staticsMsg, std::move(closeAction));
}

void QMgr::LoadRewardAd(int32_t position) {
    log_.Log("--LoadRewardAd");
    bridge().LoadRewardAd(position);
}

void QMgr::Load2ShowRewardAd(int32_t position, const QAdEvent* staticsMsg, SdkAction rewardAction,
                             SdkAction failAction) {
    // staticsMsg may be null, and ToString needs an object, hence the two branches. The pointer
    // itself is passed on unchanged, null included.
    if (staticsMsg) log_.Log("--Load2ShowRewsardAd--staticsBean==", staticsMsg->ToString());
    else log_.Log("--Load2ShowRewsardAd--staticsBean==null");
    log_.Log("--Load2ShowRewsardAd--hadCache:", HadCache(position));
    bridge().Load2ShowRewardAd(position, staticsMsg, std::move(rewardAction), std::move(failAction));
}

bool QMgr::ShowRewardAd(int32_t position, const QAdEvent* staticsMsg, SdkAction rewardAction, SdkAction failAction) {
    log_.Log("--ShowRewardAd--hadCache:", HadCache(position));
    return bridge().ShowRewardAd(position, staticsMsg, std::move(rewardAction), std::move(failAction));
}

void QMgr::Load2ShowBanner(int32_t position, const QAdEvent* staticsMsg) {
    log_.Log("--Load2ShowBanner--hadCache:", HadCache(position));
    bridge().Load2ShowBanner(position, staticsMsg);
}

void QMgr::SetBannerVisible(bool visible) {
    log_.Log("--setBannerVisible,", visible);
    bridge().SetBannerVisible(visible);
}

bool QMgr::HadCache(int32_t position) { return bridge().HadCache(position); }

void QMgr::AdPageShow(int32_t position, const QAdEvent* staticsMsg) {
    log_.Log("--AdPageShow,", position);
    bridge().AdPageShow(position, staticsMsg);
}

void QMgr::AdPageClick(int32_t position, const QAdEvent* staticsMsg) {
    log_.Log("--AdPageClick,", position);
    bridge().AdPageClick(position, staticsMsg);
}

std::string QMgr::GetTestConfig() { return bridge().GetTestConfig(); }

void QMgr::Jump2PrivacyCenter(const std::string& url) {
    log_.Log("--Jump2PrivacyCenter");
    bridge().Jump2PrivacyCenter(url);
}

void QMgr::Jump2TermsUseCenter(const std::string& url) {
    log_.Log("--Jump2TermsUseCenter");
    bridge().Jump2TermsUseCenter(url);
}

void QMgr::Jump2Email(const std::string& address) {
    log_.Log("--Jump2Email");
    bridge().Jump2Email(address);
}

void QMgr::Jump2GpMark() {
    log_.Log("--Jump2GpMark");
    bridge().Jump2GpMark();
}

void QMgr::Jump2FbPage() {
    log_.Log("--Jump2FbPage");
    bridge().Jump2FbPage("");
}

bool QMgr::IsSdkReady() {
    log_.Log("--IsLoadingReady");
    return bridge().IsLoadingReady();
}

int32_t QMgr::GetNotchScreen() {
    log_.Log("--GetNotchScreen");
    return bridge().GetNotchScreen();
}

int32_t QMgr::GetAdTimes() {
    log_.Log("--GetAdTimes");
    return bridge().GetAdTimes();
}

int32_t QMgr::GetFullAdTimes() {
    log_.Log("--GetFullAdTimes");
    return bridge().GetFullAdTimes();
}

std::string QMgr::GetCrashReporterId() { return bridge().GetCrashReporterId(); }

bool QMgr::IsUpdateUser() {
    log_.Log("--IsUpdateUser");
    return bridge().IsUpdateUser();
}

void QMgr::SetLogState(bool on) { bridge().SetLogState(on); }
void QMgr::PostAbRequest(const std::string& group) { bridge().PostAbRequest(group); }
std::string QMgr::GetAbContent(const std::string& group) { return bridge().GetAbContent(group); }
int64_t QMgr::GetCurrentNtpTime() { return bridge().GetCurrentNtpTime(); }
bool QMgr::HadInitNtpTime() { return bridge().HadInitNtpTime(); }
void QMgr::SetAbTest(bool on) { bridge().SetAbTest(on); }

void QMgr::Track(int16_t source, const std::string& eventName, const std::string& expands) {
    log_.Log("--Track-eventName：", eventName, "--espands:", expands);
    bridge().Track(source, eventName, expands);
}

std::string QMgr::GetAppName() { return bridge().GetAppName(); }
std::string QMgr::GetEmail() { return bridge().GetEmail(); }
std::string QMgr::GetSysLanguageCode() { return bridge().GetSysLanguageCode(); }
std::string QMgr::GetSysCountryCode() { return bridge().GetSysCountryCode(); }
std::string QMgr::GetNetCountryCode() { return bridge().GetNetCountryCode(); }

void QMgr::SetAppCurrency(const std::string& currencyUnit, float currencyRate, int32_t decimalPoint) {
    bridge().SetAppCurrency(currencyUnit, currencyRate, decimalPoint);
}

// --- listener tables ---

void QMgr::AddAbListener(const std::string& abName, const AbAction& action) {
    log_.Log("--AddAbListener:", abName);
    // Only the action that opens a group's list is handed to the bridge. Later ones are just
    // listed and are reached through PostAbListener.
    if (listOnce(_abCallbacks, abName, action)) bridge().AddAbListener(abName, action);
}

void QMgr::RemoveAbListener(const std::string& abName, const AbAction& action) {
    log_.Log("--RemoveAbListener:", abName);
    unlist(_abCallbacks, abName, action);
}

void QMgr::PostAbListener(const std::string& abName, bool isCache) { post(_abCallbacks, abName, isCache); }

void QMgr::PostAllAbListener(bool isCache) {
    // Group names are copied first because an action may change the table while it runs. Groups
    // added during the round are not visited, and a group cleared meanwhile is skipped by post.
    std::vector<std::string> groups;
    for (const auto& [group, list] : _abCallbacks) groups.push_back(group);
    for (const std::string& group : groups) PostAbListener(group, isCache);
}

void QMgr::AddNtpListener(const SdkAction& action, const void* owner) {
    log_.Log("--AddNtpListener:");
    if (!action) return;
    // With the time already known the action runs inside this call and is never listed, so there
    // is nothing to remove afterwards.
    if (HadInitNtpTime()) {
        action();
        return;
    }
    // An empty optional means the bridge has not been asked for network time yet. The entry is
    // stored before the request, so a bridge that answers at once already finds it in
    // OnNtpCallback.
    if (!_ntpCallbacks) {
        _ntpCallbacks.emplace();
        _ntpCallbacks->push_back({owner, action});
        bridge().AddNtpListener([this] { OnNtpCallback(); });
        return;
    }
    // Duplicates are judged by owner alone: a second action from the same owner is dropped and the
    // first one kept. Entries with a null owner are added each time.
    const bool listed = owner && std::any_of(_ntpCallbacks->begin(), _ntpCallbacks->end(),
                                             [&](const NtpEntry& e) { return e.owner == owner; });
    if (!listed) _ntpCallbacks->push_back({owner, action});
}

// Removes by owner, so an action listed without one cannot be taken out here. The list stays
// engaged even when empty, which keeps the next AddNtpListener from asking the bridge again.
void QMgr::RemoveNtpListener(const void* owner) {
    log_.Log("--RemoveNtpListener:");
    if (!_ntpCallbacks || !owner) return;
    auto& list = *_ntpCallbacks;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const NtpEntry& e) { return e.owner == owner; }),
               list.end());
}

void QMgr::OnNtpCallback() {
    if (!_ntpCallbacks) return;
    // Walks a copy because an action may add or remove network time listeners, which would
    // invalidate iterators into the live vector.
    const std::vector<NtpEntry> snapshot = *_ntpCallbacks;
    for (const NtpEntry& e : snapshot) e.action();
}

void QMgr::AddAdListener(int32_t position, const AdAction& action) {
    if (listOnce(_adCallbacks, position, action)) bridge().AddAdListener(position, action);
}

void QMgr::RemoveAdListener(int32_t position, const AdAction& action) { unlist(_adCallbacks, position, action); }

void QMgr::PostAdListener(int32_t position, AdType type) { post(_adCallbacks, position, type); }

// Dropping the keys and the optional, not just their contents, makes the next registration of each
// kind ask the bridge again, as a newly given bridge requires.
void QMgr::forgetListeners() {
    _abCallbacks.clear();
    _ntpCallbacks.reset();
    _adCallbacks.clear();
}

// Zero covers both a group never listed and one whose actions were all removed.
size_t QMgr::abListenerCount(const std::string& abName) const {
    auto it = _abCallbacks.find(abName);
    return it == _abCallbacks.end() ? 0 : it->second.size();
}

size_t QMgr::adListenerCount(int32_t position) const {
    auto it = _adCallbacks.find(position);
    return it == _adCallbacks.end() ? 0 : it->second.size();
}

}  // namespace hexpop
