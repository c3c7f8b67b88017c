// The economy's costs on the game's own scene:
//  - one reward draw from the shipped tables (target < 1 µs);
//  - a burst of 60 pickup balls (30 coins, 30 dollars) on a level in play:
//    the frame that starts their score texts, fly-ups and count-ups
//    (target < 1 ms), and the worst later frame of the animation (game code,
//    no drawing; target < 0.5 ms), reported as a counter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "MainScene.h"
#include "game/GoldAndDollarRandomUtil.h"
#include "game/MyBallInfo.h"
#include "platform/core/Object.h"
#include "sdk/facade/QSDKManager.h"

namespace {

using namespace hexpop;
using Clock = std::chrono::steady_clock;

void BM_RewardDraw(benchmark::State& state) {
    bench::MainScene s;
    GameManager& gm = s.gm();
    // A balance in each dollar band in turn.
    const float balances[] = {10, 150, 220, 250, 270, 290, 296, 299, 299.99f};
    size_t i = 0;
    for (auto _ : state) {
        gm.dollarNumber = balances[i++ % std::size(balances)];
        benchmark::DoNotOptimize(gm.my_Dollar->obtainDollar());
    }
}
BENCHMARK(BM_RewardDraw);

void BM_PickupBurst60(benchmark::State& state) {
    bench::MainScene s;
    QSDKManager::setFunOpen(true);
    GameManager& gm = s.gm();
    gm.LeveL = 40;
    s.map().startLevel();
    for (int f = 0; f < 120; ++f) s.frame();  // the intro
    engine::Object* container = s.scene.find("Board");
    // Mean time of each later frame over the iterations: a frame that is
    // slow once because the shared machine was busy does not count alone.
    constexpr int kLaterFrames = 170;  // flights, count-ups and score texts end within 2.8 s
    std::vector<double> frameTotal(kLaterFrames, 0.0);
    long long iterations = 0;
    for (auto _ : state) {
        std::vector<BallRef> balls;
        for (int k = 0; k < 60; ++k) {
            engine::Object& ball = s.scene.createObject(GameManager::RED_Ball, container);
            const engine::Vec2 cell = s.map().cellCentre(k % 11, 10 + k / 11);
            ball.transform().setPosition({cell.x, cell.y, 0});
            auto& info = ball.addComponent<MyBallInfo>();
            info.record->ballData->ballType = 1;
            info.record->ballData->propsType = k % 2 ? PropsType::gold : PropsType::dollar;
            info.record->ballPostion = cell;
            balls.push_back(&ball);
        }
        const auto start = Clock::now();
        for (const BallRef& ball : balls) {
            gm.caseTheBallPro(recordOf(ball.get())->ballData->propsType, ball);
            gm.ShowScore(ball->transform().position(), ball);
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());

        for (const BallRef& ball : balls) engine::destroy(ball.get());
        for (int f = 0; f < kLaterFrames; ++f) {
            const auto t0 = Clock::now();
            s.frame();
            frameTotal[static_cast<size_t>(f)] += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        }
        ++iterations;
        gm.desBallObj.clear();
        gm.currentGoldNumber = 0;
    }
    const auto worst = std::max_element(frameTotal.begin(), frameTotal.end());
    state.counters["worst_later_frame_us"] = iterations ? *worst / static_cast<double>(iterations) : 0;
    state.counters["worst_frame_index"] = static_cast<double>(worst - frameTotal.begin());
    QSDKManager::setFunOpen(false);
}
BENCHMARK(BM_PickupBurst60)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
