// The window loop's CPU shared out among its parts: each mark charges what
// ran since the one before, the loop's top charges the rest, and a report
// gives the average of each part a loop since the last one.
#include <gtest/gtest.h>

#include <string>

#include "platform/app/LoopCosts.h"

using engine::LoopCosts;
using Part = LoopCosts::Part;

namespace {

struct Clock {
    double cpu = 5;
    int reads = 0;
    LoopCosts costs{[this] {
        ++reads;
        return cpu;
    }};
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
    }
};

TEST(LoopCosts, OffReadsNoClock) {
    Clock c;
    for (int k = 0; k < 700; ++k) c.loop(10, 20, 30, 40, 50, 60, 70, 5);
    EXPECT_EQ(c.reads, 0);
}

TEST(LoopCosts, ReportsTheAverageOfEachPartOverTheLoopsCounted) {
    Clock c;
    c.costs.setEnabled(true);
    // Two kinds of loop in turn: a shown frame and one that found nothing new.
    for (int k = 0; k < 640; ++k) {
        if (k % 2 == 0) c.loop(20, 30, 40, 50, 60, 80, 70, 10);
        else c.loop(40, 30, 60, 50, 20, 0, 70, 30);
    }
    c.costs.startLoop();  // the last loop's rest is charged at the next top
    EXPECT_EQ(c.costs.takeReport(),
              "window loop CPU, µs a loop over 640 loops: pump 30, tick 30, world 50, screens 50, composing 40, "
              "showing 40, pacing 70, rest 20, whole 330");
    EXPECT_EQ(c.costs.takeReport().rfind("window loop CPU, µs a loop over 0 loops:", 0), 0u)
        << "a report starts the next count";
}

}  // namespace
