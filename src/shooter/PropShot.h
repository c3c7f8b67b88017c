#pragma once
// The launcher's side of using a prop. While a prop ball is loaded (or the
// hammer armed) the two launcher balls wait aside; once the prop has been used
// they come back, shooting resumes while moves are left, and with none left
// the out-of-moves screen opens.
//
// The props bar drives this in play; tests and the developer keys load a prop
// ball straight into the first launcher slot. Every place the shot code asks
// about the props goes through these functions.
#include "game/GameManager.h"

namespace engine { class Object; }

namespace hexpop {

// Puts a prop ball (bomb 11, rainbow 12, lightning 13, laser 14) into the
// first launcher slot and sets the launcher balls aside; a prop already
// loaded is put back first. False when props cannot be used now (a ball
// flies, the win run plays) or `kind` is no prop ball.
bool loadPropBall(int kind);
// Arms the hammer: the next press on a board ball strikes it.
bool armHammer();
// Takes back a loaded prop ball or the armed hammer unused.
void cancelProp();

// A prop ball is loaded or the hammer armed.
bool propSelected();
// The launcher ball set aside from `slot` (0 or 1).
BallRef propAsideBall(int slot);
// After the prop was used: the launcher balls return (one whose colour has
// left the board is replaced), props and shooting are allowed again while
// moves are left, and with no move left the out-of-moves screen opens.
void propUsed();

// The object that plays the hammer strike ("chuizi-qiao2"), or nullptr.
engine::Object* hammerStrikeAnimation();

}  // namespace hexpop
