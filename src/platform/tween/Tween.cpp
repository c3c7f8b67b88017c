#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
// Frame times are floats summed in a double: sixty steps of 1/60 s must end a
// one-second tween on the sixtieth frame, not the sixty-first.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Tween::Tween(const Tracked& target, float duration)
    : life_(target.lifetime()), duration_(std::max(0.f, duration)), target_(&target) {}

void Tween::setCurve(AnimationCurve curve) { curve_ = std::make_unique<AnimationCurve>(std::move(curve)); }

void Tween::setLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
}

float Tween::easeAt(float fraction) const {
    if (!curve_) return evaluateEase(ease_, fraction);
    // The curve is read across its own time range, so keys drawn on 0..1 and
    // keys drawn on 0..0.3 both span the whole tween.
    const float t0 = curve_->startTime(), t1 = curve_->endTime();
    if (fraction >= 1) return curve_->evaluate(t1);
    return curve_->evaluate(t0 + (t1 - t0) * fraction);
}

void Tween::applyLoop(int loop, float fraction) {
    switch (loopType_) {
        case LoopType::Restart: apply(0, easeAt(fraction)); break;
        case LoopType::Yoyo: apply(0, easeAt(loop % 2 == 0 ? fraction : 1 - fraction)); break;
        case LoopType::Incremental: apply(loop, easeAt(fraction)); break;
    }
}

bool Tween::advance(double dt) {
    if (finished_) return false;
    clock_ += dt;
    if (!started_) {
        if (clock_ + kTimeEpsilon < delay_) return false;
        started_ = true;
        begin();
    }
    ++stepsMoved_;
    const double t = std::max(0.0, clock_ - delay_);
    if (duration_ <= 0) {
        // Nothing to animate: land on the end at once (an endless zero-length
        // tween would otherwise loop forever inside one frame).
        applyLoop(loops_ < 0 ? 0 : loops_ - 1, 1);
        completedLoops_ = loops_ < 0 ? 1 : loops_;
        return true;
    }
    const double total = loops_ < 0 ? std::numeric_limits<double>::infinity() : double(duration_) * loops_;
    if (t + kTimeEpsilon >= total) {
        completedLoops_ = loops_;
        applyLoop(loops_ - 1, 1);
        return true;
    }
    int loop = static_cast<int>(std::floor(t / duration_));
    double within = t - double(loop) * duration_;
    if (duration_ - within <= kTimeEpsilon) {  // on a loop boundary: the next loop begins
        ++loop;
        within = 0;
    }
    completedLoops_ = loop;
    applyLoop(loop, static_cast<float>(within / duration_));
    return false;
}

std::function<void()> Tween::takeCompletion() {
    finished_ = true;
    auto action = std::move(onComplete_);
    onComplete_ = nullptr;
    return action;
}

std::function<void()> Tween::kill(bool complete) {
    if (finished_) return {};
    if (!complete || !life_->alive) {
        cancel();
        return {};
    }
    if (!started_) {
        started_ = true;
        begin();
    }
    // An endless tween completes at the end of the loop it is in.
    const int last = loops_ < 0 ? completedLoops_ : loops_ - 1;
    applyLoop(last, 1);
    completedLoops_ = last + 1;
    return takeCompletion();
}

}  // namespace engine
