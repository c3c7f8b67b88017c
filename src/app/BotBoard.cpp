/*
 * Values a shot without touching the live game. The board is copied into a flat array of kinds,
 * the ball is put into a cell of a second copy, and flood fills over neighbouring cells find what
 * bursts and what then hangs from nothing. One flood routine serves both searches, each with its
 * own test for the cells it may enter. A caller takes a snapshot first, values landings against
 * it, and ranks them with the comparison at the end.
 */
#include "app/BotBoard.h"

#include <array>
#include <tuple>

#include "game/LevelData.h"
#include "game/ReadMapInfo.h"

namespace hexpop {

namespace {

// The burst needs the landed ball and two more of its colour.
constexpr int kBurstSize = 3;

// Floods from `start` through the cells `accepts` takes, marking `in` and
// listing what it reaches in `out`.
template <class Accepts>
void flood(const HexGrid& grid, int start, Accepts accepts, std::vector<uint8_t>& in, std::vector<int>& out) {
    std::vector<int> stack{start};
    // The start cell is taken without asking `accepts`, so the result holds at least that cell,
    // even for a ball whose kind is no colour.
    in[static_cast<size_t>(start)] = 1;
    std::array<int, 7> around{};
    while (!stack.empty()) {
        const int cell = stack.back();
        stack.pop_back();
        out.push_back(cell);
        const int n = grid.around(cell, around);
        for (int k = 0; k < n; ++k) {
            const int next = around[static_cast<size_t>(k)];
            // Cells are marked when pushed, not when popped. Otherwise a cell with two reached
            // neighbours could be listed twice and the group would count too large.
            if (in[static_cast<size_t>(next)] || !accepts(next)) continue;
            in[static_cast<size_t>(next)] = 1;
            stack.push_back(next);
        }
    }
}

// The sha balls touching the burst set, also through each other, join it.
void addTouchingSha(const HexGrid& grid, const std::vector<int>& kinds, std::vector<uint8_t>& inBurst,
                    std::vector<int>& burst) {
    std::array<int, 7> around{};
    // Walking by index stays valid when push_back moves the storage, which an iterator would not
    // survive.
    for (size_t k = 0; k < burst.size(); ++k) {  // burst grows while it is walked
        const int n = grid.around(burst[k], around);
        for (int a = 0; a < n; ++a) {
            const int next = around[static_cast<size_t>(a)];
            if (inBurst[static_cast<size_t>(next)] || kinds[static_cast<size_t>(next)] != kind::Sha) continue;
            inBurst[static_cast<size_t>(next)] = 1;
            burst.push_back(next);
        }
    }
}

// The balls no longer hanging from the top row once `gone` is taken off.
std::vector<int> detachedAfter(const HexGrid& grid, const std::vector<int>& kinds, const std::vector<uint8_t>& gone) {
    const auto present = [&](int cell) {
        return kinds[static_cast<size_t>(cell)] != kind::Empty && !gone[static_cast<size_t>(cell)];
    };
    std::vector<uint8_t> linked(kinds.size(), 0);
    std::vector<int> reached;
    const int top = grid.rows - 1;
    for (int column = 0; column < grid.rowLength(top); ++column) {
        const int cell = grid.index(column, top);
        // All floods share `linked`, so a cluster that touches the top row in several places is
        // walked once. `reached` is only there because flood needs a list to fill.
        if (present(cell) && !linked[static_cast<size_t>(cell)]) flood(grid, cell, present, linked, reached);
    }
    std::vector<int> detached;
    for (int cell = 0; cell < grid.cellCount(); ++cell)
        if (present(cell) && !linked[static_cast<size_t>(cell)]) detached.push_back(cell);
    return detached;
}

}  // namespace

BoardSnapshot BoardSnapshot::of(const ReadMapInfo& map) {
    BoardSnapshot board;
    board.grid.reset(map.curX, map.curY, map.m_BallRadius);
    // Starting from Empty covers both the null cells and the numbers of short rows that the loop
    // below never visits.
    board.kinds.assign(static_cast<size_t>(board.grid.cellCount()), kind::Empty);
    for (int row = 0; row < map.curY; ++row)
        for (int column = 0; column < map.rowLength(row); ++column)
            if (const Cell& cell = map.m_ball[static_cast<size_t>(column)][static_cast<size_t>(row)])
                board.kinds[static_cast<size_t>(board.grid.index(column, row))] = cell->ballData->ballType;
    return board;
}

bool BoardSnapshot::hasColours() const {
    for (int k : kinds)
        if (kind::isColour(k)) return true;
    return false;
}

ShotValue valueOfLanding(const BoardSnapshot& board, int cell, int colour) {
    const HexGrid& grid = board.grid;
    std::vector<int> kinds = board.kinds;
    // Only the local copy gets the ball, so one snapshot serves any number of landings.
    kinds[static_cast<size_t>(cell)] = colour;

    ShotValue value;
    value.landingRow = grid.rowOf(cell);
    std::vector<uint8_t> inGroup(kinds.size(), 0);
    std::vector<int> group;
    flood(grid, cell, [&](int c) { return kind::isColour(colour) && kinds[static_cast<size_t>(c)] == colour; },
          inGroup, group);
    if (static_cast<int>(group.size()) < kBurstSize) {
        // The landed ball is not counted: beside one ball of its colour the group is 2, too few to
        // burst, and this gives 1.
        value.sameColourGroup = static_cast<int>(group.size()) - 1;
        return value;
    }
    addTouchingSha(grid, kinds, inGroup, group);
    value.burst = static_cast<int>(group.size());
    const std::vector<int> detached = detachedAfter(grid, kinds, inGroup);
    value.dropped = static_cast<int>(detached.size());
    // The landed ball was not on the board, so it earns nothing. Joining two reds that touch one
    // sha ball gives a burst of 4; if two colour balls then drop, coloursCleared is 2 + 2 = 4.
    for (int c : group)
        if (c != cell && kind::isColour(kinds[static_cast<size_t>(c)])) ++value.coloursCleared;
    for (int c : detached)
        if (kind::isColour(kinds[static_cast<size_t>(c)])) ++value.coloursCleared;
    return value;
}

bool betterShot(const ShotValue& a, const ShotValue& b) {
    // tie compares left to right, so clearing 2 low down beats joining 1 higher up. Equal shots
    // are not better than each other either way.
    return std::tie(a.coloursCleared, a.sameColourGroup, a.landingRow) >
           std::tie(b.coloursCleared, b.sameColourGroup, b.landingRow);
}

}  // namespace hexpop
