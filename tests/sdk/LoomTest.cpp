// The main-thread queue: a task never runs in the frame that queued it, runs
// in queue order and may queue more (for the next frame); tasks from other
// threads run at the next frame, on the main thread; delayed tasks wait for
// engine time; a failing task is logged and the others still run.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "sdk/bridge/Loom.h"
#include "sdk/SdkTestSupport.h"

namespace hexpop::testing {
namespace {

struct EveryFrame : engine::Component {
    std::function<void()> step;
    void update() override {
        if (step) step();
    }
};

TEST(Loom, TasksRunInTheNextFrameInQueueOrderWhicheverUpdateQueuedThem) {
    engine::Scene scene;
    // One component updates before the queue runs in a frame, one after it.
    auto& before = scene.createObject("before").addComponent<EveryFrame>();
    Loom* loom = Loom::Current();
    ASSERT_NE(loom, nullptr);
    EXPECT_EQ(loom->object().name, "Loom");
    EXPECT_EQ(Loom::Current(), loom) << "one queue per scene";
    auto& after = scene.createObject("after").addComponent<EveryFrame>();

    std::vector<std::string> ran;
    auto frame = [&] { return std::to_string(scene.time().frameCount); };
    auto note = [&](std::string what) { return [&, what] { ran.push_back(what + "@" + frame()); }; };
    before.step = [&] {
        if (scene.time().frameCount != 1) return;
        Loom::QueueOnMainThread(note("before"));
        Loom::QueueOnMainThread([&] {
            ran.push_back("chained@" + frame());
            Loom::QueueOnMainThread(note("queued by a task"));
        });
    };
    after.step = [&] {
        if (scene.time().frameCount == 1) Loom::QueueOnMainThread(note("after"));
    };

    for (int i = 0; i < 3; ++i) scene.tick(1.0 / 60);
    EXPECT_EQ(ran, (std::vector<std::string>{"before@2", "chained@2", "after@2", "queued by a task@3"}));
    EXPECT_EQ(loom->pendingCount(), 0u);
}

TEST(Loom, ATaskFromAnotherThreadRunsOnTheMainThread) {
    engine::Scene scene;
    Loom::Current();
    scene.tick(1.0 / 60);
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id ranOn;
    bool ranBeforeTick = false;
    std::thread native([&] { Loom::QueueOnMainThread([&] { ranOn = std::this_thread::get_id(); }); });
    native.join();
    ranBeforeTick = ranOn != std::thread::id();
    scene.tick(1.0 / 60);
    EXPECT_FALSE(ranBeforeTick);
    EXPECT_EQ(ranOn, main);
}

TEST(Loom, ADelayedTaskRunsOnTheFirstFrameWhoseEngineTimeReachesItsDueTime) {
    engine::Scene scene;
    Loom::Current();
    long long ranAt = -1;
    Loom::QueueOnMainThread([&] { ranAt = scene.time().frameCount; }, 2.0f);
    // Frames of 0.1 s: the engine time reaches 2 s on frame 20.
    for (int i = 0; i < 25; ++i) scene.tick(0.1);
    EXPECT_EQ(ranAt, 20);
}

TEST(Loom, AFailingTaskIsLoggedAndTheNextOneStillRuns) {
    engine::Scene scene;
    Loom::Current();
    ScopedLog log;
    bool second = false;
    Loom::QueueOnMainThread([] { throw std::runtime_error("boom"); });
    Loom::QueueOnMainThread([&] { second = true; });
    scene.tick(1.0 / 60);
    EXPECT_TRUE(second);
    EXPECT_TRUE(log.has("Loom: a queued task failed: boom")) << log.text();
}

TEST(Loom, WithoutAQueueATaskFromAnotherThreadIsDroppedAndLogged) {
    ScopedLog log;
    bool ran = false;
    std::thread native([&] { Loom::QueueOnMainThread([&] { ran = true; }); });
    native.join();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.has("no main-thread queue")) << log.text();
}

}  // namespace
}  // namespace hexpop::testing
