// Sphere casts against a full board: 400 balls on an 11-wide hex grid
// (r = 0.295, row pitch 0.511) under one container, two side walls and the
// ceiling, as the aim trace and the laser sweep see them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"

using namespace engine;

namespace {

constexpr float kR = 0.295f;
constexpr float kRowPitch = 0.511f;
constexpr int kBalls = 400;

struct Board {
    Scene scene;
    PhysicsWorld& world = scene.system<PhysicsWorld>();
    std::vector<Vec2> aims;  // directions from the launcher, left to right

    Board() {
        Object& container = scene.createObject("balls");
        int made = 0;
        int rows = 0;
        for (int row = 0; made < kBalls; ++row, ++rows) {
            const int columns = row % 2 ? 10 : 11;
            for (int col = 0; col < columns && made < kBalls; ++col, ++made) {
                Object& ball = scene.createObject("ball", &container);
                ball.setLayer(8);
                ball.tag = "ball";
                ball.transform().setLocalPosition({2 * col * kR + (row % 2 ? kR : 0), kRowPitch * row, 0});
                ball.addComponent<CircleCollider>().setRadius(kR);
            }
        }
        const float top = kRowPitch * rows;
        addWall({-kR - 0.5f, top / 2}, {1, top + 20});
        addWall({21 * kR + 0.5f, top / 2}, {1, top + 20});
        addWall({10 * kR, top + 0.5f}, {21 * kR + 2, 1});
        for (int i = 0; i < 16; ++i) {
            const float angle = (30.f + 120.f * static_cast<float>(i) / 15.f) * kDegToRad;
            aims.push_back({std::cos(angle), std::sin(angle)});
        }
    }
    void addWall(Vec2 centre, Vec2 size) {
        Object& wall = scene.createObject("wall");
        wall.setLayer(10);
        wall.transform().setLocalPosition(centre);
        wall.addComponent<BoxCollider>().setSize(size);
    }
};

const Vec2 kLauncher{10 * kR, -8};

void BM_SphereCastFirstHit(benchmark::State& state) {
    Board board;
    const LayerMask aim = layerMask({8, 10});
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        RaycastHit hit;
        hits += board.world.sphereCast(kLauncher, 0.2f, board.aims[i++ % board.aims.size()], 50, aim, hit);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SphereCastFirstHit);

// The laser's sweep: every ball along a 100-unit path through the board.
void BM_SphereCastAllHits(benchmark::State& state) {
    Board board;
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        auto all = board.world.sphereCastAll(kLauncher, kR, board.aims[i++ % board.aims.size()], 100, layerMask({8}));
        hits += all.size();
        benchmark::DoNotOptimize(all.data());
    }
    state.counters["hits per cast"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SphereCastAllHits);

// One frame of trigger contacts while the flying ball crosses the board.
void BM_TriggerStepWithOneMover(benchmark::State& state) {
    Board board;
    Object& shot = board.scene.createObject("shot");
    shot.tag = "move";
    shot.addComponent<CircleCollider>().setRadius(kR);
    float y = -8;
    for (auto _ : state) {
        y = y > 20 ? -8 : y + 25.f / 60;
        shot.transform().setLocalPosition({10 * kR, y, 0});
        board.world.step();
    }
}
BENCHMARK(BM_TriggerStepWithOneMover);

// One frame of an idle level: the board stands still, the hint arrow (no
// collider) turns and two cash balls pulse. Only the two pulsing balls are
// worked out again; the other 398 and the walls are not read.
void BM_StepWhileTheArrowTurns(benchmark::State& state) {
    Board board;
    Object& arrow = board.scene.createObject("arrow");
    Object& balls = *board.scene.find("balls");
    Object& first = balls.child(40);
    Object& second = balls.child(200);
    float angle = 0, scale = 1;
    for (auto _ : state) {
        angle = angle > 60 ? -60 : angle + 1;
        scale = scale < 0.9f ? 1 : scale - 0.002f;
        arrow.transform().setLocalRotationZ(angle);
        first.transform().setLocalScale({scale, scale, scale});
        second.transform().setLocalScale({scale, scale, scale});
        board.world.step();
    }
    state.counters["colliders worked out a step"] = board.world.colliders().refreshedAtLastSync();
}
BENCHMARK(BM_StepWhileTheArrowTurns);

}  // namespace
