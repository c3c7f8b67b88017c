#pragma once
// Shorthands for game code, on the scheduler of the object's scene:
//
//     doMove(ball, cellPosition, 0.5f).setEase(Ease::OutCubic).onComplete([this] { land(); });
//     doMoveX(ball, x, 0.5f);
//     doMoveY(ball, y - 3, 0.5f).setCurve(fallCurve);
//     doLocalPath(next, {top2, control, top}, 0.2f);
//     doJump(finger, {x, y, z}, 20, 1, 2.f);
//     doScale(label, 1.2f, 0.6f).setLoops(2, LoopType::Yoyo);
//     doRotate(light, -360, 3.f, RotateMode::Beyond360).setLoops(-1, LoopType::Incremental);
//     doFloat(*this, 0.f, 1.f, 0.5f, [this](float v) { progress = v; });
//     killTweens(ball);
//
// A target may be given as an Object, its Transform, a component on it, or a
// Ref<Object>; a Ref that no longer names a live object makes no tween and
// returns an invalid handle.
#include <functional>
#include <vector>

#include "platform/tween/TweenScheduler.h"

namespace engine {

// The object a transform tween animates.
struct TweenTarget {
    Object* object;
    TweenTarget(Object& o) : object(&o) {}
    TweenTarget(Object* o) : object(o) {}
    TweenTarget(Transform& t) : object(&t.object()) {}
    TweenTarget(Component& c) : object(&c.object()) {}
    TweenTarget(const Ref<Object>& r) : object(r.get()) {}
};

// Who a plain-value tween belongs to: it ends when that object or component
// is destroyed, and killAll on it ends the tween.
struct TweenOwner {
    Tracked* tracked;
    Scene* scene;
    TweenOwner(Object& o) : tracked(&o), scene(&o.scene()) {}
    TweenOwner(Component& c) : tracked(&c), scene(&c.object().scene()) {}
};

TweenScheduler& tweensOf(Object& object);

TweenHandle doMove(TweenTarget target, Vec3 end, float duration);
TweenHandle doLocalMove(TweenTarget target, Vec3 end, float duration);
TweenHandle doMoveX(TweenTarget target, float x, float duration);
TweenHandle doMoveY(TweenTarget target, float y, float duration);
TweenHandle doMoveZ(TweenTarget target, float z, float duration);
TweenHandle doLocalMoveX(TweenTarget target, float x, float duration);
TweenHandle doLocalMoveY(TweenTarget target, float y, float duration);
TweenHandle doLocalMoveZ(TweenTarget target, float z, float duration);
// Catmull-Rom through `points`, starting where the object is.
TweenHandle doPath(TweenTarget target, std::vector<Vec3> points, float duration, int samplesPerSegment = 10);
TweenHandle doLocalPath(TweenTarget target, std::vector<Vec3> points, float duration, int samplesPerSegment = 10);
TweenHandle doJump(TweenTarget target, Vec3 end, float power, int jumps, float duration);
TweenHandle doLocalJump(TweenTarget target, Vec3 end, float power, int jumps, float duration);
TweenHandle doScale(TweenTarget target, Vec3 end, float duration);
TweenHandle doScale(TweenTarget target, float uniform, float duration);  // all three axes
TweenHandle doRotate(TweenTarget target, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
TweenHandle doLocalRotate(TweenTarget target, float degrees, float duration, RotateMode mode = RotateMode::Shortest);

// A plain value from `from` to `to`, handed to `setter` each step; ends with `owner`.
TweenHandle doFloat(TweenOwner owner, float from, float to, float duration, std::function<void(float)> setter);
TweenHandle doVector(TweenOwner owner, Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> setter);
TweenHandle doColor(TweenOwner owner, Color from, Color to, float duration, std::function<void(Color)> setter);

// Ends the transform tweens of the object (see TweenScheduler::killAll).
int killTweens(TweenTarget target, bool complete = false);

}  // namespace engine
