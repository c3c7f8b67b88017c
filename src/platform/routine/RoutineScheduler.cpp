/*
 * Drives coroutines that suspend on a wait record kept in their promise. start() runs a routine to
 * its first wait and keeps it as an entry if it is unfinished; on each step(), advance() tests
 * that wait, resumes the coroutine and arms its next wait. A stop request, a missing or inactive
 * owner and a finished run only set a flag on the entry, and sweep() later frees the flagged
 * frames. running_ holds that sweep back while a coroutine may still be executing.
 */
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/FaultGuard.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) destroyChain(e->handle);
}

void RoutineScheduler::destroyChain(Routine::Handle h) {
    if (!h) return;
    auto& w = h.promise().wait;
    if (w.kind == RoutineWait::Kind::Child && w.child) {
        // Innermost first: the link to the nested routine lives in this promise, which h.destroy()
        // ends, so w must not be touched after that call.
        destroyChain(Routine::Handle::from_address(w.child.address()));
        w.child = {};
    }
    h.destroy();
}

void RoutineScheduler::arm(RoutineWait& w) {
    // A wait is armed once, so a repeated call cannot push its deadline back.
    if (w.armed) return;
    w.armed = true;
    switch (w.kind) {
        case RoutineWait::Kind::Seconds: w.deadline = time_.time + w.amount; break;
        case RoutineWait::Kind::RealSeconds: w.deadline = time_.realtimeSinceStartup + w.amount; break;
        case RoutineWait::Kind::NextFrame: w.frame = time_.frameCount; break;
        default: break;
    }
}

// Sums of 1/60 drift by a few ulps; a wait of exactly six frames must end on the sixth.
constexpr double kEpsilon = 1e-9;

bool RoutineScheduler::ready(const RoutineWait& w) const {
    switch (w.kind) {
        case RoutineWait::Kind::None: return true;
        // With a deadline of 2.1, a clock at 2.0999999999 is 1e-10 short and still counts as due.
        case RoutineWait::Kind::Seconds: return time_.time + kEpsilon >= w.deadline;
        case RoutineWait::Kind::RealSeconds: return time_.realtimeSinceStartup + kEpsilon >= w.deadline;
        // Strictly later: a wait armed in frame 10 holds for the rest of that frame and ends in
        // frame 11.
        case RoutineWait::Kind::NextFrame: return time_.frameCount > w.frame;
        case RoutineWait::Kind::Until: return w.predicate && w.predicate();
        case RoutineWait::Kind::Child: return false;  // handled in advance()
    }
    return true;
}

void RoutineScheduler::resume(Routine::Handle h, const Component* owner) {
    RunningComponentScope running(owner);
    h.resume();
    // The exchange empties the slot, so a fault is reported once. A fault in a nested routine
    // stops here too: its parent is resumed as after a normal end.
    if (std::exception_ptr error = std::exchange(h.promise().error, nullptr))
        reportFault(static_cast<const Object*>(nullptr), owner, "timed routine", error);
}

bool RoutineScheduler::advance(Routine::Handle h, const Component* owner) {
    auto& w = h.promise().wait;
    if (w.kind == RoutineWait::Kind::Child) {
        auto child = Routine::Handle::from_address(w.child.address());
        // Recursion reaches the innermost routine first; a parent moves on only when its child has
        // finished. The child's frame is then freed and the wait reset, so no stale handle stays
        // behind for destroyChain().
        if (!advance(child, owner)) return false;
        child.destroy();
        w = RoutineWait{};
    } else if (!ready(w)) {
        return false;
    }
    // Resume until the routine waits for something that has not happened yet.
    for (;;) {
        // Cleared before resuming, so that what is read afterwards was set by this run, and arm()
        // sees an unarmed wait.
        h.promise().wait = RoutineWait{};
        resume(h, owner);
        if (h.done()) return true;
        auto& nw = h.promise().wait;
        if (nw.kind == RoutineWait::Kind::Child) {
            auto child = Routine::Handle::from_address(nw.child.address());
            // The nested routine runs at once up to its first wait.
            resume(child, owner);
            if (!child.done()) { arm(child.promise().wait); return false; }
            child.destroy();
            nw = RoutineWait{};
            continue;
        }
        // The new wait is armed but not tested, so even a wait of zero seconds or a condition that
        // already holds lasts until a later step().
        arm(nw);
        return false;
    }
}

