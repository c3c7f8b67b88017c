// Large pictures are rasterised in bands side by side; joined, the bands must
// be the picture rasterised in one piece.
#include <gtest/gtest.h>
#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/render/SvgRaster.h"

using engine::rasteriseSvg;

namespace {

struct Picture {
    SDL_Surface* surface;
    ~Picture() { SDL_FreeSurface(surface); }
};

// The largest difference of any channel of any pixel; -1 when the sizes differ.
int largestDifference(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return -1;
    int largest = 0;
    for (int y = 0; y < a->h; ++y) {
        const Uint8* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const Uint8* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int i = 0; i < a->w * 4; ++i) largest = std::max(largest, std::abs(pa[i] - pb[i]));
    }
    return largest;
}

std::string readAsset(const std::string& name) {
    std::ifstream in(std::string(HEXPOP_SOURCE_ASSETS) + "/sprites/" + name + ".svg", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Case {
    const char* what;
    std::string document;
    int width, height;
};

}  // namespace

TEST(SvgRaster, BandsJoinedAreThePictureInOnePiece) {
    const std::string kHeader = R"(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1280" viewBox="0 0 720 1280">)";
    const Case cases[] = {
        {"the loading background in the default window", readAsset("loading_bg"), 450, 800},
        {"the board background at full size", readAsset("board_bg"), 720, 1280},
        {"an odd number of rows", readAsset("board_bg"), 456, 811},
        // Percent of the viewport would be measured against each band's: such a picture stays whole.
        {"a rectangle half the viewport high",
         kHeader + R"(<rect width="100%" height="50%" fill="#ff0000"/></svg>)", 400, 700},
        {"a gradient in user space",
         kHeader + R"(<defs><linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="100%">)"
                   R"(<stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#fff"/></linearGradient></defs>)"
                   R"svg(<rect width="720" height="1280" fill="url(#g)"/></svg>)svg",
         400, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.document.empty());
        Picture whole{rasteriseSvg(c.document, c.width, c.height, 1)};
        Picture banded{rasteriseSvg(c.document, c.width, c.height, 4)};
        ASSERT_TRUE(whole.surface) << SDL_GetError();
        EXPECT_EQ(whole.surface->w, c.width);
        EXPECT_EQ(whole.surface->h, c.height);
        // The rasteriser steps long edges down row by row, so a faint edge may
        // land a fraction of a pixel apart when its band starts afresh; a band
        // out of place moves whole shapes and differs by far more.
        EXPECT_LE(largestDifference(whole.surface, banded.surface), 16);
        EXPECT_GE(largestDifference(whole.surface, banded.surface), 0) << "the banded picture has another size";
    }
}
