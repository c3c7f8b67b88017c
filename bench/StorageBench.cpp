// Building object trees from templates: a 200-node template with a few
// components per node, and copying the same tree as a live object.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Scene.h"
#include "platform/storage/ComponentRegistry.h"
#include "platform/storage/Template.h"

namespace {

using namespace engine;

// Between them the three bench components hold a string, a colour, an int, floats, a vector, an
// object reference, a bool and a list, so building a node fills fields of all these kinds.
struct BenchSprite : Component {
    std::string sprite;
    Color color;
    int order = 0;
};
struct BenchMover : Component {
    float speed = 0;
    Vec3 target;
    Ref<Object> follow;
};
struct BenchCollider : Component {
    float radius = 0;
    bool trigger = false;
    std::vector<float> steps;
};

// The type and field names given here must match the keys benchNode writes, and must be registered
// before the template is loaded.
void registerBenchComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<BenchSprite>("BenchSprite").field("sprite", &BenchSprite::sprite).field("color", &BenchSprite::color)
        .field("order", &BenchSprite::order);
    r.add<BenchMover>("BenchMover").field("speed", &BenchMover::speed).field("target", &BenchMover::target)
        .field("follow", &BenchMover::follow);
    r.add<BenchCollider>("BenchCollider").field("radius", &BenchCollider::radius)
        .field("trigger", &BenchCollider::trigger).field("steps", &BenchCollider::steps);
}

// The index varies the name, position and order: benchNode(4) is "Node4" at (6, -2, 0) with order
// 4.
nlohmann::json benchNode(int index) {
    nlohmann::json node = {
        {"name", "Node" + std::to_string(index)},
        {"transform", {{"position", {index * 1.5, -index * 0.5, 0}}, {"scale", {1, 1, 1}}}},
        {"components",
         {{{"type", "BenchSprite"}, {"sprite", "ball_red"}, {"color", "#ff8800ff"}, {"order", index}},
          {{"type", "BenchMover"}, {"speed", 3.5}, {"target", {1, 2, 0}}, {"follow", {{"ref", ""}}}},
          {{"type", "BenchCollider"}, {"radius", 0.5}, {"trigger", true}, {"steps", {0.1, 0.2, 0.3}}}}},
        {"children", nlohmann::json::array()}};
    return node;
}

// A root with 9 groups of 22 children, 200 nodes in all.
TemplateRef makeBenchTemplate() {
    registerBenchComponents();
    nlohmann::json root = benchNode(0);
    int next = 1;
    for (int g = 0; g < 9; ++g) {
        nlohmann::json group = benchNode(next++);
        // A full group uses 23 numbers, itself and 22 children, so eight groups end at node 184.
        // The ninth is node 185, and the limit on next stops it after 14 children, 186 to 199;
        // with the root that makes 200.
        for (int c = 0; c < 22 && next < 200; ++c) group["children"].push_back(benchNode(next++));
        // push_back copies the group, so its children have to be in place by now.
        root["children"].push_back(group);
    }
    std::string file = (std::filesystem::temp_directory_path() / "hexpop_bench_template.json").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loader opens it.
    std::ofstream(file) << root.dump();
    TemplateLoadResult loaded = loadTemplateFile(file, "bench/template");
    std::filesystem::remove(file);
    return loaded.ref;
}

// Times `build` alone; tearing the tree down again is left out.
template <class Build>
void timeBuilds(benchmark::State& state, Scene& scene, Build build) {
    for (auto _ : state) {
        Object& made = build();
        benchmark::DoNotOptimize(&made);
        // Each copy is removed before the next is built, so the scene does not grow from one
        // iteration to the next.
        state.PauseTiming();
        scene.destroy(made);
        scene.tick(1.0 / 60);  // runs the queued starts and the destruction
        state.ResumeTiming();
    }
}

void BM_InstantiateTemplate200Nodes(benchmark::State& state) {
    TemplateRef templ = makeBenchTemplate();
    // A failed load shows up as an empty reference; the benchmark is then reported as an error and
    // never reaches the timed loop.
    if (!templ) return state.SkipWithError("bench template did not load");
    Scene scene;
    timeBuilds(state, scene, [&]() -> Object& { return instantiate(scene, templ, nullptr); });
}
BENCHMARK(BM_InstantiateTemplate200Nodes)->Unit(benchmark::kMicrosecond);

void BM_CopyLiveTree200Nodes(benchmark::State& state) {
    TemplateRef templ = makeBenchTemplate();
    if (!templ) return state.SkipWithError("bench template did not load");
    Scene scene;
    // The original is built once, outside the timing, and is never passed to destroy, so every
    // iteration copies the same tree.
    Object& original = instantiate(scene, templ, nullptr);
    timeBuilds(state, scene, [&]() -> Object& { return instantiate(original, nullptr); });
}
BENCHMARK(BM_CopyLiveTree200Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
