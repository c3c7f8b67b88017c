#pragma once
// One fault policy for game code: an exception that escapes a callback (a
// lifecycle step such as update, a tween's completion action, a button
// handler, a message receiver, a routine, a queued task) is logged in one line
// with the object's path and the component, and the frame goes on. Bad data
// never takes the game down.
//
//     guarded(component, "update", [&] { component.update(); });
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Component;
class Object;
class Tracked;

// The class name of a component without its namespace ("Loding").
std::string componentTypeName(const Component& component);

// Logs "<object path> (<Component>): <callback> failed: <what>; the game goes on".
// Either pointer may be null.
void reportFault(const Object* object, const Component* component, std::string_view callback,
                 std::exception_ptr error);
// The same for what a tween acts on (an object or a component), started by
// `owner` (may be null).
void reportTweenFault(const Tracked* target, const Component* owner, std::string_view callback, std::exception_ptr error);

// The component whose callback is running now (nullptr between callbacks):
// a tween made from it reports a fault of its completion action as its own.
const Component* runningComponent();

class RunningComponentScope {
public:
    explicit RunningComponentScope(const Component* component);
    ~RunningComponentScope();
    RunningComponentScope(const RunningComponentScope&) = delete;
    RunningComponentScope& operator=(const RunningComponentScope&) = delete;

private:
    const Component* previous_;
};

template <class F>
bool guarded(const Component& component, std::string_view callback, F&& f) {
    RunningComponentScope running(&component);
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        reportFault(static_cast<const Object*>(nullptr), &component, callback, std::current_exception());
        return false;
    }
}

template <class F>
bool guarded(const Tracked* target, const Component* owner, std::string_view callback, F&& f) {
    RunningComponentScope running(owner);
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        reportTweenFault(target, owner, callback, std::current_exception());
        return false;
    }
}

}  // namespace engine
