#pragma once
// The first level's guiding hand: it sweeps left and right over the play
// field while the launcher's aim line follows it, bouncing off the walls like
// a real aim, and a second, fainter hand hops after it. The first press
// anywhere closes it, and that same press starts the player's own aim.
//
// Template contract: child 0 the sweeping hand (its pivot is the fingertip),
// child 1 the hopping hand. Nothing in it takes presses.
#include "platform/core/Ref.h"
#include "ui/SUIBase.h"

namespace engine { class Object; }

namespace hexpop {

class PBallController;

class FirstGameFinger : public SUIBase {
public:
    // The aim is traced with a sphere this thin.
    static constexpr float kTraceRadius = 0.05f;
    static constexpr float kSweep = 300;         // how far the hand goes either way
    static constexpr float kHopBehind = 150;     // the second hand lands this far short of the end
    static constexpr float kSweepSeconds = 2;

    engine::Ref<engine::Object> finger, finger2;
    float startMovex = 0;   // x the hand moves to next
    float fingerMovex = 0;  // x the second hand hops to next
    float leftX = 0, rightX = 0;
    bool move = true;       // a sweep may start
    engine::Ref<PBallController> shorts;
    engine::Ref<engine::Object> cube;  // the scene's "007": where the aim points

    void awake() override;
    void OnEnter() override;
    void OnExit() override;
    void start() override;
    void update() override;
    // The shooter's idle step clears the aim every frame; the hand draws
    // its own after it.
    void lateUpdate() override;
    void clickClos();

private:
    void sweep();
    bool closing_ = false;
};

}  // namespace hexpop
