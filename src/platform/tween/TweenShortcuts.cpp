/*
 * Forwards the free tween calls to the TweenScheduler of the scene an object is in. Calls that
 * animate a transform find that scene through the target object, so each path tests for a null
 * object before it reaches tweensOf; a null target yields a default handle, or 0 from killTweens.
 * Value tweens go through fromTo instead, which takes the scene and the tracked owner from
 * TweenOwner. World and local variants differ only in the Space they pass on.
 */
#include "platform/tween/TweenShortcuts.h"

namespace engine {
namespace {
// The one-axis moves share this, so the null test stands here once for them and they can pass
// their target on untested.
TweenHandle moveAxis(TweenTarget target, Axis axis, float value, float duration, Space space) {
    if (!target.object) return {};
    return tweensOf(*target.object).moveAxis(*target.object, axis, value, duration, space);
}

template <class T>
TweenHandle fromTo(TweenOwner owner, T from, T to, float duration, std::function<void(T)> setter) {
    // Both pointers are used without a test because TweenOwner's constructors fill them from
    // references. The setter arrived by value, so it is moved on instead of copied a second time.
    return owner.scene->system<TweenScheduler>().fromTo<T>(*owner.tracked, from, to, duration, std::move(setter));
}
}  // namespace

// Takes a reference, so a caller holding a TweenTarget has to rule out null before dereferencing
// it for this call.
TweenScheduler& tweensOf(Object& object) { return object.scene().system<TweenScheduler>(); }

TweenHandle doMove(TweenTarget target, Vec3 end, float duration) {
    if (!target.object) return {};
    return tweensOf(*target.object).move(*target.object, end, duration, Space::World);
}

TweenHandle doLocalMove(TweenTarget target, Vec3 end, float duration) {
    if (!target.object) return {};
    return tweensOf(*target.object).move(*target.object, end, duration, Space::Local);
}

TweenHandle doMoveX(TweenTarget t, float x, float d) { return moveAxis(t, Axis::X, x, d, Space::World); }
TweenHandle doMoveY(TweenTarget t, float y, float d) { return moveAxis(t, Axis::Y, y, d, Space::World); }
TweenHandle doMoveZ(TweenTarget t, float z, float d) { return moveAxis(t, Axis::Z, z, d, Space::World); }
TweenHandle doLocalMoveX(TweenTarget t, float x, float d) { return moveAxis(t, Axis::X, x, d, Space::Local); }
TweenHandle doLocalMoveY(TweenTarget t, float y, float d) { return moveAxis(t, Axis::Y, y, d, Space::Local); }
TweenHandle doLocalMoveZ(TweenTarget t, float z, float d) { return moveAxis(t, Axis::Z, z, d, Space::Local); }

TweenHandle doPath(TweenTarget target, std::vector<Vec3> points, float duration, int samplesPerSegment) {
    if (!target.object) return {};
    // The points are this function's own copy, so they can be moved on; nothing here reads them
    // afterwards.
    return tweensOf(*target.object).path(*target.object, std::move(points), duration, Space::World, samplesPerSegment);
}

TweenHandle doLocalPath(TweenTarget target, std::vector<Vec3> points, float duration, int samplesPerSegment) {
    if (!target.object) return {};
    return tweensOf(*target.object).path(*target.object, std::move(points), duration, Space::Local, samplesPerSegment);
}

TweenHandle doJump(TweenTarget target, Vec3 end, float power, int jumps, float duration) {
    if (!target.object) return {};
    return tweensOf(*target.object).jump(*target.object, end, power, jumps, duration, Space::World);
}

TweenHandle doLocalJump(TweenTarget target, Vec3 end, float power, int jumps, float duration) {
    if (!target.object) return {};
    return tweensOf(*target.object).jump(*target.object, end, power, jumps, duration, Space::Local);
}

TweenHandle doScale(TweenTarget target, Vec3 end, float duration) {
    if (!target.object) return {};
    return tweensOf(*target.object).scale(*target.object, end, duration);
}

TweenHandle doScale(TweenTarget target, float uniform, float duration) {
    // The null test is left to the Vec3 overload, which the explicit Vec3 selects. A uniform 1.2
    // arrives there as {1.2, 1.2, 1.2}.
    return doScale(target, Vec3{uniform, uniform, uniform}, duration);
}

TweenHandle doRotate(TweenTarget target, float degrees, float duration, RotateMode mode) {
    if (!target.object) return {};
    return tweensOf(*target.object).rotate(*target.object, degrees, duration, Space::World, mode);
}

TweenHandle doLocalRotate(TweenTarget target, float degrees, float duration, RotateMode mode) {
    if (!target.object) return {};
    return tweensOf(*target.object).rotate(*target.object, degrees, duration, Space::Local, mode);
}

TweenHandle doFloat(TweenOwner owner, float from, float to, float duration, std::function<void(float)> setter) {
    return fromTo<float>(owner, from, to, duration, std::move(setter));
}

TweenHandle doVector(TweenOwner owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> setter) {
    return fromTo<Vec3>(owner, from, to, duration, std::move(setter));
}

TweenHandle doColor(TweenOwner owner, Color from, Color to, float duration, std::function<void(Color)> setter) {
    return fromTo<Color>(owner, from, to, duration, std::move(setter));
}

// The result is killAll's own, and 0 for a null target. A component given as target has already
// been turned into its object by TweenTarget, so killAll is asked about the object, not about that
// component.
int killTweens(TweenTarget target, bool complete) {
    if (!target.object) return 0;
    return tweensOf(*target.object).killAll(*target.object, complete);
}

}  // namespace engine
