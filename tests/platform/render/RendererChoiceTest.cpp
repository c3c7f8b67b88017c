// Which renderer a window draws with: OpenGL where it runs on a GPU, SDL's
// software renderer where OpenGL would fill pixels on the CPU.
#include <gtest/gtest.h>

#include "platform/backend/sdl/RendererChoice.h"

namespace {

using engine::RendererKind;

// A driver's renderer string and whether it means that the CPU fills the pixels.
struct DriverCase {
    const char* glRenderer;
    bool cpu;
};

class DriverName : public ::testing::TestWithParam<DriverCase> {};

TEST_P(DriverName, NamesACpuRasteriserOrNot) {
    // The string is printed on failure, as it is all that tells the cases apart.
    EXPECT_EQ(engine::isCpuRasteriser(GetParam().glRenderer), GetParam().cpu) << GetParam().glRenderer;
}

// Finding "LLVM" is not enough to call a driver a CPU rasteriser, as the AMD entry shows. An empty
// name counts as not CPU.
INSTANTIATE_TEST_SUITE_P(
    Drivers, DriverName,
    ::testing::Values(DriverCase{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, DriverCase{"softpipe", true},
                      DriverCase{"Mesa DRI swrast", true}, DriverCase{"Software Rasterizer", true},
                      // GPU drivers, one of which names LLVM for its shader compiler.
                      DriverCase{"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
                      DriverCase{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                      DriverCase{"NVIDIA GeForce RTX 3060/PCIe/SSE2", false}, DriverCase{"", false}));

TEST(RendererChoice, TheEnvironmentForcesEitherRenderer) {
    // The override wins in both directions: software although a GPU device is there, and OpenGL
    // although none is.
    EXPECT_EQ(engine::chooseRenderer("software", true).kind, RendererKind::Software);
    const auto forcedGl = engine::chooseRenderer("opengl", false);
    EXPECT_EQ(forcedGl.kind, RendererKind::OpenGl);
    EXPECT_EQ(engine::confirmRenderer(forcedGl, false, "llvmpipe (LLVM 15.0.6, 256 bits)").kind, RendererKind::OpenGl)
        << "a forced OpenGL stays even on a CPU rasteriser";
}

TEST(RendererChoice, WithoutAGpuDeviceTheSoftwareRendererDrawsAndSaysWhy) {
    // A null first argument means that nothing is forced, so the missing GPU device decides.
    const auto choice = engine::chooseRenderer(nullptr, false);
    EXPECT_EQ(choice.kind, RendererKind::Software);
    EXPECT_FALSE(choice.reason.empty());
}

// The choice falls in two steps: chooseRenderer picks from the override and the device, then
// confirmRenderer looks at the driver actually obtained and may still fall back to software.
TEST(RendererChoice, OpenGlIsKeptOnAGpuAndDroppedForACpuDriver) {
    const auto before = engine::chooseRenderer(nullptr, true);
    ASSERT_EQ(before.kind, RendererKind::OpenGl);
    EXPECT_EQ(engine::confirmRenderer(before, false, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)").kind,
              RendererKind::OpenGl);
    const auto cpu = engine::confirmRenderer(before, false, "llvmpipe (LLVM 15.0.6, 256 bits)");
    EXPECT_EQ(cpu.kind, RendererKind::Software);
    // The reason has to name the driver that caused the fallback.
    EXPECT_NE(cpu.reason.find("llvmpipe"), std::string::npos) << cpu.reason;
    // The empty name would pass as a GPU, so the flag alone forces software here.
    EXPECT_EQ(engine::confirmRenderer(before, true, "").kind, RendererKind::Software) << "SDL reports software";
}

}  // namespace
