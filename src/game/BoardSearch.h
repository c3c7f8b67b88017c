#pragma once
// The searches the board rules run after a shot, as plain functions over the
// hexagonal grid, so they can be tested and timed without a scene:
//   - which cells touch a cell,
//   - the group a ball belongs to (the work-stack flood of the matching rules),
//   - the rings of a staged burst,
//   - which balls still hang from the top row.
//
// Cells are numbered row by row from the bottom, columns from the left:
// cell (column, row) is row * columns + column. That is the order in which
// the game walks its grid, so "board order" below means ascending cell number.
// Every search keeps its working buffers between calls: once warmed up on a
// board size, a search allocates nothing.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace hexpop {

// Two balls touch when their centres are closer than 1.01 x the sum of their
// radii; for two board balls that is 2.02 r.
bool circlesTouch(engine::Vec2 a, float radiusA, engine::Vec2 b, float radiusB);

// A staged burst spreads from a ball to the balls at most this many radii away.
constexpr float kRingReachRadii = 2.1f;
inline bool withinReach(engine::Vec2 a, engine::Vec2 b, float reach) { return (a - b).sqrMagnitude() <= reach * reach; }

// The cells of a board and where their balls sit.
struct HexGrid {
    int columns = 0;
    int rows = 0;
    float radius = 0.295f;
    // Per cell: the centre its ball sits at. reset() fills the layout's cell
    // centres; callers may overwrite a cell with its ball's recorded centre.
    std::vector<engine::Vec2> centre;

    // Sizes the grid (keeping capacity) and lays out the cell centres:
    // x = 2jr (+r on odd rows), y = 1.732 r i.
    void reset(int columns, int rows, float radius);

    int cellCount() const { return columns * rows; }
    int index(int column, int row) const { return row * columns + column; }
    int columnOf(int cell) const { return cell % columns; }
    int rowOf(int cell) const { return cell / columns; }
    // Odd rows are one cell shorter.
    int rowLength(int row) const { return (row % 2 == 1) ? columns - 1 : columns; }
    bool exists(int column, int row) const {
        return row >= 0 && row < rows && column >= 0 && column < rowLength(row);
    }
    bool touch(int a, int b) const;

    // The cells that can touch `cell` (the ring of six around it, as far as
    // they exist), in board order; with `withSelf` the cell itself is listed
    // too, in its board-order place. Returns how many were written.
    int around(int cell, std::array<int, 7>& out, bool withSelf = false) const;
};

// A ball a flood starts from: a board ball, or something that is not on the
// board (the landing marker), given by where it is.
struct FloodStart {
    engine::Vec2 centre;
    int cell = -1;        // its board cell, or -1
    bool listed = false;  // already in the result
};

// The flood of the matching rules. A work stack starts with the start balls
// (the first on top); each ball popped takes every candidate that touches it
// onto the stack, lower list place first, so each candidate is taken once, and
// is then listed unless it already is. With one start this is the group
// search from the landed ball; with a whole burst set as starts and sha balls
// as candidates it is the sha extension.
struct GroupSearch {
    static constexpr int kNotCandidate = -1;

    // Per cell: its place in the candidate list, or kNotCandidate. The search
    // takes a candidate by setting it back to kNotCandidate.
    std::vector<int> rank;
    // Per cell: already in the result (set beforehand for a result that grows
    // over several searches).
    std::vector<uint8_t> listed;

    // Clears candidates and listed marks for a grid of `cells` cells.
    void reset(int cells);

    // In a result, start k is written as startId(k); board cells as their number.
    static constexpr int startId(int k) { return -1 - k; }
    static constexpr bool isStart(int id) { return id < 0; }
    static constexpr int startIndex(int id) { return -1 - id; }

    // Floods from the starts, appending to `out` each ball the first time it
    // is popped and not yet listed.
    void flood(const HexGrid& grid, std::span<const FloodStart> starts, std::vector<int>& out);

private:
    // Takes the candidates among `cells` onto the stack, in candidate-list order.
    void pushTouching(std::span<const int> cells);
    std::vector<int> stack_;
    std::vector<int> touching_;  // candidates touching the ball being looked at
    std::vector<int> reached_;   // the candidates one popped ball takes
    std::vector<uint8_t> startListed_;
};

// The rings of a staged burst. Point 0 alone is ring 0; ring k holds, in the
// set's order, the points not yet filed that lie within `reach` of a point of
// ring k - 1 — the breadth-first layers of the set around point 0. When a
// pass files nothing (a set that is not connected), every point still
// unfiled goes into one last ring, so building always ends.
struct BurstRings {
    // Per point: its ring.
    std::vector<int> ringOf;

    // Returns the number of rings (0 for an empty set).
    int build(std::span<const engine::Vec2> points, float reach);

private:
    std::vector<int> previous_, current_;
};

// The link search of the falling rules: from each top cell in turn, a flood
// through touching present cells. A top cell reaches itself first.
struct TopLinkSearch {
    // Per cell: a ball takes part (set by the caller after reset()).
    std::vector<uint8_t> present;
    // Per cell: reached from the top.
    std::vector<uint8_t> reached;
    // The reached cells in the order they were reached.
    std::vector<int> linked;

    void reset(int cells);
    void run(const HexGrid& grid, std::span<const int> topCells);

private:
    std::vector<int> stack_;
};

}  // namespace hexpop
