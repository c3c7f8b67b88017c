// The window loop's CPU shared out among its parts: each mark charges what
// ran since the one before, the loop's top charges the rest, and every ten
// seconds one line gives the average of each part a loop.
#include <gtest/gtest.h>

#include <string>

#include "platform/app/LoopCosts.h"
#include "platform/core/Log.h"

using engine::LoopCosts;
using Part = LoopCosts::Part;

namespace {

struct Clocks {
    double cpu = 5, real = 100;
    int cpuReads = 0;
    LoopCosts costs{[this] {
                        ++cpuReads;
                        return cpu;
                    },
                    [this] { return real; }};
    // One loop: the CPU each part takes, in µs, in the order they run.
    void loop(double pump, double tick, double world, double screens, double composing, double showing,
              double pacing, double rest) {
        costs.startLoop();
        const std::pair<Part, double> parts[] = {{Part::Pump, pump},           {Part::Tick, tick},
                                                 {Part::World, world},         {Part::Screens, screens},
                                                 {Part::Composing, composing}, {Part::Showing, showing},
                                                 {Part::Pacing, pacing}};
        for (const auto& [part, micros] : parts) {
            cpu += micros / 1e6;
            costs.mark(part);
        }
        cpu += rest / 1e6;  // charged at the next loop's top
        real += 1.0 / 64;  // exact in binary: ten seconds are 640 loops
    }
};

class LoopCostsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::captureTo(&log); }
    void TearDown() override { engine::Log::captureTo(nullptr); }
    std::string log;
};

TEST_F(LoopCostsTest, OffReadsNoClockAndLogsNothing) {
    Clocks c;
    for (int k = 0; k < 700; ++k) c.loop(10, 20, 30, 40, 50, 60, 70, 5);
    EXPECT_EQ(c.cpuReads, 0);
    EXPECT_EQ(log.find("window loop CPU"), std::string::npos);
}

TEST_F(LoopCostsTest, AveragesEachPartOverTheLoopsOfTenSeconds) {
    const engine::Log::Level before = engine::Log::level();
    engine::Log::setLevel(engine::Log::Level::Debug);
    Clocks c;
    c.costs.setEnabled(true);
    // Two kinds of loop in turn: a shown frame and one that found nothing new.
    for (int k = 0; k < 640; ++k) {
        if (k % 2 == 0) c.loop(20, 30, 40, 50, 60, 80, 70, 10);
        else c.loop(40, 30, 60, 50, 20, 0, 70, 30);
    }
    EXPECT_EQ(log.find("window loop CPU"), std::string::npos) << "the last loop's rest is not charged yet";
    c.costs.startLoop();  // ten seconds after the first loop's top
    EXPECT_NE(log.find("window loop CPU, µs a loop over 640 loops: pump 30, tick 30, world 50, screens 50, "
                       "composing 40, showing 40, pacing 70, rest 20, whole 330"),
              std::string::npos)
        << log;
    EXPECT_EQ(c.costs.describe().rfind("window loop CPU, µs a loop over 0 loops:", 0), 0u)
        << "a report starts the next period";
    engine::Log::setLevel(before);
}

}  // namespace
