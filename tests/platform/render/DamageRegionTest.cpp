// The changed parts of a frame come out as rectangles that take in every
// marked tile, and (while there are few enough of them) nothing else.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/DamageRegion.h"

namespace {

using engine::DamageRegion;
constexpr int kT = DamageRegion::kTile;
const SDL_Rect kLimit{0, 0, 450, 800};  // the window's pixels: the last column and row of tiles are cut off

bool inAny(const std::vector<SDL_Rect>& rects, int x, int y) {
    for (const SDL_Rect& r : rects)
        if (x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h) return true;
    return false;
}

struct Marks {
    const char* name;
    std::vector<SDL_Rect> added;
    bool exact;  // few enough pieces that no unmarked tile is drawn
};

class DamageRects : public ::testing::TestWithParam<Marks> {};

TEST_P(DamageRects, TakeInEveryMarkedTile) {
    const Marks& m = GetParam();
    DamageRegion region(kLimit);
    std::vector<std::vector<bool>> marked((kLimit.h + kT - 1) / kT, std::vector<bool>((kLimit.w + kT - 1) / kT));
    for (const SDL_Rect& r : m.added) {
        region.add(r);
        for (int y = std::max(0, r.y); y < std::min(kLimit.h, r.y + r.h); ++y)
            for (int x = std::max(0, r.x); x < std::min(kLimit.w, r.x + r.w); ++x) marked[y / kT][x / kT] = true;
    }
    const std::vector<SDL_Rect> rects = region.rects();
    for (int row = 0; row < static_cast<int>(marked.size()); ++row)
        for (int col = 0; col < static_cast<int>(marked[0].size()); ++col) {
            const int x = col * kT, y = row * kT;  // the tile's first pixel
            if (marked[row][col]) EXPECT_TRUE(inAny(rects, x, y)) << "tile " << col << "," << row;
            else if (m.exact) EXPECT_FALSE(inAny(rects, x, y)) << "tile " << col << "," << row;
        }
    for (const SDL_Rect& r : rects) {
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.w, kLimit.w);
        EXPECT_LE(r.y + r.h, kLimit.h);
    }
}

std::vector<SDL_Rect> scattered(int count) {
    std::vector<SDL_Rect> out;
    for (int i = 0; i < count; ++i) out.push_back({(i * 37) % 440, (i * 53) % 790, 5, 5});
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, DamageRects,
    ::testing::Values(Marks{"Nothing", {}, true},
                      Marks{"OneTileInTheMiddle", {{200, 300, 4, 4}}, true},
                      Marks{"TheFirstAndTheLastRowCutOff", {{0, 0, 20, 3}, {430, 790, 40, 40}}, true},
                      Marks{"AnLShape", {{32, 32, 100, 16}, {32, 48, 16, 100}}, true},
                      Marks{"TwoAreasFarApart", {{10, 100, 30, 30}, {300, 600, 50, 70}}, true},
                      Marks{"TooManyPiecesBecomeBands", scattered(400), false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
