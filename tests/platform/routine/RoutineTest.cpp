/*
 * Runs coroutines on a component by ticking a scene by hand in steps of 1/60 s. The routines
 * append the scene's frameCount to resumedAt when they wake, so one list shows both the timing and
 * the order, whatever the speed of the machine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Scene.h"

using namespace engine;

namespace {
constexpr double kStep = 1.0 / 60;

struct Burster : Component {
    std::vector<long long> resumedAt;
    Routine twoWaits() {
        co_await wait(0.077);
        resumedAt.push_back(object().scene().time().frameCount);
        co_await wait(0.073);
        resumedAt.push_back(object().scene().time().frameCount);
    }
    Routine inner() {
        co_await nextFrame();
        resumedAt.push_back(object().scene().time().frameCount);
    }
    Routine outer() {
        co_await inner();
        // Negative, to tell the parent's entry from the inner one's with the same frame number.
        resumedAt.push_back(-object().scene().time().frameCount);
    }
    Routine realtime() {
        co_await waitRealtime(0.1);
        resumedAt.push_back(object().scene().time().frameCount);
    }
    bool flag = false;
    Routine until() {
        co_await waitUntil([this] { return flag; });
        resumedAt.push_back(object().scene().time().frameCount);
    }
};
}  // namespace

// Each wait is rounded up to whole frames on its own. Together they are 0.15 s, or 9 frames, so
// carrying the remainder over would end on frame 10 instead of 11.
TEST(Routine, WaitsResumeOnTheRightFramesAt60Fps) {
    Scene scene;
    auto& b = scene.createObject("A").addComponent<Burster>();
    scene.tick(kStep);  // frame 1: the routine starts here
    b.startRoutine("burst", b.twoWaits());
    for (int i = 0; i < 20; ++i) scene.tick(kStep);
    // 0.077 s is 4.62 frames: frame 1 + 5 = 6; then 0.073 s = 4.38 frames: 6 + 5 = 11.
    EXPECT_EQ(b.resumedAt, (std::vector<long long>{6, 11}));
}

TEST(Routine, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    Scene scene;
    auto& b = scene.createObject("A").addComponent<Burster>();
    b.startRoutine("outer", b.outer());
    scene.tick(kStep);
    // The parent goes on in the same frame in which the inner routine ends.
    EXPECT_EQ(b.resumedAt, (std::vector<long long>{1, -1}));
}

TEST(Routine, StopsByNameAndWithItsObject) {
    Scene scene;
    Object& o = scene.createObject("A");
    auto& b = o.addComponent<Burster>();
    b.startRoutine("burst", b.twoWaits());
    EXPECT_TRUE(b.isRoutineRunning("burst"));
    b.stopRoutine("burst");
    EXPECT_FALSE(b.isRoutineRunning("burst"));
    b.startRoutine("burst", b.twoWaits());
    o.setActive(false);
    EXPECT_EQ(scene.routines().count(), 0u) << "deactivation ends routines";
    o.setActive(true);
    b.startRoutine("burst", b.twoWaits());
    scene.destroy(o);
    scene.tick(kStep);
    EXPECT_EQ(scene.routines().count(), 0u);
}

TEST(Routine, RealtimeWaitIgnoresTimeScaleAndUntilChecksEachFrame) {
    Scene scene;
    scene.time().timeScale = 0;
    auto& b = scene.createObject("A").addComponent<Burster>();
    b.startRoutine(b.realtime());
    b.startRoutine(b.until());
    // Five steps are 0.083 s, short of 0.1 s; the sixth reaches it although timeScale is 0. The
    // seventh passes with the flag still false, so the other routine wakes on the eighth.
    for (int i = 0; i < 5; ++i) scene.tick(kStep);
    EXPECT_TRUE(b.resumedAt.empty());
    scene.tick(kStep);
    scene.tick(kStep);
    b.flag = true;
    scene.tick(kStep);
    EXPECT_EQ(b.resumedAt, (std::vector<long long>{6, 8}));
}
