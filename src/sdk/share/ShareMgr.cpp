/*
 * Stands between one IShare component and the screens' listeners. The component is created and
 * started by the first call that needs it, and the first listener hooks OnShareCallback to it.
 * Each notice is then cached by kind, the component's switch is refreshed and the notice goes to
 * the registered listeners; a screen that registers later gets the cached ones replayed. When
 * remote switches arrive, the state notice is replayed, so the `open` that listeners hear follows
 * the present rules.
 */
#include "sdk/share/ShareMgr.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "sdk/analytics/QebAb.h"
#include "sdk/bridge/SdkLog.h"
#ifdef __ANDROID__
#include "sdk/android/ShareAndroidProxy.h"
#endif

namespace hexpop {

namespace {
template <class... Parts>
void log(const Parts&... parts) {
    engine::Log::info(sdktext::join(parts...));
}
// Trims the six decimals of std::to_string for the log: 2.5 gives 2.500000, then 2.5; 3 gives
// 3.000000, then "3." and, with the point dropped, 3.
std::string number(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

ShareMgr& ShareMgr::Instance() {
    static ShareMgr* instance = new ShareMgr();  // never destroyed: its listeners' screens may outlive it
    return *instance;
}

bool ShareMgr::sharingAllowed() { return QebAb::IsFunOpen() && !QebAb::IsAuditMode(); }

// Has to come before the first CheckInit: a component put in later gets no OnGameInit, nor the
// notice hook if a listener was already added.
void ShareMgr::useShare(std::unique_ptr<IShare> share) { _share = std::move(share); }

void ShareMgr::CheckInit() {
    if (_isInit) return;
    // Set before the component starts, so a call back into the manager from OnGameInit does not
    // start it again.
    _isInit = true;
    if (!_share) {
#ifdef __ANDROID__
        _share = std::make_unique<ShareAndroidProxy>();
#else
        _share = std::make_unique<ShareDefaultProxy>();
#endif
    }
    _share->OnGameInit();
    const AbAction onValues(this, [this](bool isCache) { AbListener(isCache); });
    QebAb::AddAbListener(QebAb::kFunGroup, onValues);
    QebAb::AddAbListener(QebAb::kAuditGroup, onValues);
}

void ShareMgr::SetShareAppSwitch(bool open) {
    CheckInit();
    log("裂变--SetShareAppSwitch:", open);
    log("裂变--网赚开关:", QebAb::IsFunOpen());
    log("裂变--审核模式:", QebAb::IsAuditMode());
    _share->SetShareAppSwitch(open);
}

void ShareMgr::CheckShare() {
    CheckInit();
    _share->CheckShare();
}

void ShareMgr::EnterShare(int from) {
    CheckInit();
    _share->EnterShare(from);
}

void ShareMgr::AddListener(const ShareAction& action) {
    CheckInit();
    log("裂变--AddShareListener");
    // No list differs from an empty one: removing the last listener leaves the list in place, so
    // the component is hooked only once.
    if (!_shareCallbacks) {
        _shareCallbacks.emplace();
        _shareCallbacks->push_back(action);
        _share->AddFissionAppListener(ShareAction(this, [this](ShareType t, int rt, double rv, int at, bool o, bool c,
                                                               double b) { OnShareCallback(t, rt, rv, at, o, c, b); }));
        return;
    }
    auto& set = *_shareCallbacks;
    if (std::find(set.begin(), set.end(), action) != set.end()) return;
    set.push_back(action);
    if (_stateChageCache) replayState(action);
    if (_iconAnimCache) replayIcon(action);
    if (_rewardAnimCache && !_rewardAnimCache->hasCall) replayReward(action);
}

void ShareMgr::RemoveListener(const ShareAction& action) {
    if (!_shareCallbacks) return;
    auto& set = *_shareCallbacks;
    auto at = std::find(set.begin(), set.end(), action);
    if (at != set.end()) set.erase(at);
}

void ShareMgr::OnShareCallback(ShareType type, int rewardType, double rewardVal, int animType, bool open, bool cross,
                               double balance) {
    switch (type) {
        case ShareType::StateChage:
            // The component's own `open` is kept, not combined with sharingAllowed(): if true
            // arrives while sharing is off, listeners hear false now, and AbListener replays it as
            // true once the switches allow it.
            _stateChageCache = StateNotice{open, cross, balance};
            log("裂变--OnShareCallback_StateChage：", open, ",", cross, ",", number(balance));
            break;
        case ShareType::RewardAnim:
            _rewardAnimCache = RewardNotice{rewardType, rewardVal, false};
            log("裂变--OnShareCallback_RewardAnim：", rewardType, ",", number(rewardVal));
            break;
        case ShareType::IconAnim:
            _iconAnimCache = animType;
            log("裂变--OnShareCallback_IconAnim：", animType);
            break;
    }
    const bool allowed = sharingAllowed();
    SetShareAppSwitch(allowed);
    if (!_shareCallbacks) return;
    // The copy lets a listener add or remove listeners during its call without invalidating this
    // loop; one removed meanwhile still gets this notice.
    const std::vector<ShareAction> snapshot = *_shareCallbacks;
    for (const ShareAction& listener : snapshot)
        listener(type, rewardType, rewardVal, animType, open && allowed, cross, balance);
}

void ShareMgr::AbListener(bool) {
    if (!_stateChageCache || !_shareCallbacks || _shareCallbacks->empty()) return;
    const std::vector<ShareAction> snapshot = *_shareCallbacks;
    for (const ShareAction& listener : snapshot) replayState(listener);
}

void ShareMgr::replayState(const ShareAction& listener) {
    const StateNotice& s = *_stateChageCache;
    log("裂变--CacheCall_StateChage：", s.open, ",", s.cross, ",", number(s.balance));
    listener(ShareType::StateChage, -1, -1, -1, s.open && sharingAllowed(), s.cross, s.balance);
}

void ShareMgr::replayIcon(const ShareAction& listener) {
    log("裂变--CacheCall_IconAnim：", *_iconAnimCache);
    listener(ShareType::IconAnim, -1, -1, *_iconAnimCache, true, false, 0);
}

void ShareMgr::replayReward(const ShareAction& listener) {
    RewardNotice& r = *_rewardAnimCache;
    // Marked before the call, so one late screen gets the replay even if its listener registers
    // another. A new RewardAnim notice starts again with false.
    r.hasCall = true;
    log("裂变--CacheCall_RewardAnim：", r.rewardType, ",", number(r.rewardVal));
    listener(ShareType::RewardAnim, r.rewardType, r.rewardVal, -1, true, false, 0);
}

void ShareMgr::reset() {
    if (_isInit) {
        // Removal relies on listeners matching by owner, `this`: the registered lambda is not
        // kept, so a null function takes its place.
        const AbAction onValues(this, nullptr);
        QebAb::RemoveAbListener(QebAb::kFunGroup, onValues);
        QebAb::RemoveAbListener(QebAb::kAuditGroup, onValues);
    }
    *this = ShareMgr();
}

}  // namespace hexpop
