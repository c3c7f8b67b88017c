/*
 * Works out, by cell number and position alone, which balls touch, which form a group, in what
 * order a set bursts and what hangs from the top. HexGrid supplies centres and neighbours;
 * GroupSearch and TopLinkSearch walk them with a work stack, while BurstRings needs only a list of
 * points. The two grid searches depend on a fixed order of calls: reset(), then the caller fills
 * in rank or present, then the search. They use up or mark what they take, so a second search
 * needs fresh marks.
 */
#include "game/BoardSearch.h"

#include <utility>

namespace hexpop {

using engine::Vec2;

bool circlesTouch(Vec2 a, float radiusA, Vec2 b, float radiusB) {
    // The extra 1% absorbs rounding, since balls in exact contact would otherwise fail the strict
    // comparison. With radius 0.295, neighbours are 0.59 apart and the limit is 0.5959, while the
    // next nearest cells are about 1.02 apart and stay well outside.
    const float limit = (radiusA + radiusB) * 1.01f;
    return (a - b).sqrMagnitude() < limit * limit;
}

void HexGrid::reset(int columnCount, int rowCount, float ballRadius) {
    columns = columnCount;
    rows = rowCount;
    radius = ballRadius;
    // 1.732 approximates the square root of 3, the row spacing at which diagonal neighbours are
    // also two radii apart.
    const float rowPitch = ballRadius * 1.732f;
    // Odd rows get a slot for their absent last column as well, so that row * columns + column
    // holds for every row; exists() keeps around() from returning that slot.
    centre.resize(static_cast<size_t>(cellCount()));
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            centre[static_cast<size_t>(index(j, i))] = {2.f * j * radius + ((i % 2 == 1) ? radius : 0.f), rowPitch * i};
}

bool HexGrid::touch(int a, int b) const {
    return circlesTouch(centre[static_cast<size_t>(a)], radius, centre[static_cast<size_t>(b)], radius);
}

// The order of the add() calls is what makes the result ascend. In a grid of 5 columns and at
// least 3 rows, cell 7 (column 2, row 1) gives 2, 3, 6, 8, 12, 13, with 7 itself between 6 and 8
// if asked for.
int HexGrid::around(int cell, std::array<int, 7>& out, bool withSelf) const {
    const int j = columnOf(cell), i = rowOf(cell);
    int n = 0;
    auto add = [&](int column, int row) {
        if (exists(column, row)) out[static_cast<size_t>(n++)] = index(column, row);
    };
    // An even row's cell touches columns j-1 and j of the odd rows beside it;
    // an odd row's cell (shifted right by one radius) touches columns j and j+1.
    const int left = (i % 2 == 0) ? j - 1 : j;
    add(left, i - 1);
    add(left + 1, i - 1);
    add(j - 1, i);
    if (withSelf) out[static_cast<size_t>(n++)] = cell;
    add(j + 1, i);
    add(left, i + 1);
    add(left + 1, i + 1);
    return n;
}

void GroupSearch::reset(int cells) {
    rank.assign(static_cast<size_t>(cells), kNotCandidate);
    listed.assign(static_cast<size_t>(cells), 0);
}

void GroupSearch::pushTouching(std::span<const int> cells) {
    reached_.clear();
    for (int c : cells)
        if (rank[static_cast<size_t>(c)] != kNotCandidate) reached_.push_back(c);
    // Candidates go onto the stack in the order of the candidate list.
    for (size_t a = 1; a < reached_.size(); ++a)
        for (size_t b = a; b > 0 && rank[static_cast<size_t>(reached_[b])] < rank[static_cast<size_t>(reached_[b - 1])]; --b)
            std::swap(reached_[b], reached_[b - 1]);
    // A candidate is struck off when it is pushed, not when it is popped, so no cell can be on the
    // stack twice. The last one pushed is popped first: places 4, 1 and 3 are pushed as 1, 3, 4,
    // and the search goes on from 4.
    for (int c : reached_) {
        rank[static_cast<size_t>(c)] = kNotCandidate;
        stack_.push_back(c);
    }
}

void GroupSearch::flood(const HexGrid& grid, std::span<const FloodStart> starts, std::vector<int>& out) {
    startListed_.assign(starts.size(), 0);
    stack_.clear();
    // Pushed from the last to the first, so that start 0 ends up on top and is handled first.
    for (size_t k = starts.size(); k-- > 0;) {
        stack_.push_back(startId(static_cast<int>(k)));
        if (starts[k].listed) {
            startListed_[k] = 1;
            if (starts[k].cell >= 0) listed[static_cast<size_t>(starts[k].cell)] = 1;
        }
    }
    std::array<int, 7> near{};
    while (!stack_.empty()) {
        const int a = stack_.back();
        stack_.pop_back();
        touching_.clear();
        if (isStart(a)) {
            const FloodStart& start = starts[static_cast<size_t>(startIndex(a))];
            if (start.cell >= 0) {
                // A board ball: the candidates touching it are its cell and the ring around.
                const int n = grid.around(start.cell, near, true);
                for (int k = 0; k < n; ++k)
                    if (circlesTouch(start.centre, grid.radius, grid.centre[static_cast<size_t>(near[static_cast<size_t>(k)])], grid.radius))
                        touching_.push_back(near[static_cast<size_t>(k)]);
            } else {
                // Off the board (the landing marker) it may sit anywhere: test every cell.
                for (int c = 0; c < grid.cellCount(); ++c)
                    if (rank[static_cast<size_t>(c)] != kNotCandidate &&
                        circlesTouch(start.centre, grid.radius, grid.centre[static_cast<size_t>(c)], grid.radius))
                        touching_.push_back(c);
            }
            pushTouching(touching_);
            const size_t k = static_cast<size_t>(startIndex(a));
            // A start ball can also be a candidate and so be reached under its cell number. The
            // shared listed mark lets only the first of the two popped add it to the result.
            const bool already = startListed_[k] || (start.cell >= 0 && listed[static_cast<size_t>(start.cell)]);
            if (!already) {
                startListed_[k] = 1;
                out.push_back(a);
                if (start.cell >= 0) listed[static_cast<size_t>(start.cell)] = 1;
            }
            continue;
        }
        const int n = grid.around(a, near);
        for (int k = 0; k < n; ++k)
            if (grid.touch(a, near[static_cast<size_t>(k)])) touching_.push_back(near[static_cast<size_t>(k)]);
        pushTouching(touching_);
        if (!listed[static_cast<size_t>(a)]) {
            listed[static_cast<size_t>(a)] = 1;
            out.push_back(a);
        }
    }
}

// Example with a reach of 2.1 radii: points at 0, 2, 4 and 20 radii along a line get rings 0, 1, 2
// and 3, and the result is 4. The last point is in nobody's reach and is filed by the fallback.
int BurstRings::build(std::span<const Vec2> points, float reach) {
    const size_t n = points.size();
    ringOf.assign(n, -1);
    if (n == 0) return 0;
    ringOf[0] = 0;
    previous_.assign(1, 0);
    size_t filed = 1;
    int ring = 1;
    while (filed < n) {
        current_.clear();
        for (size_t i = 1; i < n; ++i) {
            if (ringOf[i] >= 0) continue;
            // Only the ring before is tested, and new points are gathered apart in current_.
            // Otherwise a point filed in this pass could pull its own neighbours into the same
            // ring.
            for (int b : previous_) {
                if (withinReach(points[i], points[static_cast<size_t>(b)], reach)) {
                    ringOf[i] = ring;
                    current_.push_back(static_cast<int>(i));
                    break;
                }
            }
        }
        if (current_.empty()) {
            // Nothing reaches the rest: it bursts together as the last ring.
            for (size_t i = 1; i < n; ++i)
                if (ringOf[i] < 0) ringOf[i] = ring;
            return ring + 1;
        }
        filed += current_.size();
        std::swap(previous_, current_);
        ++ring;
    }
    // ring has already moved past the last ring filed, so it equals the count; a single point
    // gives 1.
    return ring;
}

void TopLinkSearch::reset(int cells) {
    present.assign(static_cast<size_t>(cells), 0);
    reached.assign(static_cast<size_t>(cells), 0);
    linked.clear();
}

// The marks in reached last across all top cells, so one already reached from an earlier top cell
// adds nothing new. A top cell is pushed without testing present, so callers must list only cells
// that hold a ball; from an empty one, the balls beside it would count as hanging.
void TopLinkSearch::run(const HexGrid& grid, std::span<const int> topCells) {
    std::array<int, 7> near{};
    for (int top : topCells) {
        stack_.clear();
        stack_.push_back(top);
        while (!stack_.empty()) {
            const int a = stack_.back();
            stack_.pop_back();
            const int n = grid.around(a, near, true);
            for (int k = 0; k < n; ++k) {
                const int e = near[static_cast<size_t>(k)];
                if (!present[static_cast<size_t>(e)] || reached[static_cast<size_t>(e)] || !grid.touch(a, e)) continue;
                reached[static_cast<size_t>(e)] = 1;
                linked.push_back(e);
                stack_.push_back(e);
            }
        }
    }
}

}  // namespace hexpop
