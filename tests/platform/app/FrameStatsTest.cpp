// The performance overlay's figures: averaged over half a second of frames,
// with the process's CPU and memory read through settable sources.
#include <gtest/gtest.h>

#include "platform/app/FrameStats.h"

using engine::FrameStats;

TEST(FrameStats, AveragesHalfASecondOfFramesIntoOneReading) {
    FrameStats stats;
    double cpu = 10;
    stats.cpuSeconds = [&cpu] { return cpu; };
    stats.residentBytes = [] { return 40.0 * 1024 * 1024; };
    double now = 100;
    EXPECT_FALSE(stats.frame(now, 0, 0, true)) << "the first frame only starts the count";
    // 32 frames over half a second, every other one shown; 2 ms ticking and
    // 6 ms drawing each; the process used a tenth of a CPU second meanwhile.
    bool read = false;
    for (int k = 1; k <= 32; ++k) {
        now += 1.0 / 64;
        cpu += 0.1 / 32;
        read = stats.frame(now, 0.002, 0.006, k % 2 == 0);
        if (k < 32) ASSERT_FALSE(read) << k;
    }
    ASSERT_TRUE(read);
    EXPECT_NEAR(stats.reading().framesPerSecond, 32, 1e-6);
    EXPECT_NEAR(stats.reading().gameMs, 2, 1e-9);
    EXPECT_NEAR(stats.reading().drawMs, 6, 1e-9);
    EXPECT_NEAR(stats.reading().cpuPercent, 20, 1e-6);
    EXPECT_NEAR(stats.reading().residentMB, 40, 1e-9);
}

TEST(FrameStats, ReadsThisProcesssOwnCpuAndMemory) {
    EXPECT_GT(FrameStats::processResidentBytes(), 1024 * 1024) << "a running test has more than a megabyte resident";
    const double before = FrameStats::processCpuSeconds();
    volatile double sink = 0;
    for (int k = 0; k < 5000000; ++k) sink = sink + k * 0.5;
    EXPECT_GT(FrameStats::processCpuSeconds(), before);
}

TEST(FrameStats, AReadingIsWrittenIntoTheGamesWords) {
    engine::FrameReading r;
    r.framesPerSecond = 59.6;
    r.gameMs = 1.25;
    r.drawMs = 3.04;
    r.cpuPercent = 12.4;
    r.residentMB = 38.7;
    EXPECT_EQ(engine::formatReading("{0} fps / {1} + {2} ms / {3}% / {4} MB / {0}", r), "60 fps / 1.2 + 3.0 ms / 12% / 39 MB / 60");
}
