// Leaving a board: every ball of a container destroyed one by one, as a level
// start clears the previous board, then the end-of-frame flush that deletes
// them. Each ball carries a circle collider, as board balls do. The time per
// ball must not grow with the board (Google Benchmark fits the complexity).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"

using namespace engine;

namespace {

void BM_DestroyBoard(benchmark::State& state) {
    const int balls = static_cast<int>(state.range(0));
    std::unique_ptr<Scene> scene;
    for (auto _ : state) {
        state.PauseTiming();
        scene.reset();  // the last board goes untimed
        scene = std::make_unique<Scene>();
        scene->system<PhysicsWorld>();
        Object& container = scene->createObject("balls");
        scene->createObject("point", &container);
        for (int i = 0; i < balls; ++i) {
            Object& ball = scene->createObject("ball", &container);
            ball.setLayer(8);
            ball.addComponent<CircleCollider>().setRadius(0.295f);
        }
        scene->tick(1.0 / 60);  // colliders register when their object is enabled
        state.ResumeTiming();
        for (int k = 1; k < container.childCount(); ++k) destroy(&container.child(k));
        scene->flushDestroyed();
        benchmark::DoNotOptimize(container.childCount());
    }
    state.SetComplexityN(balls);
}

}  // namespace

BENCHMARK(BM_DestroyBoard)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Unit(benchmark::kMillisecond)->Complexity();
