// The SDK layer's costs: a facade call answered by the do-nothing proxy (a
// rewarded request through its position, an event, a remote value) and
// draining 1,000 main-thread tasks.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/bridge/Loom.h"
#include "sdk/bridge/QDefaultProxy.h"
#include "sdk/bridge/QMgr.h"
#include "sdk/facade/QAds.h"
#include "sdk/facade/QSDKManager.h"

namespace {

using hexpop::QSDKManager;

// The shipped placements built on the do-nothing proxy, the log quiet (the
// facade writes a line per request at info level).
struct FacadeOnTheDoNothingProxy {
    engine::Scene scene;
    FacadeOnTheDoNothingProxy() {
        engine::Log::setLevel(engine::Log::Level::Warn);
        engine::PlayerPrefs::open((std::filesystem::temp_directory_path() / "hexpop-sdk-bench").string());
        hexpop::QMgr::Instance().useBridge(std::make_unique<hexpop::QDefaultProxy>());
        QSDKManager::OnGameInit();
        QSDKManager::OnGameEnter();
        hexpop::QMgr::Instance().log().setOpen(false);
    }
    ~FacadeOnTheDoNothingProxy() {
        hexpop::QAds::reset();
        engine::Log::setLevel(engine::Log::Level::Info);
    }
};

void BM_FacadeRewardedRequest(benchmark::State& state) {
    FacadeOnTheDoNothingProxy facade;
    int paid = 0;
    for (auto _ : state) QSDKManager::OnAdClick(hexpop::RewardAdsType::AddMove, [&] { ++paid; });
    benchmark::DoNotOptimize(paid);
    QSDKManager::clearAdCalls();
}
BENCHMARK(BM_FacadeRewardedRequest);

void BM_FacadeEvent(benchmark::State& state) {
    FacadeOnTheDoNothingProxy facade;
    for (auto _ : state) {
        QSDKManager::Track513Commit("s_level", std::string("12"));
        QSDKManager::clearSentEvents();
    }
}
BENCHMARK(BM_FacadeEvent);

void BM_FacadeRemoteValue(benchmark::State& state) {
    FacadeOnTheDoNothingProxy facade;
    int sum = 0;
    for (auto _ : state) sum += QSDKManager::GetAB("pot_switch", 2);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_FacadeRemoteValue);

void BM_LoomDrain1000Tasks(benchmark::State& state) {
    engine::Scene scene;
    hexpop::Loom* loom = hexpop::Loom::Current();
    int ran = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 1000; ++i) hexpop::Loom::QueueOnMainThread([&ran] { ++ran; });
        scene.time().advance(1.0 / 60);  // the next frame: the tasks may run
        state.ResumeTiming();
        loom->update();
    }
    benchmark::DoNotOptimize(ran);
}
BENCHMARK(BM_LoomDrain1000Tasks)->Unit(benchmark::kMicrosecond);

}  // namespace
