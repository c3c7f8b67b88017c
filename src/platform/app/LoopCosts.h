#pragma once
// Where a window loop's own CPU time goes, part by part. At debug level the
// loop reads its thread's CPU clock between its parts, and its ten-second
// report gives the average of each:
//   "window loop CPU, µs a loop over 600 loops: pump 26, tick 32, ..."
// Where sleeping and cold caches cost more than the drawing (a virtual
// machine), that says which part to look at without a profiler. Off (any
// level above debug), a mark reads no clock.
#include <array>
#include <functional>
#include <string>

namespace engine {

class LoopCosts {
public:
    enum class Part {
        Pump,       // the platform's events
        Tick,       // the scene's frame
        World,      // recording the world through its cameras
        Screens,    // recording the screen layer
        Composing,  // comparing with the last frame and drawing what changed
        Showing,    // handing the picture to the display
        Pacing,     // waiting for the frame's turn
        Rest,       // everything else in the loop, idle waits included
    };
    static constexpr int kParts = 8;

    // The window loop's, on the calling thread's CPU clock.
    static LoopCosts& window();

    // `cpuSeconds` reads the CPU time to share out.
    explicit LoopCosts(std::function<double()> cpuSeconds);

    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }

    // The top of a loop: what ran since the last mark was the rest of the
    // loop before, which is now counted.
    void startLoop();
    // What ran since the last mark (or the loop's top) was `part`.
    void mark(Part part) {
        if (enabled_) take(part);
    }

    // The averages of the loops counted since the last report (call it at
    // a loop's top); the next report counts from here.
    std::string takeReport();

private:
    void take(Part part);
    void clearCounts();

    std::function<double()> cpuSeconds_;
    bool enabled_ = false;
    bool started_ = false;
    double lastMark_ = 0;
    long long loops_ = 0;
    std::array<double, kParts> seconds_{};
};

}  // namespace engine
