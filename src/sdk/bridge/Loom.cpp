/*
 * Carries tasks from any thread to the main thread and runs them from the scene's update. A
 * registry lock guards which queue is current, and each queue has one lock per task list. Queueing
 * takes the registry lock first and a list lock inside it; update holds a list lock only while it
 * moves entries out, then runs them unlocked. Tasks can therefore queue further tasks.
 */
#include "sdk/bridge/Loom.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace hexpop {
namespace {
// Guards `current`: other threads look the queue up while the main thread may
// be making or destroying it.
std::mutex& registryLock() {
    static std::mutex m;
    return m;
}
Loom* current = nullptr;
// The thread the last queue was made on: the one that may make the next.
std::atomic<std::thread::id> mainThread{std::thread::id()};
}  // namespace

// The registry lock is released before the component is made, because awake takes the same
// non-recursive mutex and would deadlock.
Loom* Loom::Current() {
    {
        std::lock_guard lock(registryLock());
        if (current) return current;
    }
    engine::Scene* scene = engine::Scene::current();
    if (!scene) return nullptr;
    engine::Object& host = scene->createObject(kObjectName);
    return &host.addComponent<Loom>();  // awake registers it
}

void Loom::awake() {
    mainThread_ = std::this_thread::get_id();
    mainThread = mainThread_;
    // Primes the time for other threads before the first update: at engine time 50, a 3-second
    // delay queued from another thread is due at 53, not at 3.
    lastTime_ = object().scene().time().time;
    std::lock_guard lock(registryLock());
    if (current && current != this) engine::Log::warn("Loom: a second queue in the scene; the newer one takes the tasks");
    current = this;
}

void Loom::onDestroy() {
    std::lock_guard lock(registryLock());
    // An older queue that was already replaced must not unregister the newer one.
    if (current == this) current = nullptr;
}

void Loom::QueueOnMainThread(Task task, float seconds) {
    if (!task) return;
    {
        // Held through queue(), so onDestroy cannot unregister the queue while a task is being
        // added.
        std::lock_guard lock(registryLock());
        if (current) {
            current->queue(std::move(task), seconds);
            return;
        }
    }
    // No queue yet: the main thread may make one; another thread may not.
    if (std::this_thread::get_id() == mainThread.load()) {
        if (Loom* made = Current()) {
            made->queue(std::move(task), seconds);
            return;
        }
    }
    engine::Log::warn("Loom: no main-thread queue runs; a task was dropped");
}

void Loom::queue(Task task, float seconds) {
    const bool onMain = std::this_thread::get_id() == mainThread_;
    if (seconds <= 0) {
        // The scene's clock is read only on the queue's own thread. The -1 from other threads is
        // below any frame count, so the next collection takes the task.
        const long long frame = onMain ? object().scene().time().frameCount : -1;
        std::lock_guard lock(actionsLock_);
        actions_.push_back({std::move(task), frame});
        return;
    }
    // Another thread counts its delay from the last update's time.
    const double now = onMain ? object().scene().time().time : lastTime_.load();
    std::lock_guard lock(delayedLock_);
    delayed_.push_back({now + seconds, std::move(task)});
}

// Exceptions end here, so one failing task does not keep the rest of the batch from running.
void Loom::run(Task& task) {
    try {
        task();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Loom: a queued task failed: ") + e.what());
    } catch (...) {
        engine::Log::error("Loom: a queued task failed with an unknown error");
    }
}

void Loom::update() {
    const long long frame = object().scene().time().frameCount;
    const double now = object().scene().time().time;
    lastTime_ = now;
    {
        std::lock_guard lock(actionsLock_);
        currentActions_.clear();
        // Tasks this frame queued wait for the next one; the rest go, in order.
        size_t kept = 0;
        // Kept entries slide to the front in order: in frame 7, entries marked 6, 7 and -1 give a
        // batch of 6 and -1, and 7 moves to slot 0.
        for (auto& q : actions_) {
            if (q.frame < frame) currentActions_.push_back(std::move(q));
            else actions_[kept++] = std::move(q);
        }
        actions_.resize(kept);
    }
    for (auto& q : currentActions_) run(q.task);
    currentActions_.clear();

    {
        std::lock_guard lock(delayedLock_);
        currentDelayed_.clear();
        size_t kept = 0;
        for (auto& d : delayed_) {
            // A task due at 10.5 stays through an update at 10.48 and runs in the one at 10.51.
            if (d.due <= now) currentDelayed_.push_back(std::move(d));
            else delayed_[kept++] = std::move(d);
        }
        delayed_.resize(kept);
    }
    for (auto& d : currentDelayed_) run(d.task);
    currentDelayed_.clear();
}

size_t Loom::pendingCount() {
    // Takes both locks together without a deadlock; a batch already moved out for running is not
    // counted.
    std::scoped_lock lock(actionsLock_, delayedLock_);
    return actions_.size() + delayed_.size();
}

}  // namespace hexpop
