#pragma once
// The desktop ad simulator (--sdk-sim): a bridge that answers ad requests the
// way a native SDK does — later, from a thread of its own — and shows a plain
// full-screen advert for each one, so a person on the desktop sees every
// placement's real flow: an interstitial over the game whose continuation has
// already run, a reward paid only once the video has ended, a video closed
// early that pays nothing, a failure. Its events reach the game only as
// main-thread tasks (Loom), through the same callback objects the Android
// proxy uses. Everything else it answers like the do-nothing proxy.
#include <atomic>
#include <memory>
#include <mutex>
#include <set>

#include "sdk/bridge/QAdCallback.h"
#include "sdk/bridge/QDefaultProxy.h"
#include "sdk/sim/SimOutcome.h"

namespace hexpop {

class SimWorker;

class QSimProxy : public QDefaultProxy {
public:
    // `personCloses`: a person in a window closes the adverts of the play outcome.
    QSimProxy(SimOutcome outcome, SimTiming timing, bool personCloses);
    ~QSimProxy() override;

    // Puts the advert host into the running scene and starts its clock there.
    void OnGameInit() override;

    void LoadAd(int32_t position) override;
    void LoadRewardAd(int32_t position) override { LoadAd(position); }
    bool HadCache(int32_t position) override;
    bool ShowOpenAd(int32_t position, const QAdEvent* event, SdkAction closeAction) override;
    bool ShowAd(int32_t position, const QAdEvent* event, SdkAction closeAction) override;
    bool Load2ShowAd(int32_t position, const QAdEvent* event, SdkAction closeAction) override;
    void Load2ShowRewardAd(int32_t position, const QAdEvent* event, SdkAction rewardAction,
                           SdkAction failAction) override;
    bool ShowRewardAd(int32_t position, const QAdEvent* event, SdkAction rewardAction, SdkAction failAction) override;
    void AddAdListener(int32_t position, const AdAction& action) override;
    int32_t GetAdTimes() override { return shared_->rewardedShown; }
    int32_t GetFullAdTimes() override { return shared_->fullShown; }

    SimOutcome outcome() const { return outcome_; }

    // What the worker and the advert host share; it outlives the proxy while
    // an advert is still under way.
    struct Shared {
        std::mutex lock;
        std::set<int32_t> cached;  // positions with a loaded advert
        std::atomic<int32_t> fullShown{0};
        std::atomic<int32_t> rewardedShown{0};
    };

private:
    void show(int32_t position, const QAdEvent* event, bool rewarded, std::shared_ptr<QAdCallback> callback);

    SimOutcome outcome_;
    SimTiming timing_;
    bool personCloses_;
    std::shared_ptr<Shared> shared_;
    std::shared_ptr<SimWorker> worker_;
    AdCallbackTable callbacks_;
};

}  // namespace hexpop
