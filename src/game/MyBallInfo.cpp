#include "game/MyBallInfo.h"

#include "platform/core/Object.h"
#include "platform/tween/Tweens.h"

namespace hexpop {

void MyBallInfo::onEnable() {
    if (propsType() != PropsType::None) startRoutine("pulse", pulse());
}

// Wait 2 s, shrink to 0.9 over 1 s and grow back over 1 s; the next wait
// starts with the shrink, so the ball pulses without pause.
engine::Routine MyBallInfo::pulse() {
    for (;;) {
        co_await engine::wait(2.0);
        engine::Ref<engine::Object> self(&object());
        engine::doScale(object(), {0.9f, 0.9f, 0.9f}, 1.0f).setEase(engine::Ease::Linear).onComplete([self] {
            if (self) engine::doScale(*self, {1, 1, 1}, 1.0f).setEase(engine::Ease::Linear);
        });
    }
}

}  // namespace hexpop
