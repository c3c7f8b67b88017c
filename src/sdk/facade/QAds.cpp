/*
 * Builds ad positions from the placement configuration and routes requests to them by placement
 * name. InitOpenAds prepares the app-open position, Init the banner, interstitial and rewarded
 * ones; all live in one static State until reset or a rebuild. Position i of a list is built from
 * configuration entry i, so a request looks up names in the configuration and uses the indexes
 * found on the positions. After the configuration is reloaded Init must run again, or an index may
 * pair a name with another entry's position.
 */
#include "sdk/facade/QAds.h"

#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/ad/QAdFilterCount.h"
#include "sdk/ad/QAdFilterFirstNoShow.h"
#include "sdk/ad/QAdFilterTime.h"
#include "sdk/facade/QAdsData.h"

namespace hexpop {

namespace {
struct State {
    // Copied from the configuration by InitOpenAds and Init; filtersOf reads it, so it must be set
    // before any filter is made.
    std::string serverIdName;
    std::unique_ptr<QBannerAd> bannerAd;
    std::unique_ptr<QOpenAd> openAd;
    // Same length and order as the configuration's fullAds once Init has run; rewardAds likewise.
    std::vector<std::unique_ptr<QFullAd>> fullAds;
    std::vector<std::unique_ptr<QRewardAd>> rewardAds;
    bool built = false;
};
State& state() {
    static State s;
    return s;
}
const Ads& ads() { return QAdsData::Instance().ads; }
engine::PlayerPrefs& prefs() { return engine::PlayerPrefs::instance(); }
void log(const std::string& line) { engine::Log::info("SDK>>>>" + line); }
// A placement with no position answers as the do-nothing proxy would.
void doNothingAnswer(const char* name, const SdkAction& action) {
    // Only the action handed in runs, and it runs before the caller returns.
    engine::Log::debug(std::string("SDK>>>>") + name + " has no ad position: the do-nothing answer");
    if (action) action();
}

// The configuration indexes whose entry is the placement `name`.
std::vector<size_t> matches(const std::vector<AdsInfo>& list, const char* name, size_t built) {
    std::vector<size_t> at;
    // The built bound keeps each index valid for the position list. Before Init it is 0, so
    // nothing matches and a click gets the do-nothing answer.
    for (size_t i = 0; i < list.size() && i < built; ++i)
        if (list[i].adsName == name) at.push_back(i);
    return at;
}

// The interstitial's filters in their fixed order: first-show, the shared
// interval, count. A later filter of a kind replaces an earlier one.
QAdPosition::FilterList filtersOf(const AdsInfo& f, const std::shared_ptr<QIAdFilter>& timeFilter,
                                  std::string& logText) {
    const std::string& group = state().serverIdName;
    std::shared_ptr<QIAdFilter> firstShow, count;
    // Filters of types 2, 1, 2 give the list first-show, interval, second count. The log text
    // still names all three, in file order.
    for (const AdsFilter& filter : f.adsFiletr) {
        if (filter.type == 1) {
            firstShow = std::make_shared<QAdFilterFirstNoShow>(f.adsServerId, group, filter.abKey, filter.defaultValue);
            logText += "\n****首次不展示过滤器:" + filter.abKey + "****默认值:" + std::to_string(filter.defaultValue);
        } else if (filter.type == 2) {
            count = std::make_shared<QAdFilterCount>(f.adsServerId, group, filter.abKey, filter.defaultValue);
            logText += "\n****展示次数间隔过滤器:" + filter.abKey + "****默认值:" + std::to_string(filter.defaultValue);
        }
    }
    QAdPosition::FilterList list;
    if (firstShow) list.push_back(firstShow);
    // The same object goes into every interstitial's list, which is what makes the interval common
    // to them. It is present even when the entry has no filters of its own.
    list.push_back(timeFilter);
    if (count) list.push_back(count);
    return list;
}
}  // namespace

const std::string& QAds::ServerIdName() { return ads().serverIdKey; }

void QAds::InitOpenAds() {
    State& s = state();
    s.serverIdName = ads().serverIdKey;
    s.openAd.reset();
    const AdsInfo& open = ads().openAds;
    // The key is written by ShowOpenAd. On a fresh install it is missing here, so no position is
    // built and nothing is preloaded.
    if (open.adsName.empty() || !prefs().hasKey(kOpenAdsKey)) return;
    s.openAd = std::make_unique<QOpenAd>(open.adsServerId, open.adsId);
    s.openAd->PreShow();
    log("初始化启动广告:" + open.adsServerId);
}

void QAds::Init() {
    State& s = state();
    s.serverIdName = ads().serverIdKey;
    // Dropping the old positions first makes a repeated Init a rebuild instead of an append, which
    // would break the index pairing. The app-open position is left alone, as InitOpenAds owns that
    // step.
    s.fullAds.clear();
    s.rewardAds.clear();
    s.bannerAd.reset();
    // Made once, outside the loop, so that all interstitials share it.
    auto timeFilter = std::make_shared<QAdFilterTime>(kTimeFilterName, s.serverIdName, ads().adsIntervalKey,
                                                      kDefaultIntervalSeconds);
    const AdsInfo& banner = ads().bannerAds;
    if (!banner.adsName.empty()) {
        s.bannerAd = std::make_unique<QBannerAd>(banner.adsServerId, banner.adsId);
        s.bannerAd->LoadAd();
        log("初始化Banner广告:" + banner.adsServerId);
    }
    for (const AdsInfo& f : ads().fullAds) {
        auto position = std::make_unique<QFullAd>(f.adsServerId, f.adsId);
        std::string logText = "初始全屏广告:" + f.adsServerId;
        position->AddAdFilter(filtersOf(f, timeFilter, logText));
        s.fullAds.push_back(std::move(position));
        log(logText);
    }
    for (const AdsInfo& r : ads().rewardAds) {
        s.rewardAds.push_back(std::make_unique<QRewardAd>(r.adsServerId, r.adsId));
        log("初始化激励广告:" + r.adsServerId);
    }
    // Only the first rewarded position is loaded here; the others are first used when OnUIShow or
    // OnAdClick names them.
    if (!s.rewardAds.empty()) s.rewardAds.front()->LoadAd();
    s.built = true;
}

void QAds::ShowBanner(bool isShow, const QAdEvent* event) {
    log(std::string("是否展示Banner广告:") + (isShow ? "True" : "False"));
    if (state().bannerAd) state().bannerAd->SetVisible(isShow, event);
}

void QAds::ShowOpenAd(const QAdEvent* event) {
    if (ads().openAds.adsName.empty()) return;
    // Tested before the key is written below: the first call shows nothing and only stores the
    // key, and later calls may show. The position can still be null then, if InitOpenAds has not
    // run since the key was stored.
    if (prefs().hasKey(kOpenAdsKey)) {
        log("展示开屏广告");
        if (state().openAd) state().openAd->CheckShow(nullptr, event);
    }
    prefs().setString(kOpenAdsKey, "1");
}

void QAds::OnUIShow(FullAdsType type, const QAdEvent*) {
    const char* name = toString(type);
    // No match means no action at all: a request carries no continuation that would have to be
    // answered.
    for (size_t i : matches(ads().fullAds, name, state().fullAds.size())) {
        state().fullAds[i]->PreShow();
        log(std::string("请求全屏广告:") + name);
    }
}

void QAds::OnUIShow(RewardAdsType type, const QAdEvent* event) {
    const char* name = toString(type);
    for (size_t i : matches(ads().rewardAds, name, state().rewardAds.size())) {
        state().rewardAds[i]->PreShow(event);
        log(std::string("请求激励广告:") + name);
    }
}

void QAds::OnAdClick(FullAdsType type, SdkAction rewardAction, SdkAction, const QAdEvent* event) {
    const char* name = toString(type);
    const std::vector<size_t> at = matches(ads().fullAds, name, state().fullAds.size());
    // With no match the loop below is empty, so the action runs once, from here.
    if (at.empty()) doNothingAnswer(name, rewardAction);
    for (size_t i : at) {
        // The filters may refuse the show; the continuation runs all the same.
        state().fullAds[i]->CheckShow(nullptr, event);
        // Runs as soon as CheckShow returns and once for each matching entry. The fail action is
        // not used for interstitials.
        if (rewardAction) rewardAction();
        log(std::string("播放全屏广告:") + name);
    }
}

void QAds::OnAdClick(RewardAdsType type, SdkAction rewardAction, SdkAction failAction, const QAdEvent* event) {
    const char* name = toString(type);
    const std::vector<size_t> at = matches(ads().rewardAds, name, state().rewardAds.size());
    if (at.empty()) doNothingAnswer(name, rewardAction);
    for (size_t i : at) {
        // Both actions are handed to the position, which decides between them; this method calls
        // neither when a position exists.
        state().rewardAds[i]->Load2ShowRewardAd(rewardAction, failAction, event);
        log(std::string("播放激励广告:") + name);
    }
}

bool QAds::built() { return state().built; }
const std::vector<std::unique_ptr<QFullAd>>& QAds::FullAds() { return state().fullAds; }
const std::vector<std::unique_ptr<QRewardAd>>& QAds::RewardAds() { return state().rewardAds; }
// The State keeps ownership: this pointer dies with the next reset or InitOpenAds, the banner's
// with the next reset or Init.
QOpenAd* QAds::openAd() { return state().openAd.get(); }
QBannerAd* QAds::bannerAd() { return state().bannerAd.get(); }

void QAds::reset() {
    State& s = state();
    // serverIdName stays, since InitOpenAds and Init both set it anew. With the lists empty, later
    // clicks get the do-nothing answer until Init runs.
    s.bannerAd.reset();
    s.openAd.reset();
    s.fullAds.clear();
    s.rewardAds.clear();
    s.built = false;
}

}  // namespace hexpop
