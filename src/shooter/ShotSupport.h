#pragma once
// Small pieces the shooter's files share: a ball object's kind and cell
// centre, marking a ball by its highlight child, the launcher's ball
// container, the swap control, the moves label.
#include "game/GameManager.h"
#include "platform/core/Math.h"

namespace engine { class Object; }

namespace hexpop {

class PBtnShort;

// The kind a ball object carries (0 for none, or an object without a record).
int kindOf(const engine::Object* ball);
inline int kindOf(const BallRef& ball) { return kindOf(ball.get()); }

// Where a ball's cell is: its record's centre, else where the object stands.
engine::Vec2 cellCentreOf(const engine::Object& ball);

bool listContains(const BallList& list, const engine::Object* ball);

// A preview marks a ball by showing its first child (the highlight).
void setMarked(const BallRef& ball, bool marked);
// Unmarks list[first..].
void unmarkFrom(const BallList& list, size_t first);

// Empties m_listA, m_listB and the search stack.
void clearSearchLists(GameManager& gm);

// The launcher's third child, which holds the launcher balls; nullptr without one.
engine::Object* launcherBallContainer(const GameManager& gm);
// The swap control on the launcher's first child, or nullptr.
PBtnShort* swapControl(const GameManager& gm);
// Shows the moves left on the label (the second child of GameManager.moveNumber).
void writeMovesLabel(const GameManager& gm);

}  // namespace hexpop
