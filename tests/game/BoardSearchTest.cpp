#include "game/BoardSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <tuple>
#include <vector>

using engine::Vec2;
using hexpop::BurstRings;
using hexpop::circlesTouch;
using hexpop::FloodStart;
using hexpop::GroupSearch;
using hexpop::HexGrid;
using hexpop::TopLinkSearch;

namespace {

constexpr float kRadius = 0.295f;

HexGrid grid(int columns, int rows) {
    HexGrid g;
    g.reset(columns, rows, kRadius);
    return g;
}

// --- the rules as they are written, over plain lists, as the oracle ---

// The group search: a stack from the start; each popped ball takes every
// touching candidate still in the list, in list order; listed when first popped.
// Nodes are cells; the start is `startCell`, or -1 off the board.
std::vector<int> listFlood(const HexGrid& g, Vec2 start, int startCell, std::vector<int> list) {
    std::vector<int> stack{-1}, result;
    auto centre = [&](int node) { return node < 0 ? start : g.centre[static_cast<size_t>(node)]; };
    auto identity = [&](int cell) { return cell == startCell ? -1 : cell; };
    while (!stack.empty()) {
        const int a = stack.back();
        stack.pop_back();
        for (int& entry : list) {
            if (entry < 0 || !circlesTouch(centre(a), kRadius, g.centre[static_cast<size_t>(entry)], kRadius)) continue;
            stack.push_back(entry);
            entry = -2;
        }
        const int id = a < 0 ? -1 : identity(a);
        if (std::find(result.begin(), result.end(), id) == result.end()) result.push_back(id);
    }
    return result;
}

// The link search: from each top ball, every not-yet-reached ball that touches.
std::vector<int> listLinks(const HexGrid& g, const std::vector<int>& top, const std::vector<int>& all) {
    std::vector<char> reached(all.size(), 0);
    std::vector<int> linked;
    for (int t : top) {
        std::vector<int> stack{t};
        while (!stack.empty()) {
            const int a = stack.back();
            stack.pop_back();
            for (size_t k = 0; k < all.size(); ++k) {
                if (reached[k] || !g.touch(a, all[k])) continue;
                reached[k] = 1;
                stack.push_back(all[k]);
                linked.push_back(all[k]);
            }
        }
    }
    return linked;
}

// A random board: a kind per cell (0 empty), rows of an 11-wide level.
std::vector<int> randomKinds(const HexGrid& g, std::mt19937& rng, int kinds, int emptyPercent) {
    std::vector<int> kind(static_cast<size_t>(g.cellCount()), 0);
    std::uniform_int_distribution<int> percent(0, 99), colour(1, kinds);
    for (int i = 0; i < g.rows; ++i)
        for (int j = 0; j < g.rowLength(i); ++j)
            if (percent(rng) >= emptyPercent) kind[static_cast<size_t>(g.index(j, i))] = colour(rng);
    return kind;
}

}  // namespace

TEST(HexGrid, CellsTouchExactlyTheirRingOfSix) {
    // Every pair of cells closer than 2.02 r is listed as neighbours, and no other.
    const HexGrid g = grid(11, 33);
    std::array<int, 7> near{};
    for (int a = 0; a < g.cellCount(); ++a) {
        if (!g.exists(g.columnOf(a), g.rowOf(a))) continue;
        const int n = g.around(a, near);
        std::vector<int> listed(near.begin(), near.begin() + n);
        EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end())) << "cell " << a;
        for (int b = 0; b < g.cellCount(); ++b) {
            if (b == a || !g.exists(g.columnOf(b), g.rowOf(b))) continue;
            const bool isListed = std::find(listed.begin(), listed.end(), b) != listed.end();
            EXPECT_EQ(g.touch(a, b), isListed) << "cells " << a << " and " << b;
        }
    }
}

TEST(HexGrid, NeighboursAtTheEdges) {
    // 5 wide: even rows hold columns 0-4, odd rows 0-3.
    const HexGrid g = grid(5, 5);
    struct Case { int column, row; std::vector<int> expected; };
    const Case cases[] = {
        {2, 2, {6, 7, 11, 13, 16, 17}},  // even row, inside
        {1, 1, {1, 2, 5, 7, 11, 12}},    // odd row, shifted right
        {0, 0, {1, 5}},                  // bottom left corner
        {3, 1, {3, 4, 7, 13, 14}},       // last cell of an odd row
        {4, 2, {8, 13, 18}},             // last cell of an even row
        {2, 4, {16, 17, 21, 23}},        // top row
    };
    for (const Case& c : cases) {
        std::array<int, 7> near{};
        const int n = g.around(g.index(c.column, c.row), near);
        EXPECT_EQ(std::vector<int>(near.begin(), near.begin() + n), c.expected) << c.column << "," << c.row;
    }
}

