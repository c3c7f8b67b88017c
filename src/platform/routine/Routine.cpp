/*
 * Builds the awaiters routines suspend on; each carries a RoutineWait that await_suspend moves
 * into the promise.
 */
#include "platform/routine/Routine.h"

namespace engine {

// Stored rather than rethrown, so the routine still reaches its final suspend and done() turns
// true with `error` set.
void Routine::promise_type::unhandled_exception() { error = std::current_exception(); }

static RoutineAwaiter make(RoutineWait::Kind kind, double amount) {
    RoutineAwaiter a;
    a.wait.kind = kind;
    a.wait.amount = amount;
    return a;
}

RoutineAwaiter wait(double seconds) { return make(RoutineWait::Kind::Seconds, seconds); }
RoutineAwaiter waitRealtime(double seconds) { return make(RoutineWait::Kind::RealSeconds, seconds); }
RoutineAwaiter nextFrame() { return make(RoutineWait::Kind::NextFrame, 0); }
RoutineAwaiter waitUntil(std::function<bool()> predicate) {
    RoutineAwaiter a = make(RoutineWait::Kind::Until, 0);
    a.wait.predicate = std::move(predicate);
    return a;
}

}  // namespace engine
