#pragma once
// Between the scene's ball objects and the plain grid searches: which cell a
// ball sits in, emptying that cell, and the reusable search buffers the game
// state keeps.
#include <vector>

#include "game/BoardSearch.h"
#include "game/MyBallInfo.h"
#include "platform/core/Ref.h"

namespace engine { class Object; }

namespace hexpop {

class ReadMapInfo;

// The board record a ball object carries, or nullptr.
BallRecord* recordOf(const engine::Object* ball);

// The cell number (row * columns + column) of a ball that the board holds at
// its recorded cell, or -1 (a launcher ball, a marker, a ball already taken off).
int boardCellOf(const ReadMapInfo& board, const engine::Object* ball);

// Appends the ball objects of rows fromRow .. toRow - 1, rows from the bottom
// and columns from the left, whose kind is `ballKind` (kAnyKind: any kind but
// empty).
constexpr int kAnyKind = -1;
void appendBoardBalls(const ReadMapInfo& board, int fromRow, int toRow, int ballKind,
                      std::vector<engine::Ref<engine::Object>>& out);

// Takes the ball off its cell: kind 0 and no ball object, and no pickup
// unless `keepPickup` (a staged burst pays the pickup when the ball bursts).
void emptyCellOf(ReadMapInfo& board, engine::Object& ball, bool keepPickup);

// The working buffers of the board searches, kept between shots.
struct BoardScratch {
    HexGrid grid;
    GroupSearch group;
    BurstRings rings;
    TopLinkSearch link;
    std::vector<engine::Object*> ballAt;  // per cell, valid during one search only
    std::vector<int> cells;               // a search's result, or the cells of a list
    std::vector<int> topCells;            // the top row's cells for the link search
    std::vector<int> candidateCells;      // per candidate of a group search: its cell or -1
    std::vector<FloodStart> starts;       // the start balls of a group search
    std::vector<engine::Object*> startBalls;
    std::vector<engine::Vec2> points;     // positions of a set of balls

    // Lays the grid out for the board's size; no ball is placed yet.
    void prepare(const ReadMapInfo& board);
    // Places a ball the board holds at `cell`, centred where its record says.
    void place(int cell, engine::Object* ball, engine::Vec2 centre);
};

}  // namespace hexpop
