#pragma once
// One running tween: the timeline shared by every kind (delay, duration,
// loops, easing, completion) around a kind-specific "capture the start" and
// "apply the value". Game code never holds a Tween; it holds a TweenHandle.
#include <functional>
#include <memory>

#include "platform/core/Ref.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

namespace engine {

class Component;

enum class LoopType {
    Restart,      // every loop runs start -> end again
    Yoyo,         // odd loops run back end -> start
    Incremental,  // every loop goes on from where the last one ended
};

class Tween {
public:
    Tween(const Tracked& target, float duration);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- options (set before the tween starts; see TweenHandle) ---
    void setEase(Ease ease) { ease_ = ease; curve_.reset(); }
    void setCurve(AnimationCurve curve);
    void setDelay(float seconds) { delay_ = seconds > 0 ? seconds : 0; }
    void setLoops(int loops, LoopType type);
    void setUnscaled(bool unscaled) { unscaled_ = unscaled; }
    void setRelative(bool relative) { relative_ = relative; }
    void setOnComplete(std::function<void()> action) { onComplete_ = std::move(action); }

    // --- state ---
    const Tracked* target() const { return target_; }
    bool targetAlive() const { return life_->alive; }
    bool unscaled() const { return unscaled_; }
    bool finished() const { return finished_; }
    bool started() const { return started_; }
    int completedLoops() const { return completedLoops_; }
    bool endless() const { return loops_ < 0; }
    // Steps in which the tween has moved its value (its delay over).
    int stepsMoved() const { return stepsMoved_; }
    // Moves its value at one rate: a linear ease. A jump's arc or a path's
    // curve speeds up and slows down whatever the ease.
    virtual bool steady() const { return ease_ == Ease::Linear && !curve_; }

    // Moves the timeline on by `dt` seconds and applies the value. Returns true
    // when this step reached the end (the caller then runs the completion).
    // The target must be alive.
    bool advance(double dt);
    // Ends the tween. With `complete`, jumps to the end value first and
    // returns the completion action for the caller to run (empty otherwise).
    std::function<void()> kill(bool complete);
    // Marks the tween ended and hands out its completion action.
    std::function<void()> takeCompletion();
    // Marks the tween ended without running anything.
    void cancel() { finished_ = true; onComplete_ = nullptr; }

protected:
    bool relative() const { return relative_; }
    // Reads the start value (and resolves relative ends). Called once, when
    // the delay is over.
    virtual void begin() = 0;
    // Sets the target to the value at eased fraction `eased` of loop pass
    // `pass`: the value is start + (end - start) * (pass + eased). `pass` is
    // only non-zero for incremental loops. (0, 0) must give the start and
    // (0, 1) the end value exactly.
    virtual void apply(int pass, float eased) = 0;

private:
    float easeAt(float fraction) const;
    void applyLoop(int loop, float fraction);
    void applyEnd(int lastLoop);

    // What a step reads comes first, so that a frame touches as few lines
    // of each tween as it can.
    std::shared_ptr<Lifetime> life_;
    bool finished_ = false;
    bool started_ = false;
    bool unscaled_ = false;
    bool relative_ = false;
    LoopType loopType_ = LoopType::Restart;
    double clock_ = 0;  // seconds since the first step, delay included

public:
    // The scheduler's bookkeeping: the frame in which the tween was made; it
    // starts moving on the next frame.
    long long createdFrame = 0;

private:
    float duration_;
    float delay_ = 0;
    int loops_ = 1;  // -1 = endless
    Ease ease_ = Ease::Linear;
    int stepsMoved_ = 0;
    int completedLoops_ = 0;
    std::unique_ptr<AnimationCurve> curve_;
    const Tracked* target_;
    std::function<void()> onComplete_;

public:
    // The component whose callback made the tween, if any: a fault of the
    // completion action is reported as that component's.
    Ref<Component> owner;
};

}  // namespace engine
