#pragma once
// The moves-left warning (the moves label pulses red while 1 to 5 moves
// remain) and the hint arrow that turns every few seconds.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace hexpop {

class SUIBase;

class ArrowRotation : public engine::Component {
public:
    engine::Ref<engine::Object> jiantou;  // hint arrow
    float nextTime = 3;
    float nowTime = 0;
    engine::Ref<engine::Object> text01;  // the label that pulses

    void update() override;

private:
    bool homeScreenUp();
    bool labelNeedsRest() const;
    void restLabel();
    void pulseLabel();
    void turnArrow();

    engine::Ref<SUIBase> homeScreen_;
    // The label last set to rest while the moves were outside 1..5, and its
    // text; nullptr while the label may pulse.
    const engine::Object* restingLabel_ = nullptr;
    engine::Ref<engine::Text> restingText_;
};

}  // namespace hexpop
