// A whole level played headless by the bot: launch, the 2 s loading bar, the
// level's intro, every shot through the pointer, up to the end of the win
// run (or the last move). "speedup" is simulated game seconds per wall
// second; the game must run at least 200 times faster than real time.
#include <benchmark/benchmark.h>

#include "app/BotLevelRun.h"
#include "platform/core/Log.h"

namespace {

void BM_PlayLevel(benchmark::State& state) {
    engine::Log::setLevel(engine::Log::Level::Off);
    const int level = static_cast<int>(state.range(0));
    double gameSeconds = 0, wallSeconds = 0;
    hexpop::BotLevelResult last;
    for (auto _ : state) {
        last = hexpop::playLevelWithBot(level);
        gameSeconds += last.gameSeconds;
        wallSeconds += last.wallSeconds;
    }
    if (!last.error.empty()) state.SkipWithError(last.error.c_str());
    state.counters["speedup"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["gameSeconds"] = last.gameSeconds;
    state.counters["shots"] = last.shots;
    state.counters["won"] = last.won ? 1 : 0;
}
BENCHMARK(BM_PlayLevel)->Arg(1)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