TEST(GroupSearch, MatchesTheListSearchOnRandomBoards) {
    const HexGrid g = grid(11, 33);
    std::mt19937 rng(7);
    GroupSearch search;
    std::vector<int> found;
    for (int round = 0; round < 300; ++round) {
        const std::vector<int> kind = randomKinds(g, rng, 3, 25);
        std::vector<int> occupied, emptyCells;
        for (int c = 0; c < g.cellCount(); ++c) {
            if (!g.exists(g.columnOf(c), g.rowOf(c))) continue;
            (kind[static_cast<size_t>(c)] ? occupied : emptyCells).push_back(c);
        }
        // Every other round starts from an empty cell's centre, as the landing marker does.
        const bool fromMarker = round % 2 == 1 && !emptyCells.empty();
        const std::vector<int>& pool = fromMarker ? emptyCells : occupied;
        const int startCell = pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(rng)];
        const int wanted = fromMarker ? 1 + round % 3 : kind[static_cast<size_t>(startCell)];

        std::vector<int> list;
        search.reset(g.cellCount());
        for (int c = 0; c < g.cellCount(); ++c) {
            if (kind[static_cast<size_t>(c)] != wanted) continue;
            search.rank[static_cast<size_t>(c)] = static_cast<int>(list.size());
            list.push_back(c);
        }
        const Vec2 start = g.centre[static_cast<size_t>(startCell)];
        const int cellOfStart = fromMarker ? -1 : startCell;
        found.clear();
        const FloodStart starts[] = {{start, cellOfStart, false}};
        search.flood(g, starts, found);
        ASSERT_EQ(found, listFlood(g, start, cellOfStart, list)) << "round " << round;
    }
}

TEST(GroupSearch, SeveralStartsExtendASetInStackOrder) {
    // A set of two balls and the balls of another kind touching it, also
    // through each other: found in the order the work stack meets them.
    const HexGrid g = grid(5, 3);
    GroupSearch search;
    search.reset(g.cellCount());
    // Candidates: cells 2 and 3 of row 0, and cell 12 of row 2, which touches neither start.
    for (int c : {2, 3, 12}) search.rank[static_cast<size_t>(c)] = c;
    const FloodStart starts[] = {{g.centre[1], 1, false}, {g.centre[0], 0, false}};
    std::vector<int> found;
    search.flood(g, starts, found);
    // Start 0 (cell 1) takes cell 2, which takes cell 3; then start 1 (cell 0). Cell 12 touches nothing found.
    EXPECT_EQ(found, (std::vector<int>{GroupSearch::startId(0), 2, 3, GroupSearch::startId(1)}));
}

TEST(BurstRings, RingsAreTheLayersAroundTheFirstBall) {
    const float r = kRadius, reach = hexpop::kRingReachRadii * r;
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        std::vector<int> rings;
        int count;
    };
    const Case cases[] = {
        {"empty set", {}, {}, 0},
        {"one ball", {{0, 0}}, {0}, 1},
        {"three in a line from the end", {{0, 0}, {2 * r, 0}, {4 * r, 0}}, {0, 1, 2}, 3},
        {"landed between two", {{2 * r, 0}, {0, 0}, {4 * r, 0}}, {0, 1, 1}, 2},
        // Far balls never reached by a ring: they burst together last, and building ends.
        {"two islands", {{0, 0}, {2 * r, 0}, {20 * r, 0}, {22 * r, 0}, {40 * r, 0}}, {0, 1, 2, 2, 2}, 3},
        {"nothing touches the first", {{0, 0}, {10 * r, 0}, {12 * r, 0}}, {0, 1, 1}, 2},
    };
    BurstRings rings;
    for (const Case& c : cases) {
        EXPECT_EQ(rings.build(c.points, reach), c.count) << c.name;
        EXPECT_EQ(rings.ringOf, c.rings) << c.name;
    }
}

TEST(TopLinkSearch, MatchesTheListSearchOnRandomBoards) {
    const HexGrid g = grid(11, 33);
    std::mt19937 rng(11);
    TopLinkSearch search;
    for (int round = 0; round < 200; ++round) {
        // Sparse boards, so that some balls hang and some fall.
        const std::vector<int> kind = randomKinds(g, rng, 1, 35 + round % 30);
        search.reset(g.cellCount());
        std::vector<int> all, top;
        for (int c = 0; c < g.cellCount(); ++c) {
            if (!kind[static_cast<size_t>(c)]) continue;
            all.push_back(c);
            search.present[static_cast<size_t>(c)] = 1;
            if (g.rowOf(c) == g.rows - 1) top.push_back(c);
        }
        search.run(g, top);
        const std::vector<int> expected = listLinks(g, top, all);
        ASSERT_EQ(search.linked, expected) << "round " << round;
        for (int c : all) {
            const bool linked = std::find(expected.begin(), expected.end(), c) != expected.end();
            ASSERT_EQ(search.reached[static_cast<size_t>(c)] != 0, linked) << "round " << round << " cell " << c;
        }
    }
}

TEST(TopLinkSearch, KeepsWhatHangsFromTheTopAndNothingElse) {
    // Top row first. A zig-zag chain hangs from the top; the pair at the bottom
    // right touches nothing that hangs.
    const std::vector<std::string> rows = {
        "X....",  // row 4
        "X...",   // row 3
        ".X...",  // row 2
        "X..X",   // row 1
        "X...X",  // row 0
    };
    const HexGrid g = grid(5, 5);
    TopLinkSearch search;
    search.reset(g.cellCount());
    std::vector<int> top;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < g.rowLength(i); ++j)
            if (rows[static_cast<size_t>(4 - i)][static_cast<size_t>(j)] == 'X') {
                search.present[static_cast<size_t>(g.index(j, i))] = 1;
                if (i == 4) top.push_back(g.index(j, i));
            }
    search.run(g, top);
    for (auto [column, row, hangs] : std::vector<std::tuple<int, int, bool>>{
             {0, 4, true}, {0, 3, true}, {1, 2, true}, {0, 1, true}, {0, 0, true}, {3, 1, false}, {4, 0, false}}) {
        EXPECT_EQ(search.reached[static_cast<size_t>(g.index(column, row))] != 0, hangs) << column << "," << row;
    }

    // With no ball in the top row nothing hangs.
    search.reached.assign(search.reached.size(), 0);
    search.linked.clear();
    search.run(g, {});
    EXPECT_TRUE(search.linked.empty());
}
