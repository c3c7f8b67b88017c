#pragma once
// Behaviour attached to an object. The scene calls the lifecycle in this order:
// awake (when made, or when first active), onEnable, start (before the first
// update), update every frame while active and enabled, lateUpdate, onDisable,
// onDestroy. onTriggerEnter, onApplicationPause and onApplicationFocus arrive
// as the events happen.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <unordered_map>

#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace engine {

class Object;
class Transform;
class Collider;

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    const Object* trackedObject() const override { return object_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && inActiveObject_ && !destroyPending_; }
    // The object's activeInHierarchy(), kept beside the component's own flags
    // so that a frame's walk over the components need not visit the objects.
    bool inActiveObject() const { return inActiveObject_; }
    bool destroyPending() const { return destroyPending_; }

    // Tells the screen-layer canvas this component draws under that its drawing changed (see Object::setDrawMark).
    void markDrawChanged() const;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // The defaults do nothing and say so: the scene's frame loop leaves a
    // component whose update (or lateUpdate) is the default out from then on,
    // instead of calling it every frame. (So an override never calls these.)
    virtual void update();
    virtual void lateUpdate();
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider& other) {}
    virtual void onApplicationPause(bool paused) {}
    virtual void onApplicationFocus(bool focused) {}

    // --- messages by name ---
    using MessageReceiver = std::function<void(const std::any&)>;
    void receive(const std::string& message, MessageReceiver receiver);
    bool hasReceiver(const std::string& message) const;

    // --- timed routines ---
    // Starts a routine owned by this component. It runs at once up to its first
    // wait, and ends when stopped, when it finishes, or when this component's
    // object is destroyed or deactivated. Starting a name that already runs
    // adds a second routine under that name; stopRoutine ends all of them.
    void startRoutine(const std::string& name, Routine routine);
    void startRoutine(Routine routine) { startRoutine(std::string(), std::move(routine)); }
    void stopRoutine(const std::string& name);
    void stopAllRoutines();
    bool isRoutineRunning(const std::string& name) const;

protected:
    // Writes a field the drawing reads, marking the drawing changed when the value differs.
    template <class Field, class Value>
    void setDrawn(Field& field, Value&& value) {
        if (field == value) return;
        field = std::forward<Value>(value);
        markDrawChanged();
    }

private:
    friend class Object;
    friend class Scene;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;  // onEnable delivered, onDisable not yet
    bool destroyPending_ = false;
    bool inActiveObject_ = false;  // set by the object whenever its activeInHierarchy changes
    bool updates_ = true, lateUpdates_ = true;  // until the default ran once
    std::uint64_t order_ = 0;                   // place in the scene's creation order
    std::unordered_map<std::string, MessageReceiver> receivers_;
};

}  // namespace engine
