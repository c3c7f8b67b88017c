#pragma once
// What game code keeps of a tween: a weak handle. Options chain on it,
//     doMove(ball, cell, 0.5f).setEase(Ease::OutCubic).onComplete([this] { landed(); });
// and it goes invalid once the tween has ended (completed, killed, or its
// target destroyed). Every call on an invalid handle does nothing.
#include <functional>
#include <memory>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace engine {

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    // --- options: set them in the frame the tween is made ---
    TweenHandle& setEase(Ease ease);
    // Eases by a curve read across its keys' time range (usually 0..1). A
    // curve that rises and returns to 0 makes a punch: out and back to the start.
    TweenHandle& setCurve(AnimationCurve curve);
    TweenHandle& setDelay(float seconds);
    // `loops` passes in all (1 = play once); -1 loops until killed.
    TweenHandle& setLoops(int loops, LoopType type = LoopType::Restart);
    // Runs on unscaled time: goes on while the time scale is 0 (pause screens).
    TweenHandle& setUpdate(bool unscaled = true);
    // The end value counts from the start value: end = start + given end.
    TweenHandle& setRelative(bool relative = true);
    // Runs once when the tween reaches its end, on the main thread inside the
    // scheduler's step. Not run when the tween is killed or its target dies.
    TweenHandle& onComplete(std::function<void()> action);

    // True while the tween has not ended.
    bool valid() const;
    // True once the delay is over and until the tween ends.
    bool isPlaying() const;
    // Loop passes finished so far.
    int completedLoops() const;
    // Ends the tween; with `complete`, it jumps to its end value and runs its
    // completion action first.
    void kill(bool complete = false);

private:
    // The tween while it has not ended, else null.
    std::shared_ptr<Tween> live() const;

    std::weak_ptr<Tween> tween_;
};

}  // namespace engine
