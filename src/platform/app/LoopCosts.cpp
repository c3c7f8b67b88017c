/*
 * Shares out a thread's CPU time among the parts of a loop by reading the clock at each boundary.
 * startLoop opens the count, each mark charges the time since the previous one to a part, and the
 * next startLoop charges the remainder to Rest and counts the loop. takeReport averages the sums
 * and clears them.
 */
#include "platform/app/LoopCosts.h"

#include <cmath>
#include <ctime>

namespace engine {

namespace {

// Indexed by the value of Part, so the order must follow the enum.
const char* const kPartNames[LoopCosts::kParts] = {"pump",    "tick",    "world",  "screens",
                                                   "composing", "showing", "pacing", "rest"};

double threadCpuSeconds() {
#ifdef CLOCK_THREAD_CPUTIME_ID
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
#else
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
#endif
}

}  // namespace

LoopCosts& LoopCosts::window() {
    static LoopCosts costs(threadCpuSeconds);
    return costs;
}

LoopCosts::LoopCosts(std::function<double()> cpuSeconds) : cpuSeconds_(std::move(cpuSeconds)) {}

// Setting the same state again keeps the running counts. Enable it ahead of a startLoop, because
// that call sets the first lastMark_.
void LoopCosts::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    started_ = false;  // counting starts with the next loop
    clearCounts();
}

void LoopCosts::startLoop() {
    if (!enabled_) return;
    // The first loop has no earlier mark to measure from, so it only sets one.
    if (!started_) {
        started_ = true;
        lastMark_ = cpuSeconds_();
        return;
    }
    take(Part::Rest);
    ++loops_;
}

// The mark moves on with the same clock reading that closed the part, so neighbouring parts leave
// no gap.
void LoopCosts::take(Part part) {
    const double cpu = cpuSeconds_();
    seconds_[static_cast<size_t>(part)] += cpu - lastMark_;
    lastMark_ = cpu;
}

std::string LoopCosts::takeReport() {
    // With no loop counted the divisor is 1, which avoids dividing by zero. A part that took
    // 0.0156 s over 600 loops is reported as 26.
    const double loops = static_cast<double>(loops_ > 0 ? loops_ : 1);
    auto micros = [&](double seconds) { return std::to_string(std::lround(seconds / loops * 1e6)); };
    std::string line = "window loop CPU, µs a loop over " + std::to_string(loops_) + " loops:";
    double whole = 0;
    for (int k = 0; k < kParts; ++k) {
        line += std::string(k ? ", " : " ") + kPartNames[k] + " " + micros(seconds_[static_cast<size_t>(k)]);
        whole += seconds_[static_cast<size_t>(k)];
    }
    line += ", whole " + micros(whole);
    clearCounts();
    return line;
}

void LoopCosts::clearCounts() {
    loops_ = 0;
    seconds_.fill(0);
}

}  // namespace engine
