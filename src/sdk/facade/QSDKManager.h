#pragma once
// The facade of advertising, analytics, remote values and outward links: the
// only way game code reaches the SDK. Screens announce a placement when they
// open (OnUIShow) and request it on a button (OnAdClick). For an
// interstitial the caller's continuation runs at once; for a rewarded video
// the reward runs only when the SDK reports it (the do-nothing answer, on
// every platform without the native SDK, pays at once). The request goes to
// the placement's ad positions (QAds), their filters, the bridge manager and
// the chosen proxy.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/QAdEvent.h"
#include "sdk/bridge/BridgeTypes.h"
#include "sdk/facade/Placements.h"
#include "sdk/facade/RemoteKeys.h"

namespace hexpop {

class QSDKManager {
public:
    using AdAction = std::function<void()>;

    // Start-up (the SDK host component QClient calls it): the crash reporter
    // on Android and iOS, the bridge, the placement file, the app-open ad.
    static void OnGameInit();
    // The player leaves the loading screen: the ad positions are built, the
    // native side is told, the app-open ad shows when due.
    static void OnGameEnter();
    static bool IsSdkReady();

    // The remote value of `key` in the app's A/B group, else the default.
    static int GetAB(const std::string& key, int defaultValue);
    // The same for one of the game's remote values, with its own default.
    static int GetAB(const RemoteKey& value) { return GetAB(value.key, value.defaultValue); }
    // The rating switch (group "rate", "fun_rate_switch" = 1).
    static bool IsRateOpen();
    // The reward-economy switch (group "eid", "lucky_gold_switch" = 1).
    static bool IsFunOpen();
    static bool IsAuditOpen() { return false; }
    // Notices that the app's A/B group's values arrived.
    static void AddAbListener(const AbAction& action);
    static void RemoveAbListener(const AbAction& action);

    static void Track512Commit(const std::string& name, const std::string& value1, const std::string& value2);
    // The game's event channel: source 513, value1 under eb_key1 and value2
    // under eb_key2 when given, then every pair of `param`.
    static void Track513Commit(const std::string& name, std::optional<std::string> value1 = std::nullopt,
                               std::optional<std::string> value2 = std::nullopt,
                               const std::map<std::string, std::string>* param = nullptr);
    static bool IsUpdateUser();

    // Outward links.
    static void Jump2Email(const std::string& email);
    static void Jump2PrivacyCenter(const std::string& url);
    static void Jump2TermsUse(const std::string& url);
    static void Jump2GpMark();
    static void Jump2FbPage();

    // The mobile network's two-letter country code ("TH"); the do-nothing
    // answer is "US".
    static std::string GetNetCountryCode();
    // Network time, milliseconds since 1970-01-01 UTC, once it is known; the
    // do-nothing answer is the local clock, known at once.
    static bool HadInitNtpTime();
    static long long GetCurrentNtpTime();
    // Tells the native SDK the app's currency (symbol, units per dollar,
    // decimals), through its second entry.
    static void SetAppCurrency(const std::string& currencyUnit, float currencyRate, int decimalPoint);

    // A screen that offers the placement is shown.
    static void OnUIShow(FullAdsType type, const QAdEvent* event = nullptr);
    static void OnUIShow(RewardAdsType type, const QAdEvent* event = nullptr);
    // The player asks for the placement. Interstitial: rewardAction is the
    // continuation and runs at once, before this returns (failAction is never
    // used). Rewarded: rewardAction runs once when the reward is reported,
    // failAction when the video fails; a video closed early runs neither.
    static void OnAdClick(FullAdsType type, AdAction rewardAction, AdAction failAction = nullptr,
                          const QAdEvent* event = nullptr);
    static void OnAdClick(RewardAdsType type, AdAction rewardAction, AdAction failAction = nullptr,
                          const QAdEvent* event = nullptr);
    // What the player is told when a rewarded video fails to show, after the
    // caller's own failAction (the game sets it; nothing by default).
    static void SetRewardFailureNotice(AdAction notice);

    // --- for tests and the desktop ---
    // Remote values of the app's A/B group as the native side would deliver
    // them (they replace the desktop proxies' answer for that group).
    static void setRemoteValue(const std::string& key, int value);
    // Reads stand-in remote values from a JSON file: A/B groups
    // ({"eid": {"lucky_gold_switch": 2}, ...}) or plain numbers by key
    // ({"lucky_gold_switch": 1} turns the reward economy on). A missing file
    // changes nothing; a damaged one is reported and ignored.
    static bool loadRemoteValues(const std::string& path);
    static void setFunOpen(bool open);
    // No remote values at all: every value and switch takes its default.
    static void clearRemoteValues();
    // The network country the do-nothing answer gives (tests; default "US").
    static void setNetCountryCode(const std::string& code);
    // The last currency sent with SetAppCurrency (tests).
    struct AppCurrency { std::string unit; float rate = 0; int decimals = 0; bool sent = false; };
    static const AppCurrency& appCurrency();

    // Every event sent, oldest first (tests read it).
    struct Event { std::string name; std::optional<std::string> value1, value2; };
    static const std::vector<Event>& sentEvents();
    static void clearSentEvents();
    // Every placement call, oldest first, as "OnUIShow:AddMove" or
    // "OnAdClick:PausRest" (tests read it).
    static const std::vector<std::string>& adCalls();
    static void clearAdCalls();
};

}  // namespace hexpop
