/*
 * Runs the frame of an object tree and decides when its components hear their callbacks. A tick
 * advances the clock, then runs queued starts, updates, routines, systems and late updates, and
 * ends with the destruction that is due. Enabling a component enters it in the call lists and
 * queues its start; disabling only marks the lists stale, and a later compaction takes it out.
 * Destruction is queued as weak handles; flushDestroyed sends the callbacks, then drops the raw
 * pointers from the lists, and deletes the objects last.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <unordered_set>

#include "platform/core/FaultGuard.h"

namespace engine {
namespace {
Scene* g_current = nullptr;
}

void SceneSystem::step() {
    // A system that reaches this default has nothing to do each frame. Before the scene has taken
    // it, scene_ is null and the flag alone is enough, because makeSteppingOrder reads it.
    steps_ = false;
    if (scene_) scene_->steppingOrderStale_ = true;
}

Scene::Scene() { g_current = this; }

Scene::~Scene() {
    // Objects go first, with their onDisable/onDestroy, while systems still exist.
    tearingDown_ = true;
    // destroy only queues here, so roots_ does not change while it is walked.
    for (auto& r : roots_) destroy(*r);
    flushDestroyed();
    roots_.clear();
    systemOrder_.clear();
    steppingOrder_.clear();
    systemSlots_.clear();
    systems_.clear();
    // A scene made later may already be the current one, and then it stays so.
    if (g_current == this) g_current = nullptr;
}

Scene* Scene::current() { return g_current; }

Object& Scene::createObject(std::string name, Object* parent) {
    auto obj = std::make_unique<Object>(*this, std::move(name));
    // The object lives on the heap, so this reference stays valid when the owning vector grows.
    Object& ref = *obj;
    ref.parent_ = parent;
    ref.activeInHierarchy_ = parent ? parent->activeInHierarchy() : true;
    (parent ? parent->children_ : roots_).push_back(std::move(obj));
    structureChanged();
    return ref;
}

Object* Scene::find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name != first) continue;
        if (slash == std::string::npos) return r.get();
        // Several roots may share a name, so a miss below one goes on to the next. For "A/B" the
        // root is "A" and the rest, "B", is looked up under it.
        if (Object* o = r->find(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

void Scene::destroy(Object& obj, float delay) {
    if (delay > 0) {
        delayed_.push_back({Ref<Object>(&obj), time_.time + delay});
        return;
    }
    // The flag is set by tearDown, not here. Two calls in one frame therefore queue the object
    // twice, and flushDestroyed skips the second handle.
    if (obj.destroyPending_) return;
    pendingDestroy_.push_back(Ref<Object>(&obj));
}

void Scene::destroy(Component& c) {
    if (c.destroyPending_) return;
    pendingDestroyComponents_.push_back(Ref<Component>(&c));
}

void Scene::wake(Object& root) {
    std::vector<Component*> woken;
    auto collect = [&](auto& self, Object& o) -> void {
        // An inactive object ends the descent, so nothing below it is woken either.
        if (!o.activeInHierarchy()) return;
        for (auto& c : o.components_)
            if (!c->awoken_) woken.push_back(c.get());
        for (auto& ch : o.children_) self(self, *ch);
    };
    collect(collect, root);
    for (Component* c : woken) {
        c->awoken_ = true;
        guarded(*c, "awake", [c] { c->awake(); });
    }
    // An awake may have disabled a component or deactivated its object, so the state is read again
    // before onEnable.
    for (Component* c : woken)
        if (c->enabled_ && c->object().activeInHierarchy() && !c->destroyPending_) deliverEnable(*c);
}

void Scene::deliverEnable(Component& c) {
    // This flag pairs the callbacks: onEnable does not repeat until an onDisable has come between,
    // and deliverDisable does nothing unless onEnable was delivered.
    if (c.enableNotified_) return;
    c.enableNotified_ = true;
    enterCallLists(c);
    structureChanged();
    guarded(c, "onEnable", [&c] { c.onEnable(); });
    // A component enabled, disabled and enabled again before its start is queued twice; started_
    // makes runStarts pass over the second entry.
    if (!c.started_) queueStart(c);
}

void Scene::deliverDisable(Component& c) {
    if (!c.enableNotified_) return;
    c.enableNotified_ = false;
    // The entry stays in its list for now, so disabling in the middle of a call loop shifts
    // nothing. runCallList checks the state before each call.
    callListsStale_ = true;
    structureChanged();
    guarded(c, "onDisable", [&c] { c.onDisable(); });
}

void Scene::runStarts() {
    if (pendingStart_.empty()) return;
    // The batch is moved out because a start may enable other components. Those go into the
    // emptied queue and wait for the next runStarts.
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : batch) {
        Component* c = ref.get();
        if (!c || c->started_ || c->destroyPending_) continue;
        if (!c->isActiveAndEnabled()) continue;  // started when enabled again
        c->started_ = true;
        guarded(*c, "start", [c] { c->start(); });
    }
}

void Scene::tick(double realSeconds) {
    time_.advance(realSeconds);

    runStarts();
    // Components made during the updates wait for the next frame (they start first).
    if (callListsStale_) compactCallLists();
    runCallList(updating_, &Component::updates_, "update", [](Component& c) { c.update(); });
    routines_.step();
    // A system's step may make another system (a click handler's first tween):
    // step a copy, and the new one from the next frame. The copy's storage
    // is kept from frame to frame.
    systemsStepping_.assign(steppingOrder_.begin(), steppingOrder_.end());
    for (SceneSystem* s : systemsStepping_) s->step();
    if (steppingOrderStale_) makeSteppingOrder();
    if (callListsStale_) compactCallLists();
    runCallList(lateUpdating_, &Component::lateUpdates_, "lateUpdate", [](Component& c) { c.lateUpdate(); });

    // Objects whose time has come join the queue that is flushed just below, so they go in this
    // same frame. After an erase i stays put, since the next entry has moved into its place.
    for (size_t i = 0; i < delayed_.size();) {
        if (!delayed_[i].obj) {
            delayed_.erase(delayed_.begin() + static_cast<long>(i));
        } else if (time_.time >= delayed_[i].at) {
            destroy(*delayed_[i].obj);
            delayed_.erase(delayed_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    flushDestroyed();
}

template <class Call>
void Scene::runCallList(std::vector<CallEntry>& list, bool Component::*overrides, const char* name, Call call) {
    // The list and the place reached are kept in members so that enterCallList and
    // compactCallLists can correct the place when a callback changes the list.
    callingList_ = &list;
    for (callingAt_ = 0; callingAt_ < list.size(); ++callingAt_) {
        Component* c = list[callingAt_].component;
        // started_ holds back a component that was enabled during this loop but has not had its
        // start yet.
        if (c->*overrides && c->started_ && c->isActiveAndEnabled()) guarded(*c, name, [c, &call] { call(*c); });
    }
    callingList_ = nullptr;
}

void Scene::enterCallLists(Component& c) {
    if (c.updates_) enterCallList(updating_, c);
    if (c.lateUpdates_) enterCallList(lateUpdating_, c);
}

void Scene::enterCallList(std::vector<CallEntry>& list, Component& c) {
    // The list is sorted by creation order, so a binary search finds the place, and a component
    // enabled again returns to its old position instead of the end.
    auto at = std::lower_bound(list.begin(), list.end(), c.order_,
                               [](const CallEntry& e, std::uint64_t order) { return e.order < order; });
    if (at != list.end() && at->component == &c) return;  // disabled and enabled again before leaving
    // Taken before the insert, which may invalidate the iterator. If entry 3 is being called and a
    // component joins at 1, the called entry moves to 4 and callingAt_ follows, so it is not
    // called twice.
    const auto index = static_cast<size_t>(at - list.begin());
    list.insert(at, {c.order_, &c});
    // Joining in front of the component being called: the loop's place moves with it.
    if (&list == callingList_ && index <= callingAt_) ++callingAt_;
}

void Scene::compactCallLists() {
    auto compact = [this](std::vector<CallEntry>& list, bool Component::*overrides) {
        size_t kept = 0;
        const bool calling = &list == callingList_;
        // Take entries A, B, C with B being called and both A and B leaving. kept is 0 at B, so
        // the place wraps to the largest size_t; the loop's increment brings it back to 0, where C
        // now sits.
        size_t at = calling ? callingAt_ : 0;
        for (size_t i = 0; i < list.size(); ++i) {
            const Component& c = *list[i].component;
            const bool stays = (c.*overrides) && c.enableNotified_ && !c.destroyPending_;
            // Compacted from inside a callback (destruction flushed by hand):
            // the loop goes on with the member after the one it called.
            if (calling && i == callingAt_) at = stays ? kept : kept - 1;
            if (stays) list[kept++] = list[i];
        }
        list.resize(kept);
        if (calling) callingAt_ = at;
    };
    compact(updating_, &Component::updates_);
    compact(lateUpdating_, &Component::lateUpdates_);
    callListsStale_ = false;
}

void Scene::tearDown(Object& obj) {
    // Set before the callbacks, so destroying the same object again from onDisable or onDestroy is
    // ignored.
    obj.destroyPending_ = true;
    for (auto& c : obj.components_) {
        if (c->destroyPending_) continue;
        c->destroyPending_ = true;
        deliverDisable(*c);
        c->stopAllRoutines();
        // A component that never had its awake gets no onDestroy.
        if (c->awoken_) guarded(*c, "onDestroy", [&c] { c->onDestroy(); });
    }
    // Walked by index with the size read each time, because a callback may add children; those are
    // then torn down too.
    for (size_t i = 0; i < obj.children_.size(); ++i) tearDown(*obj.children_[i]);
}

void Scene::flushDestroyed() {
    // onDestroy may destroy more; keep going until nothing is left.
    while (!pendingDestroy_.empty() || !pendingDestroyComponents_.empty()) {
        auto objects = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        auto comps = std::move(pendingDestroyComponents_);
        pendingDestroyComponents_.clear();

        // If a parent is queued before its child, tearDown flags the child and only the parent is
        // listed. In the opposite order both are listed, and deleteTornDown sorts that out.
        std::vector<Object*> doomed;
        for (auto& ref : objects)
            if (Object* o = ref.get(); o && !o->destroyPending_) { tearDown(*o); doomed.push_back(o); }
        std::vector<Component*> doomedComps;
        for (auto& ref : comps) {
            Component* c = ref.get();
            // A component whose object was torn down above already carries the flag and goes with
            // that object.
            if (!c || c->destroyPending_) continue;
            c->destroyPending_ = true;
            deliverDisable(*c);
            c->stopAllRoutines();
            if (c->awoken_) guarded(*c, "onDestroy", [c] { c->onDestroy(); });
            doomedComps.push_back(c);
        }
        components_.erase(std::remove_if(components_.begin(), components_.end(),
                                         [](Component* c) { return c->destroyPending_; }),
                          components_.end());
        // The doomed leave the call lists before they are deleted.
        compactCallLists();
        for (Component* c : doomedComps) {
            auto& list = c->object_->components_;
            list.erase(std::remove_if(list.begin(), list.end(), [c](auto& u) { return u.get() == c; }), list.end());
        }
        deleteTornDown(doomed);
        structureChanged();
    }
}

Scene::NextWork Scene::takeNextWork() {
    // Reading the request also clears it, so whatever is still moving has to ask again.
    bool requested = std::exchange(frameRequested_, false);
    requested = requested || !pendingStart_.empty() || !pendingDestroy_.empty() || !pendingDestroyComponents_.empty();
    bool systemBusy = false, steadily = true;
    for (SceneSystem* s : systemOrder_)
        if (s->busy()) {
            systemBusy = true;
            steadily = steadily && s->busyOnlySteadily();
        }
    const RoutineScheduler::NextWake routines = routines_.nextWake();
    // The second value is true only when busy systems are the sole reason for the frame and each
    // of them reports steady motion.
    if (requested || systemBusy || routines.now) return {0, !requested && !routines.now && steadily};

    constexpr double kNever = std::numeric_limits<double>::infinity();
    // Game-time deadlines pass at the time scale; at 0 they do not pass at all.
    auto inGameTime = [&](double at) {
        // A deadline already past counts as 0. Two game seconds left at a time scale of 0.5 take
        // four real seconds.
        return time_.timeScale > 0 ? std::max(0.0, (at - time_.time) / time_.timeScale) : kNever;
    };
    double seconds = std::min(inGameTime(routines.gameDeadline),
                              std::max(0.0, routines.realDeadline - time_.realtimeSinceStartup));
    // Entries whose object is already gone are ignored, so they do not wake the window.
    for (const Delayed& d : delayed_)
        if (d.obj) seconds = std::min(seconds, inGameTime(d.at));
    return {seconds, false};
}

void Scene::deleteTornDown(const std::vector<Object*>& doomed) {
    // A doomed object may sit under another doomed one: only the top-most leave
    // their parent's list, taking the rest with them. Each list is compacted
    // once however many of its children go, so a board of N balls leaves in
    // time linear in N.
    std::unordered_set<std::vector<std::unique_ptr<Object>>*> lists;
    for (Object* o : doomed) {
        Object* p = o->parent();
        if (p && p->destroyPending_) continue;  // tearDown marked the whole subtree
        lists.insert(p ? &p->children_ : &roots_);
    }
    std::vector<std::unique_ptr<Object>> leaving;
    // The set has no defined order, so objects under different parents may be deleted in any
    // order. Ownership is only gathered here; deletion waits until every list is compacted.
    for (auto* list : lists) {
        auto kept = list->begin();
        for (auto& child : *list) {
            if (child->destroyPending_) leaving.push_back(std::move(child));
            else *kept++ = std::move(child);
        }
        list->erase(kept, list->end());
    }
    for (auto& o : leaving) o->parent_ = nullptr;
    leaving.clear();  // deletes them, children first
}

void Scene::broadcastApplicationPause(bool paused) {
    // The count is fixed first, so components registered by a callback are not told of this
    // change. Indexing is needed because registering may reallocate the vector.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->isActiveAndEnabled()) guarded(*c, "onApplicationPause", [c, paused] { c->onApplicationPause(paused); });
    }
}

void Scene::broadcastApplicationFocus(bool focused) {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->isActiveAndEnabled()) guarded(*c, "onApplicationFocus", [c, focused] { c->onApplicationFocus(focused); });
    }
}

size_t Scene::newSystemSlot() {
    // The counter is shared by all scenes, so a system type has the same slot number in each of
    // them. A scene's table may hold nulls for types it never made.
    static std::atomic<size_t> next{0};
    return next++;
}

void Scene::addSystem(std::unique_ptr<SceneSystem> system) {
    SceneSystem* raw = system.get();
    systems_.push_back(std::move(system));
    systemOrder_.push_back(raw);
    // The stable sort keeps systems of equal order in the sequence they were added.
    std::stable_sort(systemOrder_.begin(), systemOrder_.end(),
                     [](SceneSystem* a, SceneSystem* b) { return a->order() < b->order(); });
    raw->scene_ = this;
    makeSteppingOrder();
}

void Scene::makeSteppingOrder() {
    steppingOrder_.clear();
    for (SceneSystem* s : systemOrder_)
        if (s->steps_) steppingOrder_.push_back(s);
    steppingOrderStale_ = false;
}

// Walks the whole tree on each call and counts inactive objects and those still waiting for
// destruction.
size_t Scene::objectCount() const {
    size_t n = 0;
    auto count = [&](auto& self, const Object& o) -> void {
        ++n;
        for (auto& c : o.children()) self(self, *c);
    };
    for (auto& r : roots_) count(count, *r);
    return n;
}

}  // namespace engine
