#pragma once
// The moves-left warning (the moves label pulses red while 1 to 5 moves
// remain) and the hint arrow that turns every few seconds.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine { class Object; }

namespace hexpop {

class ArrowRotation : public engine::Component {
public:
    engine::Ref<engine::Object> jiantou;  // hint arrow
    float nextTime = 3;
    float nowTime = 0;
    engine::Ref<engine::Object> text01;  // the label that pulses

    void update() override;

private:
    void pulseLabel();
    void turnArrow();
};

}  // namespace hexpop
