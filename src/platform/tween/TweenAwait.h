#pragma once
// A routine waits for a tween to end: linear sequences read top to bottom,
//     co_await finished(fade(text, 1, 0.5f));
//     co_await finished(fade(text, 0, 0.5f));
// Tweens step after routines, so the routine goes on in the frame after the
// tween's last step (also when it was killed or its target destroyed).
#include "platform/routine/Routine.h"
#include "platform/tween/TweenHandle.h"

namespace engine {

inline RoutineAwaiter finished(TweenHandle tween) {
    return waitUntil([tween] { return !tween.valid(); });
}

}  // namespace engine
