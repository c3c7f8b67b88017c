#pragma once
// Timed routines: code that waits seconds or a frame and then goes on, written
// as C++20 coroutines returning Routine:
//
//     Routine Countdown::tick(int from) {   // parameters by value
//         for (int i = from; i > 0; --i) { label = i; co_await wait(1.0f); }
//     }
//     startRoutine("countdown", tick(3));
//
// Write routines as member functions taking their parameters by value: a
// coroutine lambda's captures die with the lambda.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, RealSeconds, Until, Child };
    Kind kind = Kind::None;
    double amount = 0;    // seconds asked for
    double deadline = 0;  // filled in by the scheduler
    long long frame = 0;  // frame at which the wait began (NextFrame)
    bool armed = false;   // deadline/frame computed
    std::function<bool()> predicate;
    std::coroutine_handle<> child;  // a nested routine being awaited
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;  // what ended it, for the scheduler to report with its owner
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { reset(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }
    Handle release() { return std::exchange(handle_, {}); }
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    // `co_await other()` runs a nested routine to its end.
    bool await_ready() const noexcept { return done(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> parent) noexcept {
        auto& w = parent.promise().wait;
        w = RoutineWait{};
        w.kind = RoutineWait::Kind::Child;
        w.child = release();
    }
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Awaitable that records what the routine waits for; the scheduler decides
// when the condition holds.
struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

// Resumes on the first frame at which `seconds` of scaled game time have passed.
RoutineAwaiter wait(double seconds);
// The same in unscaled real time (goes on while the time scale is 0).
RoutineAwaiter waitRealtime(double seconds);
// Resumes on the next frame.
RoutineAwaiter nextFrame();
// Resumes on the first frame at which the predicate is true (checked once a frame).
RoutineAwaiter waitUntil(std::function<bool()> predicate);

}  // namespace engine
