// Replays: what recording costs a window's frame (its step and one pointer
// move written down), and reading back ten minutes of such a window run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/app/ReplayRecorder.h"
#include "platform/app/Script.h"

using namespace engine;

namespace {

// A window frame: an uneven step (every third frame, as the frame steps
// leave them at about 64 frames a second) and the pointer moving.
void recordWindowFrame(ReplayRecorder& recorder, long long frameNo) {
    const double step = frameNo % 3 == 0 ? 0.0143 + 1e-6 * static_cast<double>(frameNo % 97) : 1.0 / 60;
    const Vec2 at{200.f + static_cast<float>(frameNo % 300) / 3, 700.f - static_cast<float>(frameNo % 200) / 7};
    recorder.frame(frameNo, step, {{InputEvent::Kind::Move, at, {}}}, {});
}

void BM_RecordWindowFrame(benchmark::State& state) {
    ReplayRecorder recorder;
    recorder.setField("build", "bench");
    long long frameNo = 0;
    for (auto _ : state) recordWindowFrame(recorder, ++frameNo);
}
BENCHMARK(BM_RecordWindowFrame);

void BM_ReadReplayTenMinutes(benchmark::State& state) {
    ReplayRecorder recorder;
    recorder.setField("build", "bench");
    constexpr long long kFrames = 36000;  // ten minutes at 60 frames a second
    for (long long f = 1; f <= kFrames; ++f) recordWindowFrame(recorder, f);
    const std::string text = recorder.text(kFrames);
    for (auto _ : state) {
        Script script;
        std::string error;
        benchmark::DoNotOptimize(Script::parse(text, script, error));
    }
    state.counters["kilobytes"] = static_cast<double>(text.size()) / 1024;
}
BENCHMARK(BM_ReadReplayTenMinutes)->Unit(benchmark::kMillisecond);

}  // namespace
