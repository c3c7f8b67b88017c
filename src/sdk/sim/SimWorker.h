#pragma once
// The ad simulator's own thread, standing in for the native SDK's: it runs
// the jobs posted to it once their time has come. Its clock is the game's
// (unscaled) time, advanced by the main thread once a frame, which then waits
// until the thread has run every job due by that time. So the simulator
// answers from another thread, after a delay, yet a headless run lands each
// answer in the same frame every time.
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace hexpop {

class SimWorker {
public:
    static constexpr const char* kThreadName = "sdk-sim";

    SimWorker();
    ~SimWorker();
    SimWorker(const SimWorker&) = delete;
    SimWorker& operator=(const SimWorker&) = delete;

    // Runs `job` on the worker once the clock reaches `due` (any thread).
    void post(double due, std::function<void()> job);
    // Main thread, once a frame: moves the clock to `now` and returns when
    // every job due by then has run.
    void advance(double now);
    double now() const;
    bool onWorker() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    void loop();
    bool dueJob() const { return !jobs_.empty() && jobs_.begin()->first <= now_; }

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::multimap<double, std::function<void()>> jobs_;  // by due time; equal times keep their order
    double now_ = 0;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace hexpop
