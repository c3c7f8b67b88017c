#pragma once
// The record of one board cell, and the component that carries it on a ball.
//
// The grid keeps the records, not the components: a burst ball's object goes
// away, but its cell's record stays in the grid with kind 0 and no ball.
#include <memory>

#include "game/LevelData.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine { class Object; }

namespace hexpop {

struct BallRecord {
    std::shared_ptr<hexpop::ballData> ballData = std::make_shared<hexpop::ballData>();
    engine::Vec2 ballPostion{};
    engine::Ref<engine::Object> myBall;
    int x = 0;
    int y = 0;
};
using Cell = std::shared_ptr<BallRecord>;

class MyBallInfo : public engine::Component {
public:
    Cell record = std::make_shared<BallRecord>();

    int ballType() const { return record->ballData->ballType; }
    PropsType propsType() const { return record->ballData->propsType; }

    // A ball whose record carries a pickup pulses while it is active.
    void onEnable() override;

private:
    engine::Routine pulse();
};

void registerBallComponents();

}  // namespace hexpop
