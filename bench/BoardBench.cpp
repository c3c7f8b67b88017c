// Level start and screens on the game's own scene and shipped assets:
//  - startLevel() for the largest level, the catalogue load included (target < 3 ms);
//  - the board build alone, from a catalogue already parsed (target < 0.5 ms);
//  - opening a screen from its template and closing it again (target < 0.5 ms).
// Each timed step includes the end-of-frame destruction it queues.
#include <benchmark/benchmark.h>

#include "MainScene.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/GameComponents.h"
#include "game/GameManager.h"
#include "game/MapInfoManager.h"
#include "game/MyPool.h"
#include "game/ReadMapInfo.h"
#include "platform/app/EngineComponents.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/storage/Paths.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Template.h"
#include "ui/SUIManager.h"

namespace {

using namespace hexpop;
namespace fs = std::filesystem;

// The main scene after its first frame, with the loading screen open.
struct MainScene : hexpop::bench::MainScene {
    // The catalogue position of the level with the most cells to lay out.
    int largestLevelPosition() {
        auto levels = MapInfoManager::Instance().GetAllLevelData();
        size_t best = 0;
        for (size_t p = 0; p < levels.size(); ++p)
            if (levels[p].blocks.size() > levels[best].blocks.size()) best = p;
        return static_cast<int>(best);
    }
    // The launcher balls of the last start go, as they would on the board.
    void clearLauncher() {
        for (auto& ball : gm().ballNumber) engine::destroy(ball);
        scene.flushDestroyed();
    }
};

void reportLevel(benchmark::State& state, const ReadMapInfo& map) {
    state.counters["cells"] = static_cast<double>(map.curLeveData.blocks.size());
    state.counters["balls"] = map.ballNumber;
    state.SetLabel("level " + std::to_string(map.curLeveData.levelId) + " (" + map.curLeveData.levelSize + ", " +
                   std::to_string(map.curLeveData.MoveNum) + " moves)");
}

void BM_StartLevelLargest(benchmark::State& state) {
    MainScene game;
    game.gm().LeveL = game.largestLevelPosition() + 1;
    for (auto _ : state) {
        if (!game.map().startLevel()) state.SkipWithError("the level did not start");
        game.scene.flushDestroyed();  // the previous board goes at the end of this frame
        state.PauseTiming();
        game.clearLauncher();
        game.frame();
        state.ResumeTiming();
    }
    reportLevel(state, game.map());
}
BENCHMARK(BM_StartLevelLargest)->Unit(benchmark::kMicrosecond);

void BM_BoardBuildParsed(benchmark::State& state) {
    MainScene game;
    const int position = game.largestLevelPosition();
    game.gm().LeveL = position + 1;
    const LevelData level = MapInfoManager::Instance().GetAllLevelData()[static_cast<size_t>(position)];
    for (auto _ : state) {
        game.map().RestoreLevel(level);
        game.scene.flushDestroyed();
        state.PauseTiming();
        game.clearLauncher();
        game.frame();
        state.ResumeTiming();
    }
    reportLevel(state, game.map());
}
BENCHMARK(BM_BoardBuildParsed)->Unit(benchmark::kMicrosecond);

// A screen built from its (already loaded) template, shown, closed and
// destroyed, as a screen that closes with Destroy is on every open.
void BM_OpenCloseScreen(benchmark::State& state, EUITYPE type) {
    MainScene game;
    SUIManager& ui = *SUIManager::Instance;
    ui.OpenUI(type);  // loads and parses the template once
    if (!ui.find(type)) {
        state.SkipWithError("the screen did not open");
        return;
    }
    ui.find(type)->UIOutType = EUIOUTTYPE::Destroy;
    ui.CloseUI(type);
    game.scene.flushDestroyed();
    for (auto _ : state) {
        ui.OpenUI(type);
        SUIBase* screen = ui.find(type);
        if (!screen) {
            state.SkipWithError("the screen did not open");
            break;
        }
        screen->UIOutType = EUIOUTTYPE::Destroy;
        ui.CloseUI(screen);
        game.scene.flushDestroyed();
    }
    state.SetLabel(toString(type));
}
BENCHMARK_CAPTURE(BM_OpenCloseScreen, MyMenu, EUITYPE::MyMenu)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenCloseScreen, UITopMenu, EUITYPE::UITopMenu)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenCloseScreen, UIScore, EUITYPE::UIScore)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenCloseScreen, UIShoppingProType, EUITYPE::UIShoppingProType)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenCloseScreen, FirstGameFinger, EUITYPE::FirstGameFinger)->Unit(benchmark::kMicrosecond);

}  // namespace
