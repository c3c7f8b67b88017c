#pragma once
// The scene: owns every object, runs the frame, defers destruction to the end
// of the frame, and hosts the per-scene systems (tweens, physics, ...).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/routine/RoutineScheduler.h"

namespace engine {

class Scene;

// A service of the scene that runs once a frame after the components' update
// and the routines, in ascending `order` (tweens, then physics, ...).
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual int order() const { return 0; }
    // A system without a step of its own (a list the drawing keeps) is
    // dropped from the frame's steps once the default has run.
    virtual void step();
    // True while the system has work for the next frame (a tween running):
    // a window's main loop then goes on at the display's rate instead of idling.
    virtual bool busy() const { return false; }
    // True while all the system is busy with is motion at one steady rate
    // that has already moved for two frames or more (a linear tween under
    // way): two frames of it that showed nothing then tell that it changes
    // the picture at most every other frame, so the next frame may come a
    // display period later without missing a change.
    virtual bool busyOnlySteadily() const { return false; }

private:
    friend class Scene;
    Scene* scene_ = nullptr;  // set when the scene takes it
    bool steps_ = true;       // false once the default step has run
};

// Told of changes to the transforms marked with a world stamp (see Transform::worldStamp).
class TransformWatcher {
public:
    virtual void transformChanged(Transform& transform) = 0;

protected:
    ~TransformWatcher() = default;
};

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene most recently made that still lives (one runs at a time).
    static Scene* current();

    Object& createObject(std::string name, Object* parent = nullptr);
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
    // Walks names from a root object: "SUIManager/UIRoot/MainRoot". Finds
    // inactive objects too; nullptr when a name is missing.
    Object* find(const std::string& path) const;

    // Destroys the object (and its children) at the end of this frame, or
    // `delay` seconds of game time from now. Handles stay true until then.
    void destroy(Object& obj, float delay = 0);
    void destroy(Component& component);

    // Wakes a tree built with awakeNow = false (templates): awake for every
    // component under an active root first, then onEnable.
    void wake(Object& root);

    // One frame: time, start, update, routines, systems, lateUpdate, destruction.
    void tick(double realSeconds);
    // Runs the end-of-frame destruction now (tests; tick does it itself).
    void flushDestroyed();

    // Asks the app to quit after this frame (the player declined, a quit button).
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // --- idling: a window's main loop sleeps while nothing moves ---
    // Asks for the next frame at the display's rate: whatever moves by itself
    // (a playing animation, live particles) asks every frame it moves.
    void requestFrame() { frameRequested_ = true; }
    // When the scene has work again, for a window deciding when to run the
    // next frame. Clears the requests.
    struct NextWork {
        // Real seconds: 0 when the next frame is needed at once (a request,
        // a busy system, a routine waiting a frame or a condition, starts or
        // destruction pending), otherwise until the earliest routine wait or
        // delayed destruction ends; infinity when nothing is due.
        double seconds = 0;
        // The work needed at once is only steady motion already under way
        // (SceneSystem::busyOnlySteadily; no request, no routine waiting a
        // frame, nothing starting or being destroyed): a window may stretch
        // its frames while they show nothing.
        bool steadyOnly = false;
    };
    NextWork takeNextWork();
    // Clears the requests alone, for a frame that goes on at once anyway; 0.
    double takeFrameRequest() {
        frameRequested_ = false;
        return 0;
    }
    // Grows whenever the tree's shape or what is active in it changes (an
    // object made, moved in the tree or destroyed, a component enabled or
    // disabled), so lists of what a frame visits know when to rebuild.
    std::uint64_t structureStamp() const { return structureStamp_; }
    void structureChanged() { ++structureStamp_; }
    void setTransformWatcher(TransformWatcher* watcher) { transformWatcher_ = watcher; }
    TransformWatcher* transformWatcher() const { return transformWatcher_; }

    void broadcastApplicationPause(bool paused);
    void broadcastApplicationFocus(bool focused);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    Random& random() { return Random::global(); }
    RoutineScheduler& routines() { return routines_; }

    // The scene's system of type T, made on first use as T(scene).
    // Many components ask for a system every frame: each type has a slot of
    // its own, so that costs no hashing of type names.
    template <class T>
    T& system() {
        const size_t slot = systemSlot<T>();
        if (slot < systemSlots_.size() && systemSlots_[slot]) return static_cast<T&>(*systemSlots_[slot]);
        auto made = std::make_unique<T>(*this);
        T& ref = *made;
        addSystem(std::move(made));
        if (slot >= systemSlots_.size()) systemSlots_.resize(slot + 1, nullptr);
        systemSlots_[slot] = &ref;
        return ref;
    }
    template <class T>
    T* findSystem() const {
        const size_t slot = systemSlot<T>();
        return slot < systemSlots_.size() ? static_cast<T*>(systemSlots_[slot]) : nullptr;
    }

    size_t objectCount() const;
    size_t componentCount() const { return components_.size(); }

