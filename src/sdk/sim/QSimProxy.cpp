/*
 * Plays each advert request as a chain of tasks: SimWorker stands for the SDK's thread and reports
 * events, while Loom tasks show the advert on the main thread. LoadAd marks a position ready after
 * the load delay, and showing an advert uses that mark up, so the next ShowAd needs a new LoadAd.
 * Every show path ends in show(), which reports through the callback built for that request. The
 * delayed tasks hold the shared state and the worker only by weak pointer.
 */
#include "sdk/sim/QSimProxy.h"

#include "platform/core/Log.h"
#include "sdk/bridge/Loom.h"
#include "sdk/bridge/QMgr.h"
#include "sdk/sim/SimAdvert.h"
#include "sdk/sim/SimWorker.h"

namespace hexpop {

namespace {
// The position's name from the statistics text ("ext_key1,fl_box#"), for the advert's caption.
std::string caption(const QAdEvent* event, int32_t position) {
    // With fl_box under ExtKey1 and position 12 the caption reads "fl_box · position 12"; with no
    // event or no such key it is just "position 12".
    const std::string* name = event ? event->pairs().find(QAdEvent::ExtKey1) : nullptr;
    return (name ? *name + " · " : std::string()) + "position " + std::to_string(position);
}
}  // namespace

QSimProxy::QSimProxy(SimOutcome outcome, SimTiming timing, bool personCloses)
    : outcome_(outcome),
      timing_(timing),
      personCloses_(personCloses),
      shared_(std::make_shared<Shared>()),
      worker_(std::make_shared<SimWorker>()) {}

QSimProxy::~QSimProxy() = default;

void QSimProxy::OnGameInit() {
    if (SimAdvert* host = SimAdvert::Current()) host->addClock(worker_);
    engine::Log::info(std::string("SDK>>>>the ad simulator answers every advert (") + toString(outcome_) + ")");
}

void QSimProxy::LoadAd(int32_t position) {
    std::weak_ptr<Shared> shared = shared_;
    worker_->post(worker_->now() + timing_.load, [shared, position] {
        if (auto s = shared.lock()) {
            std::lock_guard lock(s->lock);
            s->cached.insert(position);
        }
    });
}

bool QSimProxy::HadCache(int32_t position) {
    std::lock_guard lock(shared_->lock);
    return shared_->cached.count(position) > 0;
}

bool QSimProxy::ShowOpenAd(int32_t position, const QAdEvent* event, SdkAction closeAction) {
    if (!HadCache(position)) return false;
    return Load2ShowAd(position, event, std::move(closeAction));
}

bool QSimProxy::ShowAd(int32_t position, const QAdEvent* event, SdkAction closeAction) {
    if (!HadCache(position)) return false;
    return Load2ShowAd(position, event, std::move(closeAction));
}

bool QSimProxy::Load2ShowAd(int32_t position, const QAdEvent* event, SdkAction closeAction) {
    // As on the phone: the close action is kept only for an advert that was ready.
    const bool ready = HadCache(position);
    show(position, event, false, callbacks_.forShow(*manager_, position, false, ready ? std::move(closeAction) : nullptr,
                                                    nullptr));
    // True means only that the request was taken: a failure comes later, from the worker, through
    // the callback.
    return true;
}

void QSimProxy::Load2ShowRewardAd(int32_t position, const QAdEvent* event, SdkAction rewardAction,
                                  SdkAction failAction) {
    show(position, event, true,
         callbacks_.forShow(*manager_, position, true, std::move(rewardAction), std::move(failAction)));
}

bool QSimProxy::ShowRewardAd(int32_t position, const QAdEvent* event, SdkAction rewardAction, SdkAction failAction) {
    if (!HadCache(position)) return false;
    Load2ShowRewardAd(position, event, std::move(rewardAction), std::move(failAction));
    return true;
}

void QSimProxy::AddAdListener(int32_t position, const AdAction&) { callbacks_.forPosition(*manager_, position); }

void QSimProxy::show(int32_t position, const QAdEvent* event, bool rewarded, std::shared_ptr<QAdCallback> callback) {
    SimAdvertRequest advert;
    advert.rewarded = rewarded;
    advert.label = caption(event, position);
    advert.seconds = rewarded ? timing_.rewarded : timing_.interstitial;
    using Ending = SimAdvertRequest::Ending;
    // Close stops halfway whether or not a person is there. Play waits for the person only when
    // there is one, and otherwise ends by itself, as Reward does. Fail also falls to AtEnd, but
    // its advert is never shown.
    advert.ending = outcome_ == SimOutcome::Close                     ? Ending::Halfway
                    : outcome_ == SimOutcome::Play && personCloses_ ? Ending::PersonCloses
                                                                    : Ending::AtEnd;
    // Copied to a local so that the delayed task needs no member of the proxy, which may be gone
    // when it runs.
    const bool fails = outcome_ == SimOutcome::Fail;
    std::weak_ptr<Shared> shared = shared_;
    // Weak because the task below waits in this worker's own queue: a strong pointer there would
    // let the worker keep itself alive.
    std::weak_ptr<SimWorker> worker = worker_;

    // The worker "loads" the advert, then either reports the failure or
    // shows it; the advert's end goes back to the worker, which reports it.
    worker_->post(worker_->now() + timing_.load, [=]() mutable {
        const std::string thread = SimWorker::kThreadName;
        // A failure returns before the advert is counted or its position uncached, so HadCache
        // answers as before.
        if (fails) {
            callback->OnAdFail(position, thread);
            return;
        }
        if (auto s = shared.lock()) {
            std::lock_guard lock(s->lock);
            s->cached.erase(position);
            // The counters are atomic because GetAdTimes and GetFullAdTimes read them without the
            // lock.
            ++(rewarded ? s->rewardedShown : s->fullShown);
        }
        callback->OnAdShow(position, thread);
        advert.onClosed = [worker, callback, position, rewarded](bool watchedToEnd) {
            auto w = worker.lock();
            if (!w) return;
            w->post(w->now(), [callback, position, rewarded, watchedToEnd] {
                const std::string thread = SimWorker::kThreadName;
                // The reward is reported before the close; a rewarded video left early reports
                // only the close, and an interstitial never a reward.
                if (rewarded && watchedToEnd) callback->OnRewarded(position, thread);
                callback->OnAdClosed(position, thread);
            });
        };
        Loom::QueueOnMainThread([advert = std::move(advert)]() mutable {
            if (SimAdvert* host = SimAdvert::Current()) host->show(std::move(advert));
        });
    });
}

}  // namespace hexpop
