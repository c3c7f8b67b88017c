#pragma once
// Runs the timed routines of a scene once a frame, after the components' update.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace engine {

class Component;
struct Time;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();

    void start(Component& owner, std::string name, Routine routine);
    void stop(const Component& owner, const std::string& name);
    void stopAll(const Component& owner);
    bool isRunning(const Component& owner, const std::string& name) const;
    size_t count() const;

    // When a routine is next due: at once (one waits a frame or a condition),
    // or at the earliest deadline in game time and in real time (infinity
    // for none).
    struct NextWake {
        bool now = false;
        double gameDeadline;
        double realDeadline;
    };
    NextWake nextWake() const;

    // Resumes every routine whose wait is over. Routines started meanwhile
    // run at once up to their first wait and are checked from the next frame.
    void step();

private:
    struct Entry {
        Ref<Component> owner;
        const Component* ownerKey;
        std::string name;
        Routine::Handle handle;
        bool stopped = false;
    };
    // Advances one routine as far as it goes this frame; true when finished.
    bool advance(Routine::Handle h, const Component* owner);
    // Resumes h; a fault that ended it is logged with its owner (the fault policy).
    static void resume(Routine::Handle h, const Component* owner);
    bool ready(const RoutineWait& w) const;
    void arm(RoutineWait& w);
    void destroyChain(Routine::Handle h);
    void sweep();

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    int running_ = 0;  // nesting depth of step()/start() resumes
};

}  // namespace engine