private:
    friend class Object;
    friend class Component;
    friend class Transform;
    friend class SceneSystem;

    void addSystem(std::unique_ptr<SceneSystem> system);
    void makeSteppingOrder();
    static size_t newSystemSlot();
    template <class T>
    static size_t systemSlot() {
        static const size_t slot = newSystemSlot();
        return slot;
    }
    void registerComponent(Component& c) {
        c.order_ = nextComponentOrder_++;
        components_.push_back(&c);
    }
    // A component of the call lists, with its creation order beside it so a
    // place in the list is found without touching the component.
    struct CallEntry {
        std::uint64_t order;
        Component* component;
    };
    // The component joins the lists whose callback it overrides (it has just
    // been enabled); one already there stays where it is.
    void enterCallLists(Component& c);
    void enterCallList(std::vector<CallEntry>& list, Component& c);
    // Drops the members that were disabled, destroyed or found to use the
    // default callback since the last time.
    void compactCallLists();
    // Calls `callback` of every started member still active and enabled, in
    // creation order, including those enabled during the loop further down.
    template <class Call>
    void runCallList(std::vector<CallEntry>& list, bool Component::*overrides, const char* name, Call call);
    void queueStart(Component& c) { pendingStart_.push_back(Ref<Component>(&c)); }
    void runStarts();
    void tearDown(Object& obj);
    void deleteTornDown(const std::vector<Object*>& doomed);
    void deliverEnable(Component& c);
    void deliverDisable(Component& c);

    Time time_;
    Input input_;
    RoutineScheduler routines_{time_};
    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Component*> components_;  // in creation order; compacted at flush
    // Those of them that are enabled in an active object and whose update
    // (lateUpdate) is their own, not the default that does nothing, in
    // creation order: a frame calls only these. A component joins when it is
    // enabled and leaves at the next compaction after it is disabled,
    // destroyed or its default has run, so a frame never visits the many
    // components of hidden screens and pooled objects.
    std::vector<CallEntry> updating_, lateUpdating_;
    bool callListsStale_ = false;  // some member may have to leave
    std::uint64_t nextComponentOrder_ = 0;
    // The list a frame is calling now and the place it has reached in it: a
    // component that joins in front of that place moves it on by one.
    const std::vector<CallEntry>* callingList_ = nullptr;
    size_t callingAt_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<Ref<Component>> pendingDestroyComponents_;
    struct Delayed { Ref<Object> obj; double at; };
    std::vector<Delayed> delayed_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;  // owned, in the order made
    std::vector<SceneSystem*> systemOrder_;
    std::vector<SceneSystem*> steppingOrder_;    // those of systemOrder_ with a step of their own
    bool steppingOrderStale_ = false;            // a default step ran since it was made
    std::vector<SceneSystem*> systemsStepping_;  // the copy tick() steps
    std::vector<SceneSystem*> systemSlots_;  // by systemSlot<T>(); nullptr where none was made
    bool tearingDown_ = false;
    bool quitRequested_ = false;
    bool frameRequested_ = false;
    std::uint64_t structureStamp_ = 0;
    TransformWatcher* transformWatcher_ = nullptr;
};

// Shorthands for game code.
inline void destroy(Object* obj, float delay = 0) {
    if (obj) obj->scene().destroy(*obj, delay);
}
template <class T>
inline void destroy(const Ref<T>& ref, float delay = 0) {
    if (ref) destroy(&ref->object(), delay);
}
inline void destroy(const Ref<Object>& ref, float delay = 0) {
    if (ref) ref->scene().destroy(*ref.get(), delay);
}

}  // namespace engine
