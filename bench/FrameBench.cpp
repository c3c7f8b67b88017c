// One frame of a busy scene: 2,000 active objects each with a small
// behaviour, 1,000 of them tweening (endless loops, so they run in every
// frame measured) and 200 routines waiting on a timer.
#include <benchmark/benchmark.h>

#include "platform/core/Scene.h"
#include "platform/tween/TweenShortcuts.h"

using namespace engine;

namespace {

constexpr int kObjects = 2000;
constexpr int kTweens = 1000;
constexpr int kRoutines = 200;

// The per-frame work of an ordinary component: a counter.
struct Ticker : Component {
    int frames = 0;
    void update() override { ++frames; }
    Routine idle() { co_await wait(1e6); }
};

struct BusyScene {
    Scene scene;

    BusyScene() {
        Object& root = scene.createObject("root");
        for (int i = 0; i < kObjects; ++i) {
            Object& o = scene.createObject("o", &root);
            o.transform().setLocalPosition({float(i % 40), float(i / 40), 0});
            Ticker& t = o.addComponent<Ticker>();
            if (i < kRoutines) t.startRoutine("idle", t.idle());
            if (i < kTweens) {
                // A mix of the kinds the game runs most: moves, single axes, scales, fades by value.
                switch (i % 4) {
                    case 0: doMove(o, o.transform().position() + Vec3{1, 2, 0}, 0.7f).setLoops(-1, LoopType::Yoyo); break;
                    case 1: doMoveY(o, 5.f, 0.5f).setEase(Ease::OutCubic).setLoops(-1, LoopType::Restart); break;
                    case 2: doScale(o, 1.2f, 0.9f).setEase(Ease::OutBack).setLoops(-1, LoopType::Yoyo); break;
                    case 3: doFloat(t, 0.f, 1.f, 1.1f, [&t](float v) { t.frames += v > 2; }).setLoops(-1); break;
                }
            }
        }
        scene.tick(1.0 / 60);  // starts, and the tweens made before it begin moving
    }
};

void BM_Frame(benchmark::State& state) {
    BusyScene busy;
    for (auto _ : state) busy.scene.tick(1.0 / 60);
    state.counters["tweens"] = busy.scene.system<TweenScheduler>().activeCount();
    state.counters["routines"] = static_cast<double>(busy.scene.routines().count());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

// The tween step alone, for the share of the frame that is ours.
void BM_TweenStep(benchmark::State& state) {
    BusyScene busy;
    TweenScheduler& tweens = busy.scene.system<TweenScheduler>();
    for (auto _ : state) {
        busy.scene.time().advance(1.0 / 60);
        tweens.step();
    }
}
BENCHMARK(BM_TweenStep)->Unit(benchmark::kMicrosecond);

}  // namespace
