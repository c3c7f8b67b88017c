// A row blended or tinted four pixels at a time gives what one pixel at a
// time gives, whatever runs of clear, opaque and half-clear texels it holds.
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

TEST(TintRow, MatchesThePixelByPixelTint) {
    // Every texel alpha under every fade, and a coloured tint, in rows whose length leaves a tail.
    std::vector<Uint32> texels;
    for (Uint32 alpha = 0; alpha < 256; ++alpha) texels.push_back(alpha << 24 | (alpha * 0x010203u & 0xFFFFFFu));
    texels.push_back(0x12345678);
    auto check = [&](Uint32 r, Uint32 g, Uint32 b, Uint32 a) {
        std::vector<Uint32> row = texels;
        tintRow(row.data(), static_cast<int>(row.size()), r, g, b, a);
        for (size_t i = 0; i < row.size(); ++i)
            ASSERT_EQ(row[i], tintTexel(texels[i], r, g, b, a)) << "texel " << i << ", tint alpha " << a;
    };
    for (Uint32 fade = 0; fade < 256; ++fade) check(255, 255, 255, fade);
    check(200, 100, 50, 180);
}

}  // namespace
}  // namespace engine
