#pragma once
// The bubble ball (kind 8). A shot passes through it and pops it on the way:
// a bubble carrying gold adds 3 to GameManager.gold; one carrying lightning
// clears its whole row and consumes the shot, which still lands (as nothing)
// and resolves.
#include <string>

#include "game/GameManager.h"
#include "game/MyBallInfo.h"
#include "platform/core/Component.h"

namespace engine { class Collider; class Object; }

namespace hexpop {

class MyBoomBall : public engine::Component {
public:
    Cell paoBall;                             // its own record, taken at start
    std::string gold = "mark_coin";           // sprite shown on a bubble carrying gold
    std::string lightning = "mark_lightning"; // sprite shown on a bubble carrying lightning
    engine::Ref<engine::Object> mark;         // the child that shows the pickup's sprite
    BallRef item;                             // the flying ball that popped it
    bool IsLight = false;

    void start() override;
    // The flying ball (tagged "move") pops it.
    void onTriggerEnter(engine::Collider& other) override;
    void onDestroy() override;

    // Pops the bubble for the flying ball: empties its cell, pays its pickup
    // (a lightning pickup also consumes the flying ball) and destroys it.
    // Pops once; later calls do nothing.
    void pop(engine::Object& flyingBall);
    bool popped() const { return popped_; }

private:
    BallRecord* record();
    void payOut(PropsType pickup);
    void clearRow(int row);
    bool popped_ = false;
};

}  // namespace hexpop
