/*
 * Lookups and small edits shared by the shot, prop and win-run code. Ball questions go to the
 * board record first and fall back when there is none. The launcher helpers test child counts
 * before indexing, so an incomplete launcher gives nullptr or no change.
 */
#include "shooter/ShotSupport.h"

#include <algorithm>
#include <string>

#include "game/BoardBalls.h"
#include "game/ReadMapInfo.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "shooter/PBtnShort.h"

namespace hexpop {

int kindOf(const engine::Object* ball) {
    const BallRecord* record = recordOf(ball);
    return record ? record->ballData->ballType : kind::Empty;
}

engine::Vec2 cellCentreOf(const engine::Object& ball) {
    const BallRecord* record = recordOf(&ball);
    return record ? record->ballPostion : ball.transform().position().xy();
}

bool listContains(const BallList& list, const engine::Object* ball) {
    // Compares object identity, so two balls of one colour stay distinct.
    return std::any_of(list.begin(), list.end(), [ball](const BallRef& r) { return r.get() == ball; });
}

void setMarked(const BallRef& ball, bool marked) {
    if (ball && ball->childCount() > 0) ball->child(0).setActive(marked);
}

void unmarkFrom(const BallList& list, size_t first) {
    // Starting at 1 spares the first entry, as the rainbow preview does; a start past the end does
    // nothing.
    for (size_t k = first; k < list.size(); ++k) setMarked(list[k], false);
}

void clearSearchLists(GameManager& gm) {
    gm.m_listA.clear();
    gm.m_listB.clear();
    while (!gm.m_stackA.empty()) gm.m_stackA.pop();
}

engine::Object* launcherBallContainer(const GameManager& gm) {
    const ReadMapInfo* map = gm.loadMap;
    // The container is child 2, so at least three children are needed.
    if (!map || !map->shorts || map->shorts->childCount() < 3) return nullptr;
    return &map->shorts->child(2);
}

PBtnShort* swapControl(const GameManager& gm) {
    return gm.clickShortPoint ? gm.clickShortPoint->getComponent<PBtnShort>() : nullptr;
}

void writeMovesLabel(const GameManager& gm) {
    if (!gm.moveNumber || gm.moveNumber->childCount() < 2) return;
    if (auto* label = gm.moveNumber->child(1).getComponent<engine::Text>()) label->setText(std::to_string(gm.moveNum));
}

}  // namespace hexpop
