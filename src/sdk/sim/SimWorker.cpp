/*
 * Runs timed jobs on one thread against a clock that advance() moves. mutex_ guards the jobs, the
 * clock and the flags; wake_ tells loop() that something changed, and idle_ tells advance() that
 * nothing due is left.
 */
#include "sdk/sim/SimWorker.h"

#include <pthread.h>

#include <algorithm>

namespace hexpop {

// thread_ is declared last, so the mutex and queue that loop() uses exist before it starts.
SimWorker::SimWorker() : thread_([this] { loop(); }) { pthread_setname_np(thread_.native_handle(), kThreadName); }

SimWorker::~SimWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SimWorker::post(double due, std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.emplace(due, std::move(job));
    }
    wake_.notify_all();
}

void SimWorker::advance(double now) {
    std::unique_lock lock(mutex_);
    now_ = std::max(now_, now);
    // Must not be called from a job: busy_ would stay true and the wait below would never end.
    if (!dueJob() && !busy_) return;
    wake_.notify_all();
    idle_.wait(lock, [this] { return !busy_ && !dueJob(); });
}

double SimWorker::now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

void SimWorker::loop() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (!dueJob()) {
            idle_.notify_all();
            wake_.wait(lock);
            continue;
        }
        auto first = jobs_.begin();
        std::function<void()> job = std::move(first->second);
        jobs_.erase(first);
        busy_ = true;
        // Unlocked while the job runs, so that it can call post() or now().
        lock.unlock();
        job();
        // Releases the job's captures before busy_ clears, so advance() waits for that too.
        job = nullptr;
        lock.lock();
        busy_ = false;
    }
    idle_.notify_all();
}

}  // namespace hexpop
