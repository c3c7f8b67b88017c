// Opening the screens around the end of a level: the first open reads and
// parses the template, later ones copy it. Both must stay under 2 ms. Only
// the open is timed: closing a level-end screen goes on to what follows it
// (the next level, the payout saved), which is not the screen's cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "MainScene.h"
#include "game/GameManager.h"
#include "ui/DollarDouble.h"
#include "platform/storage/Resources.h"
#include "ui/SUIManager.h"

namespace hexpop {
namespace {

using bench::MainScene;

// Opens the screen (timed) and closes it again (untimed, destroyed at the end of the frame).
bool openAndClose(benchmark::State& state, MainScene& game, EUITYPE type) {
    SUIManager& ui = *SUIManager::Instance;
    SUIBase* screen = ui.OpenUI(type);
    state.PauseTiming();
    if (screen) {
        screen->UIOutType = EUIOUTTYPE::Destroy;
        ui.CloseUI(screen);
        game.scene.flushDestroyed();
    }
    state.ResumeTiming();
    return screen != nullptr;
}

// The first open of a launch: the template file read, parsed and built.
void BM_OpenScreenFirstTime(benchmark::State& state, EUITYPE type) {
    MainScene game;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Resources::clearCache();
        state.ResumeTiming();
        if (!openAndClose(state, game, type)) {
            state.SkipWithError("the screen did not open");
            break;
        }
    }
    state.SetLabel(toString(type));
}

// Every later open: the template is cached.
void BM_OpenScreenAgain(benchmark::State& state, EUITYPE type) {
    MainScene game;
    SUIManager& ui = *SUIManager::Instance;
    if (SUIBase* first = ui.OpenUI(type)) {
        first->UIOutType = EUIOUTTYPE::Destroy;
        ui.CloseUI(first);
        game.scene.flushDestroyed();
    }
    for (auto _ : state)
        if (!openAndClose(state, game, type)) {
            state.SkipWithError("the screen did not open");
            break;
        }
    state.SetLabel(toString(type));
}

// The screen's animations after it opens (stars, count-up, reel, box,
// icons), frame by frame: the slowest frame's game code, which must stay
// under 1 ms.
void BM_LevelEndAnimationFrames(benchmark::State& state, EUITYPE type) {
    MainScene game;
    GameManager& gm = game.gm();
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        gm.xxNumber = 3;
        gm.currentGold = 35;
        gm.currentDollarNumber = 0.5f;
        SUIBase* screen = SUIManager::Instance->OpenUI(type);
        if (!screen) {
            state.SkipWithError("the screen did not open");
            break;
        }
        if (auto* doubling = dynamic_cast<DollarDouble*>(screen)) doubling->startRaw();
        state.ResumeTiming();
        for (int frame = 0; frame < 360; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            game.frame();
            slowest = std::max(slowest, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        state.PauseTiming();
        if (SUIBase* still = SUIManager::Instance->find(type)) {
            still->UIOutType = EUIOUTTYPE::Destroy;
            SUIManager::Instance->CloseUI(still);
        }
        game.frame();
        state.ResumeTiming();
    }
    state.counters["slowest_frame_us"] = slowest;
    state.SetLabel(toString(type));
}
BENCHMARK_CAPTURE(BM_LevelEndAnimationFrames, UIWin, EUITYPE::UIWin)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_LevelEndAnimationFrames, DollarDouble, EUITYPE::DollarDouble)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_LevelEndAnimationFrames, OpenBox, EUITYPE::OpenBox)->Unit(benchmark::kMillisecond)->Iterations(5);

#define LEVEL_END_SCREEN(T)                                                                             \
    BENCHMARK_CAPTURE(BM_OpenScreenFirstTime, T, EUITYPE::T)->Unit(benchmark::kMicrosecond); \
    BENCHMARK_CAPTURE(BM_OpenScreenAgain, T, EUITYPE::T)->Unit(benchmark::kMicrosecond)

LEVEL_END_SCREEN(UIWin);
LEVEL_END_SCREEN(InadequateSteps);
LEVEL_END_SCREEN(GameFailure);
LEVEL_END_SCREEN(DollarDouble);
LEVEL_END_SCREEN(OpenBox);
LEVEL_END_SCREEN(UISetting);
LEVEL_END_SCREEN(GetTips);
LEVEL_END_SCREEN(UIFiveStar);
LEVEL_END_SCREEN(Mask);
LEVEL_END_SCREEN(StepsNumber);

}  // namespace
}  // namespace hexpop
