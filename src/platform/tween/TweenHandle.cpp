/*
 * Forwards chained options, queries and kills to a tween held only weakly. Each option locks the
 * tween through live() for the length of the call, and falls through to returning the handle when
 * there is nothing to change.
 */
#include "platform/tween/TweenHandle.h"

namespace engine {

std::shared_ptr<Tween> TweenHandle::live() const {
    auto t = tween_.lock();
    return t && !t->finished() && t->targetAlive() ? t : nullptr;
}

TweenHandle& TweenHandle::setEase(Ease ease) {
    if (auto t = live()) t->setEase(ease);
    return *this;
}

TweenHandle& TweenHandle::setCurve(AnimationCurve curve) {
    if (auto t = live()) t->setCurve(std::move(curve));
    return *this;
}

TweenHandle& TweenHandle::setDelay(float seconds) {
    if (auto t = live()) t->setDelay(seconds);
    return *this;
}

TweenHandle& TweenHandle::setLoops(int loops, LoopType type) {
    if (auto t = live()) t->setLoops(loops, type);
    return *this;
}

TweenHandle& TweenHandle::setUpdate(bool unscaled) {
    if (auto t = live()) t->setUnscaled(unscaled);
    return *this;
}

TweenHandle& TweenHandle::setRelative(bool relative) {
    if (auto t = live()) t->setRelative(relative);
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> action) {
    if (auto t = live()) t->setOnComplete(std::move(action));
    return *this;
}

bool TweenHandle::valid() const { return live() != nullptr; }

bool TweenHandle::isPlaying() const {
    auto t = live();
    return t && t->started();
}

// Locks directly instead of through live(), so the count can still be read after the tween has
// ended, for as long as something owns it; after that it is 0.
int TweenHandle::completedLoops() const {
    auto t = tween_.lock();
    return t ? t->completedLoops() : 0;
}

void TweenHandle::kill(bool complete) {
    auto t = tween_.lock();  // held: the completion action may end the last other owner
    if (!t) return;
    // The tween is already marked finished here, so an action that kills it again gets an empty
    // function back and does not recurse.
    if (auto action = t->kill(complete)) action();
}

}  // namespace engine
