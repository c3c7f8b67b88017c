#pragma once
// The main-thread task queue. Native SDK callbacks arrive on threads of their
// own; the only thing they do there is queue a task here, and the task runs
// on the main thread, in a later frame. Two lists, each behind its own lock
// that is held only while entries are moved: tasks for the next frame, and
// tasks due at an engine time. Once a frame the queue runs every task queued
// before this frame (in queue order), then every delayed task whose time has
// come (in queue order). A task is never run in the frame that queued it, so
// a task that queues another one hands it to the next frame.
//
// The queue is a component of a persistent scene object named "Loom", made by
// Current() when none exists yet (or placed in the scene).
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Component.h"

namespace hexpop {

class Loom : public engine::Component {
public:
    using Task = std::function<void()>;

    static constexpr const char* kObjectName = "Loom";

    // The queue of the running scene, made on first use (main thread only);
    // nullptr when no scene runs.
    static Loom* Current();
    // Queues a task from any thread: for the next frame (seconds 0) or for
    // the first frame whose engine time reaches now + seconds. With no queue
    // to take it the task is dropped and that is logged.
    static void QueueOnMainThread(Task task) { QueueOnMainThread(std::move(task), 0); }
    static void QueueOnMainThread(Task task, float seconds);

    void awake() override;
    void onDestroy() override;
    void update() override;

    // Tasks waiting, both lists (tests, benchmarks).
    size_t pendingCount();

private:
    struct Queued {
        Task task;
        long long frame;  // frame that queued it; -1 from another thread
    };
    struct Delayed {
        double due;
        Task task;
    };

    void queue(Task task, float seconds);
    static void run(Task& task);

    std::mutex actionsLock_;
    std::vector<Queued> actions_;
    std::vector<Queued> currentActions_;
    std::mutex delayedLock_;
    std::vector<Delayed> delayed_;
    std::vector<Delayed> currentDelayed_;
    std::thread::id mainThread_;
    std::atomic<double> lastTime_{0};  // engine time of the last run, for other threads
};

}  // namespace hexpop
