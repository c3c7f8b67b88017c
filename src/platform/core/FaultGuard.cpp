/*
 * Turns an exception that escaped a callback into one error line. guarded() notes the running
 * component in a RunningComponentScope, runs the callback and, on a throw, hands the exception to
 * reportFault() or to reportTweenFault(), which works out the object and component and ends in
 * reportFault(). g_running is one plain global, so the scopes must nest on one thread.
 */
#include "platform/core/FaultGuard.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace engine {

std::string componentTypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangled text is allocated with malloc, hence std::free as the deleter; when demangling
    // fails the raw name is used.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    if (auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

namespace {
const Component* g_running = nullptr;

std::string whatOf(std::exception_ptr error) {
    // An exception_ptr can be looked into only by rethrowing it. Null, or a thrown value that is
    // no std::exception, ends at the fixed text below.
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "an unknown error";
}
}  // namespace

void reportFault(const Object* object, const Component* component, std::string_view callback,
                 std::exception_ptr error) {
    if (!object && component && component->alive()) object = &component->object();
    std::string where = object && object->alive() ? object->path() : std::string("(no object)");
    if (component && component->alive()) where += " (" + componentTypeName(*component) + ")";
    Log::error(where + ": " + std::string(callback) + " failed: " + whatOf(error) + "; the game goes on");
}

const Component* runningComponent() { return g_running; }

// Keeps the outer component: when A's callback enables B, B is the running one during its own
// callback and A is again afterwards.
RunningComponentScope::RunningComponentScope(const Component* component) : previous_(g_running) {
    g_running = component;
}
RunningComponentScope::~RunningComponentScope() { g_running = previous_; }

void reportTweenFault(const Tracked* target, const Component* owner, std::string_view callback, std::exception_ptr error) {
    const Object* object = nullptr;
    if (target && target->alive()) {
        object = dynamic_cast<const Object*>(target);
        if (auto* component = dynamic_cast<const Component*>(target)) {
            object = &component->object();
            if (!owner) owner = component;
        }
    }
    if (owner && !owner->alive()) owner = nullptr;
    // The tween acts on an object other than its owner's: the line starts with the owner's path,
    // and the target's path goes into the callback text.
    if (owner && object && &owner->object() != object)
        return reportFault(static_cast<const Object*>(nullptr), owner,
                           std::string(callback) + " (of a tween on " + object->path() + ")", error);
    reportFault(object, owner, callback, error);
}

}  // namespace engine
