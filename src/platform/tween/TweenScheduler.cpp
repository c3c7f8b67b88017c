/*
 * Owns a scene's tweens and drives them through their life. The factory methods pair a target with
 * an accessor and pass the tween to add(), which queues it in incoming_; step() moves the queue
 * into tweens_, advances each due tween, runs completions under a guard and drops what has
 * finished. Two lists are kept because completion actions may add tweens while tweens_ is being
 * walked. Ended tweens stay in their list, marked finished, until a step erases them.
 */
#include "platform/tween/TweenScheduler.h"

#include <algorithm>
#include <iterator>

#include "platform/core/Component.h"
#include "platform/core/FaultGuard.h"

#include "platform/tween/JumpTween.h"
#include "platform/tween/PathTween.h"

namespace engine {

TweenScheduler::TweenScheduler(Scene& scene) : scene_(scene) {
    tweens_.reserve(256);
    incoming_.reserve(64);
}

TweenScheduler::~TweenScheduler() = default;

TweenHandle TweenScheduler::add(std::shared_ptr<Tween> tween) {
    if (!tween) return {};
    tween->createdFrame = scene_.time().frameCount;
    // Remembers which component is running now, because the completion action runs later, when
    // that can no longer be asked.
    tween->owner = Ref<Component>(const_cast<Component*>(runningComponent()));
    // The handle is made before the move below, which leaves `tween` null.
    TweenHandle handle{std::weak_ptr<Tween>(tween)};
    incoming_.push_back(std::move(tween));
    return handle;
}

TweenHandle TweenScheduler::move(Object& object, Vec3 end, float duration, Space space) {
    // The object is passed twice: as the target whose lifetime ends the tween, and inside the
    // accessor that writes to it.
    return add(std::make_shared<PropertyTween<Vec3, PositionAccessor>>(object, PositionAccessor{&object, space}, end,
                                                                      duration));
}

TweenHandle TweenScheduler::moveAxis(Object& object, Axis axis, float end, float duration, Space space) {
    return add(std::make_shared<PropertyTween<float, PositionAxisAccessor>>(
        object, PositionAxisAccessor{&object, space, axis}, end, duration));
}

TweenHandle TweenScheduler::path(Object& object, std::vector<Vec3> points, float duration, Space space,
                                 int samplesPerSegment) {
    return add(std::make_shared<PathTween>(object, space, std::move(points), duration, samplesPerSegment));
}

TweenHandle TweenScheduler::jump(Object& object, Vec3 end, float power, int jumps, float duration, Space space) {
    return add(std::make_shared<JumpTween>(object, space, end, power, jumps, duration));
}

TweenHandle TweenScheduler::scale(Object& object, Vec3 end, float duration) {
    return add(std::make_shared<PropertyTween<Vec3, ScaleAccessor>>(object, ScaleAccessor{&object}, end, duration));
}

TweenHandle TweenScheduler::rotate(Object& object, float degrees, float duration, Space space, RotateMode mode) {
    return add(std::make_shared<PropertyTween<float, RotationAccessor>>(
        object, RotationAccessor{&object, space, mode}, degrees, duration));
}

namespace {

// Life is checked first because target() is a plain pointer that must not be followed once the
// target is gone. A target without a tracked object counts as not hidden.
bool onHiddenObject(const Tween& t) {
    if (!t.targetAlive()) return false;
    const Object* object = t.target() ? t.target()->trackedObject() : nullptr;
    return object && !object->activeInHierarchy();
}

}  // namespace

bool TweenScheduler::busy() const {
    if (!incoming_.empty()) return true;
    for (const auto& t : tweens_)
        if (!t->endless() || !onHiddenObject(*t)) return true;
    return false;
}

// Tweens that are finished, or endless on a hidden object, are passed over. Queued tweens, dead
// targets still to be cancelled and tweens with fewer than two moving steps each make the answer
// false.
bool TweenScheduler::busyOnlySteadily() const {
    if (!incoming_.empty()) return false;
    for (const auto& t : tweens_) {
        if (t->finished() || (t->endless() && onHiddenObject(*t))) continue;
        if (!t->targetAlive() || !t->steady() || t->stepsMoved() < 2) return false;
    }
    return true;
}

void TweenScheduler::step() {
    // A completion action that calls step() again returns here, so the walk below is never nested.
    if (stepping_) return;
    stepping_ = true;
    if (!incoming_.empty()) {
        tweens_.insert(tweens_.end(), std::make_move_iterator(incoming_.begin()),
                       std::make_move_iterator(incoming_.end()));
        incoming_.clear();
    }
    const Time& time = scene_.time();
    // Completion actions only ever add to incoming_, so tweens_ stays put
    // while we walk it.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween& tween = *tweens_[i];
        if (tween.finished()) continue;
        if (!tween.targetAlive()) {
            tween.cancel();  // the target is gone: end without the action
            continue;
        }
        // A tween made in frame 10 is passed over by a step in frame 10 and first advances in
        // frame 11.
        if (tween.createdFrame >= time.frameCount) continue;
        if (tween.advance(tween.unscaled() ? time.unscaledDeltaTime : time.deltaTime)) {
            // takeCompletion() marks the tween finished before the action runs, so its handle is
            // already invalid inside the action.
            if (auto action = tween.takeCompletion()) guarded(tween.target(), tween.owner.get(), "tween completion", action);
        }
    }
    // Erasing waits until the walk is over, so indices and the `tween` reference hold throughout;
    // it also removes tweens that an action killed at places already passed.
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->finished(); });
    stepping_ = false;
}

int TweenScheduler::killAll(const Tracked& target, bool complete) {
    int ended = 0;
    std::vector<std::pair<std::function<void()>, Ref<Component>>> actions;
    for (auto* list : {&tweens_, &incoming_}) {
        for (auto& tween : *list) {
            // Targets are compared by address, so ending an object's tweens leaves alone those
            // made on one of its components.
            if (tween->finished() || tween->target() != &target) continue;
            ++ended;
            // The owner is copied along with the action, so reporting a fault does not depend on
            // the tween still being in a list.
            if (auto action = tween->kill(complete)) actions.emplace_back(std::move(action), tween->owner);
        }
    }
    // Run after the walk: an action may make new tweens.
    for (auto& [action, owner] : actions) guarded(&target, owner.get(), "tween completion", action);
    return ended;
}

// Counts queued tweens too, and leaves out those that have ended but are not yet erased.
int TweenScheduler::activeCount() const {
    int n = 0;
    for (auto* list : {&tweens_, &incoming_})
        for (auto& tween : *list) n += !tween->finished() && tween->targetAlive();
    return n;
}

int TweenScheduler::countOf(const Tracked& target) const {
    int n = 0;
    for (auto* list : {&tweens_, &incoming_})
        for (auto& tween : *list) n += !tween->finished() && tween->targetAlive() && tween->target() == &target;
    return n;
}

}  // namespace engine
