/*
 * Ties the scene's ball objects to the cells of the board. A ball carries a record with its column
 * and row, and the grid cell there points back to a ball; boardCellOf() accepts a ball only when
 * both sides agree. BoardScratch then carries such cells into the plain grid searches, with
 * prepare() called before any place().
 */
#include "game/BoardBalls.h"

#include <algorithm>

#include "game/ReadMapInfo.h"
#include "platform/core/Object.h"

namespace hexpop {

BallRecord* recordOf(const engine::Object* ball) {
    if (!ball) return nullptr;
    const MyBallInfo* info = ball->getComponent<MyBallInfo>();
    return info ? info->record.get() : nullptr;
}

namespace {
// The grid cell at the record's column and row, or nullptr off the grid.
const Cell* gridCellAt(const ReadMapInfo& board, const BallRecord& record) {
    if (record.x < 0 || record.y < 0 || record.x >= static_cast<int>(board.m_ball.size())) return nullptr;
    const auto& column = board.m_ball[static_cast<size_t>(record.x)];
    if (record.y >= static_cast<int>(column.size())) return nullptr;
    return &column[static_cast<size_t>(record.y)];
}
}  // namespace

int boardCellOf(const ReadMapInfo& board, const engine::Object* ball) {
    const BallRecord* record = recordOf(ball);
    if (!record) return -1;
    const Cell* cell = gridCellAt(board, *record);
    // A record keeps its column and row after the ball has left the board, so the cell must still
    // hold this very object.
    if (!cell || !*cell || (*cell)->myBall.get() != ball) return -1;
    // On a board 11 columns wide, column 3 of row 2 is cell 2 * 11 + 3 = 25.
    return record->y * board.curX + record->x;
}

void appendBoardBalls(const ReadMapInfo& board, int fromRow, int toRow, int ballKind,
                      std::vector<engine::Ref<engine::Object>>& out) {
    // toRow is exclusive and both ends are cut to the board, so a range that is too wide is fine
    // and a reversed one appends nothing.
    const int lastRow = std::min(toRow, board.curY);
    for (int i = std::max(fromRow, 0); i < lastRow; ++i) {
        for (int j = 0; j < board.rowLength(i) && j < static_cast<int>(board.m_ball.size()); ++j) {
            const Cell& cell = board.m_ball[static_cast<size_t>(j)][static_cast<size_t>(i)];
            if (!cell || !cell->myBall) continue;
            const int t = cell->ballData->ballType;
            if (ballKind == kAnyKind ? t != kind::Empty : t == ballKind) out.push_back(cell->myBall);
        }
    }
}

void emptyCellOf(ReadMapInfo& board, engine::Object& ball, bool keepPickup) {
    BallRecord* record = recordOf(&ball);
    if (!record) return;
    auto clear = [keepPickup](BallRecord& r) {
        r.ballData->ballType = kind::Empty;
        if (!keepPickup) r.ballData->propsType = PropsType::None;
        r.myBall.reset();
    };
    // The grid cell may be the ball's own record or a record sharing its data.
    const Cell* cell = gridCellAt(board, *record);
    // Each record has its own myBall, so a second record sharing the data must be cleared too, or
    // the grid would go on holding the ball.
    if (cell && *cell && cell->get() != record &&
        ((*cell)->myBall.get() == &ball || (*cell)->ballData == record->ballData))
        clear(**cell);
    clear(*record);
}

void BoardScratch::prepare(const ReadMapInfo& board) {
    grid.reset(board.curX, board.curY, board.m_BallRadius);
    // Wipes the pointers of the previous search, whose balls may be gone by now.
    ballAt.assign(static_cast<size_t>(grid.cellCount()), nullptr);
}

void BoardScratch::place(int cell, engine::Object* ball, engine::Vec2 centre) {
    ballAt[static_cast<size_t>(cell)] = ball;
    grid.centre[static_cast<size_t>(cell)] = centre;
}

}  // namespace hexpop
