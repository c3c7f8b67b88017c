// A row blended four pixels at a time gives what one pixel at a time gives,
// whatever runs of clear, opaque and half-clear texels it holds.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/SoftwarePixels.h"

namespace engine {
namespace {

TEST(BlendRow, MatchesThePixelByPixelBlend) {
    // Groups of four all clear, all opaque, mixed, then a tail of three.
    const std::vector<Uint32> texels = {
        0x00FF0000, 0x00000000, 0x0012AB34, 0x00FFFFFF,  // clear (colours that must not show)
        0xFF102030, 0xFFFFFFFF, 0xFF000000, 0xFF7F8081,  // opaque
        0xFF102030, 0x00FFFFFF, 0x80FF8000, 0x01020304,  // mixed
        0x7F7F7F7F, 0xFE123456, 0x00ABCDEF,              // tail
    };
    std::vector<Uint32> row(texels.size()), expected(texels.size());
    for (size_t i = 0; i < row.size(); ++i) row[i] = expected[i] = 0x80000000u | static_cast<Uint32>(i * 0x0B1D27);
    for (size_t i = 0; i < row.size(); ++i) expected[i] = blendTexelOver(expected[i], texels[i]);
    blendRowOver(row.data(), texels.data(), static_cast<int>(row.size()));
    for (size_t i = 0; i < row.size(); ++i) EXPECT_EQ(row[i], expected[i]) << "pixel " << i;
}

}  // namespace
}  // namespace engine
