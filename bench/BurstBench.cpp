// The board searches of one resolved shot on a full-size board: a shot that
// bursts a band of 60 red balls and so cuts 100 balls below it off the top.
// Measured: the group search from the landed ball, the burst rings, and the
// link search that finds the 100 detached balls.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/BoardSearch.h"

namespace {

using hexpop::BurstRings;
using hexpop::FloodStart;
using hexpop::GroupSearch;
using hexpop::HexGrid;
using hexpop::TopLinkSearch;

constexpr int kColumns = 11, kRows = 33;
constexpr int kRed = 1;

// Kinds per cell, drawn top row first: three anchor rows, the red band
// (60 balls), then 100 balls of other colours hanging from it.
std::vector<int> layBoard(const HexGrid& grid) {
    const std::vector<std::string> rows = {
        "YYYYYYYYYYY", "YYYYYYYYYY", "YYYYYYYYYYY",                            // rows 32-30
        "RRRRRRRRRR", "RRRRRRRRRRR", "RRRRRRRRRR", "RRRRRRRRRRR", "RRRRRRRRRR",  // rows 29-25
        "RRRRRRRRBBB",                                                        // row 24
        "BGBGBGBGBG", "GBGBGBGBGBG", "BGBGBGBGBG", "GBGBGBGBGBG", "BGBGBGBGBG",  // rows 23-19
        "GBGBGBGBGBG", "BGBGBGBGBG", "GBGBGBGBGBG", "BGBGBGBGBG",                // rows 18-15
        "GBG........",                                                        // row 14
    };
    std::vector<int> kind(static_cast<size_t>(grid.cellCount()), 0);
    for (size_t k = 0; k < rows.size(); ++k) {
        const int row = kRows - 1 - static_cast<int>(k);
        for (int j = 0; j < grid.rowLength(row); ++j) {
            const char c = rows[k][static_cast<size_t>(j)];
            kind[static_cast<size_t>(grid.index(j, row))] = c == 'R' ? kRed : c == 'Y' ? 2 : c == 'B' ? 5 : c == 'G' ? 4 : 0;
        }
    }
    return kind;
}

void resolveShot(benchmark::State& state) {
    HexGrid grid;
    grid.reset(kColumns, kRows, 0.295f);
    const std::vector<int> board = layBoard(grid);
    const int landed = grid.index(5, 27);

    GroupSearch group;
    BurstRings rings;
    TopLinkSearch link;
    std::vector<int> burst, topCells;
    std::vector<engine::Vec2> points;
    size_t burstCount = 0, dropCount = 0;
    for (auto _ : state) {
        // The group search over every red ball, from the landed one.
        grid.reset(kColumns, kRows, 0.295f);
        group.reset(grid.cellCount());
        int place = 0;
        for (int c = 0; c < grid.cellCount(); ++c)
            if (board[static_cast<size_t>(c)] == kRed) group.rank[static_cast<size_t>(c)] = place++;
        burst.clear();
        const FloodStart start[] = {{grid.centre[static_cast<size_t>(landed)], landed, false}};
        group.flood(grid, start, burst);

        // The rings of the staged burst.
        points.clear();
        for (int id : burst)
            points.push_back(grid.centre[static_cast<size_t>(GroupSearch::isStart(id) ? landed : id)]);
        benchmark::DoNotOptimize(rings.build(points, hexpop::kRingReachRadii * grid.radius));

        // The link search over what is left.
        link.reset(grid.cellCount());
        topCells.clear();
        for (int c = 0; c < grid.cellCount(); ++c) {
            if (board[static_cast<size_t>(c)] == 0 || group.listed[static_cast<size_t>(c)]) continue;
            link.present[static_cast<size_t>(c)] = 1;
            if (grid.rowOf(c) == kRows - 1) topCells.push_back(c);
        }
        link.run(grid, topCells);
        dropCount = 0;
        for (int c = 0; c < grid.cellCount(); ++c)
            if (link.present[static_cast<size_t>(c)] && !link.reached[static_cast<size_t>(c)]) ++dropCount;
        burstCount = burst.size();
        benchmark::ClobberMemory();
    }
    if (burstCount != 60 || dropCount != 100) state.SkipWithError("the board does not burst 60 and drop 100");
    state.counters["burst"] = static_cast<double>(burstCount);
    state.counters["dropped"] = static_cast<double>(dropCount);
}
BENCHMARK(resolveShot)->Unit(benchmark::kMicrosecond);

}  // namespace
