// Opening the screens around the end of a level: the first open reads and
// parses the template, later ones copy it. Both must stay under 2 ms. Only
// the open is timed: closing a level-end screen goes on to what follows it
// (the next level, the payout saved), which is not the screen's cost.
#include <benchmark/benchmark.h>

#include "MainScene.h"
#include "platform/storage/Resources.h"
#include "ui/SUIManager.h"

namespace hexpop {
namespace {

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