void RoutineScheduler::start(Component& owner, std::string name, Routine routine) {
    // From here the scheduler owns the frame: it is destroyed below if the routine finishes at
    // once, otherwise through its entry.
    Routine::Handle h = routine.release();
    if (!h) return;
    ++running_;
    resume(h, &owner);
    bool finished = h.done();
    if (!finished) {
        auto& w = h.promise().wait;
        if (w.kind == RoutineWait::Kind::Child) {
            auto child = Routine::Handle::from_address(w.child.address());
            resume(child, &owner);
            if (child.done()) {
                child.destroy();
                w = RoutineWait{};
                // The nested routine ended without waiting. With the wait reset, advance() finds
                // nothing to wait for and resumes the parent immediately.
                finished = advance(h, &owner);
            } else {
                arm(child.promise().wait);
            }
        } else {
            arm(w);
        }
    }
    --running_;
    if (finished) {
        h.destroy();
        return;
    }
    // Entries live on the heap because step() may be holding a reference to one while a routine
    // starts another and the vector grows.
    entries_.push_back(std::make_unique<Entry>(Entry{Ref<Component>(&owner), &owner, std::move(name), h}));
}

void RoutineScheduler::stop(const Component& owner, const std::string& name) {
    for (auto& e : entries_)
        if (e->ownerKey == &owner && e->name == name) e->stopped = true;
    // When called from inside a routine, the flag is all that is set: sweeping now could destroy
    // the very frame that is running and shift the indices step() uses.
    if (running_ == 0) sweep();
}

void RoutineScheduler::stopAll(const Component& owner) {
    for (auto& e : entries_)
        if (e->ownerKey == &owner) e->stopped = true;
    if (running_ == 0) sweep();
}

bool RoutineScheduler::isRunning(const Component& owner, const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        // ownerKey is only an address to compare; the Ref must also still resolve for the routine
        // to count as running.
        return !e->stopped && e->ownerKey == &owner && e->name == name && e->owner;
    });
}

size_t RoutineScheduler::count() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const auto& e) { return !e->stopped; }));
}

RoutineScheduler::NextWake RoutineScheduler::nextWake() const {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    NextWake next{false, kNever, kNever};
    for (const auto& e : entries_) {
        // Such entries are due to be dropped, so they must not cause a wake-up.
        if (e->stopped || !e->owner || !e->owner->inActiveObject()) continue;
        // The wait that holds the routine is the innermost nested one.
        const RoutineWait* w = &e->handle.promise().wait;
        while (w->kind == RoutineWait::Kind::Child && w->child)
            w = &Routine::Handle::from_address(w->child.address()).promise().wait;
        switch (w->kind) {
            // Deadlines of 12.0 and 10.5 in game time give 10.5; realDeadline stays infinite if
            // nothing waits in real time.
            case RoutineWait::Kind::Seconds: next.gameDeadline = std::min(next.gameDeadline, w->deadline); break;
            case RoutineWait::Kind::RealSeconds: next.realDeadline = std::min(next.realDeadline, w->deadline); break;
            default: next.now = true; break;
        }
        if (next.now) break;
    }
    return next;
}

void RoutineScheduler::step() {
    ++running_;
    const size_t n = entries_.size();  // routines started during this step wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped) continue;
        Component* owner = e.owner.get();
        if (!owner || !owner->inActiveObject()) {
            // Deactivation ends a routine for good: it does not continue when the object becomes
            // active again.
            e.stopped = true;
            continue;
        }
        if (advance(e.handle, owner)) e.stopped = true;
    }
    --running_;
    sweep();
}

void RoutineScheduler::sweep() {
    auto it = std::remove_if(entries_.begin(), entries_.end(), [this](auto& e) {
        if (!e->stopped) return false;
        destroyChain(e->handle);
        return true;
    });
    entries_.erase(it, entries_.end());
}

}  // namespace engine
