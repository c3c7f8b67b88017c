#include "platform/app/LoopCosts.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/core/Log.h"

namespace engine {

namespace {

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

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

LoopCosts& LoopCosts::window() {
    static LoopCosts costs(threadCpuSeconds, steadySeconds);
    return costs;
}

LoopCosts::LoopCosts(std::function<double()> cpuSeconds, std::function<double()> realSeconds)
    : cpuSeconds_(std::move(cpuSeconds)), realSeconds_(std::move(realSeconds)) {}

void LoopCosts::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    started_ = false;  // a period starts with the next loop
}

void LoopCosts::startLoop() {
    if (!enabled_) return;
    const double now = realSeconds_();
    if (!started_) {
        started_ = true;
        lastMark_ = cpuSeconds_();
        resetPeriod(now);
        return;
    }
    take(Part::Rest);
    ++loops_;
    if (now - periodStart_ < kReportEvery) return;
    Log::debug(describe());
    resetPeriod(now);
}

void LoopCosts::take(Part part) {
    const double cpu = cpuSeconds_();
    seconds_[static_cast<size_t>(part)] += cpu - lastMark_;
    lastMark_ = cpu;
}

void LoopCosts::resetPeriod(double now) {
    periodStart_ = now;
    loops_ = 0;
    seconds_.fill(0);
}

std::string LoopCosts::describe() const {
    const double loops = static_cast<double>(loops_ > 0 ? loops_ : 1);
    auto micros = [&](double seconds) { return std::to_string(std::lround(seconds / loops * 1e6)); };
    std::string line = "window loop CPU, µs a loop over " + std::to_string(loops_) + " loops:";
    double whole = 0;
    for (int k = 0; k < kParts; ++k) {
        line += std::string(k ? ", " : " ") + kPartNames[k] + " " + micros(seconds_[static_cast<size_t>(k)]);
        whole += seconds_[static_cast<size_t>(k)];
    }
    return line + ", whole " + micros(whole);
}

}  // namespace engine
