#pragma once
// Where the level-end screens hand the player on: the next level, the same
// level again, home; and what to do when a screen cannot be built, so that a
// player is never left on a finished board.
#include <functional>

#include "ui/UITypes.h"

namespace hexpop {

class SUIBase;
class UITopMenu;

// The level's top bar, or nullptr.
UITopMenu* topBar();

// Starts level LeveL (the next one after a win, the same one after a retry);
// tells the player when it cannot be started.
void startCurrentLevel();

// Opens `type`; when it cannot be built (no template, or a broken one: the
// screen manager logs which), runs `otherwise` instead.
SUIBase* openScreenOr(EUITYPE type, const std::function<void()>& otherwise);

// The level is won but its screen cannot be shown: its coins and box
// progress are counted, and the player goes on (through the dollar payout
// when dollars were collected).
void passLevelWithoutScreen();

// The last move has been used: the continue offer, or the failure screen.
// A screen that cannot be built gives way to the one after it, and in the
// end to a fresh start of the level.
void openOutOfMoves(bool canContinue);
void openFailure();

// Before the level starts again: the launcher's swap control, the moves
// counter and its decoration go, shooting stops, an armed prop is put back
// unused and the balls waiting in the launcher are removed.
void retryCleanUp();

// The player leaves the level for home from `closing` (the failure or the
// settings screen): the level's bars and `closing` close, the launcher and
// the board are cleared, and the home screen opens.
void goHome(EUITYPE closing);

// The wins counted toward the next box are stored (the level, the gold and
// the balances are stored by the game's saver as they change).
void storeBoxProgress();

// The level's dollars go into the balance as they are (no doubling), the
// board snapshot empties and the next level starts: what the dollar
// doubling ends with, when it cannot be shown.
void bankLevelDollars();

// The level's collected pickups are forgotten and the emptied board
// snapshot is saved (after a win, and when the dollar doubling ends).
void emptyBoardSnapshot();

}  // namespace hexpop
