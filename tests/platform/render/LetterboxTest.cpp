#include "platform/backend/sdl/Letterbox.h"

#include <gtest/gtest.h>

namespace {

struct PointCase {
    float windowW, windowH;
    engine::Vec2 window;   // origin top-left, window units
    engine::Vec2 logical;  // origin bottom-left, 720 x 1280
};

class LetterboxMapping : public ::testing::TestWithParam<PointCase> {};

TEST_P(LetterboxMapping, WindowPointsBecomeLogicalPoints) {
    const PointCase& c = GetParam();
    engine::Vec2 got = engine::windowToLogical(c.window, c.windowW, c.windowH);
    EXPECT_NEAR(got.x, c.logical.x, 1e-3f);
    EXPECT_NEAR(got.y, c.logical.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxMapping,
    ::testing::Values(
        // The default 450 x 800 window has the screen's shape: no bars, scale 0.625.
        PointCase{450, 800, {0, 0}, {0, 1280}}, PointCase{450, 800, {450, 800}, {720, 0}},
        PointCase{450, 800, {225, 200}, {360, 960}},
        // A square 800 x 800 window: 450 wide picture, bars of 175 left and right.
        PointCase{800, 800, {175, 0}, {0, 1280}}, PointCase{800, 800, {625, 800}, {720, 0}},
        PointCase{800, 800, {400, 400}, {360, 640}},
        PointCase{800, 800, {100, 400}, {-120, 640}},  // on the left bar: off the screen
        // A tall 720 x 1600 window: bars of 160 above and below.
        PointCase{720, 1600, {360, 160}, {360, 1280}}, PointCase{720, 1600, {0, 1440}, {0, 0}}));

TEST(Letterbox, CentresTheLargestPictureThatFits) {
    engine::LetterboxRect wide = engine::letterbox(1920, 1080);
    EXPECT_FLOAT_EQ(wide.height, 1080);
    EXPECT_FLOAT_EQ(wide.width, 607.5f);
    EXPECT_FLOAT_EQ(wide.x, (1920 - 607.5f) / 2);
    EXPECT_FLOAT_EQ(wide.y, 0);
    engine::LetterboxRect empty = engine::letterbox(0, 0);
    EXPECT_FLOAT_EQ(empty.width, 0);
}

}  // namespace
