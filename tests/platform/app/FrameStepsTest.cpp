// A window's frame steps: exactly 1/60 s through the display's jitter, the
// game's time never more than 2 ms off the wall clock, and the real length
// of slow and idle frames.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/app/App.h"
#include "platform/app/FrameSteps.h"
#include "platform/core/Random.h"

using engine::App;
using engine::FrameSteps;

namespace frame_steps_test {

struct Display {
    const char* name;
    std::vector<double> frames;  // measured lengths, repeated
    double exactShare;           // at least this share of steps is exactly 1/60 s
};

std::vector<double> jittered(double mean, double spread, int count) {
    engine::Random random(3);
    std::vector<double> out;
    for (int k = 0; k < count; ++k) out.push_back(mean + random.range(-static_cast<float>(spread), static_cast<float>(spread)));
    return out;
}

class FrameStepCases : public ::testing::TestWithParam<Display> {};

TEST_P(FrameStepCases, StepExactlyAFrameWhileTheGameKeepsToTheWallClock) {
    FrameSteps steps;
    double wall = 0, game = 0;
    int exact = 0;
    const auto& frames = GetParam().frames;
    for (double measured : frames) {
        const double step = steps.next(measured);
        ASSERT_GE(step, 0);
        wall += measured;
        game += step;
        if (step == App::kFixedStep) ++exact;
        ASSERT_LE(std::abs(wall - game), FrameSteps::kTolerance + 1e-12) << "after " << wall << " s";
    }
    EXPECT_GE(exact, GetParam().exactShare * static_cast<double>(frames.size()));
}

const Display kDisplays[] = {
    {"Exact60Hz", std::vector<double>(600, 1.0 / 60), 1.0},
    {"Jittery60Hz", jittered(1.0 / 60, 0.0015, 600), 0.8},
    {"NtscRate", std::vector<double>(3600, 1.001 / 60), 0.95},
    {"Fast144Hz", std::vector<double>(600, 1.0 / 144), 0.0},
    {"SlowAndIdleFrames", {1.0 / 60, 0.05, 0.2, 1.0 / 60, 0.0005, 0.0005, 1.0 / 60, 0.1}, 0.3},
};

INSTANTIATE_TEST_SUITE_P(Window, FrameStepCases, ::testing::ValuesIn(kDisplays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrameSteps, ASlowFrameStepsWhatItLasted) {
    FrameSteps steps;
    EXPECT_EQ(steps.next(1.0 / 60), App::kFixedStep);
    EXPECT_EQ(steps.next(0.05), 0.05);
}

}  // namespace frame_steps_test
