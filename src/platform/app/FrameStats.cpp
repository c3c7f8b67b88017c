#include "platform/app/FrameStats.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace engine {

bool FrameStats::frame(double now, double gameSeconds, double drawSeconds, bool shown) {
    if (!started_) {
        started_ = true;
        periodStart_ = now;
        cpuAtStart_ = cpuSeconds();
        framesRun_ = framesShown_ = 0;
        gameSeconds_ = drawSeconds_ = 0;
        return false;
    }
    ++framesRun_;
    if (shown) ++framesShown_;
    gameSeconds_ += gameSeconds;
    drawSeconds_ += drawSeconds;
    const double elapsed = now - periodStart_;
    if (elapsed < kPeriod) return false;

    const double cpu = cpuSeconds();
    reading_.framesPerSecond = framesShown_ / elapsed;
    reading_.gameMs = gameSeconds_ * 1000 / framesRun_;
    reading_.drawMs = drawSeconds_ * 1000 / framesRun_;
    reading_.cpuPercent = (cpu - cpuAtStart_) / elapsed * 100;
    reading_.residentMB = residentBytes() / (1024.0 * 1024.0);
    periodStart_ = now;
    cpuAtStart_ = cpu;
    framesRun_ = framesShown_ = 0;
    gameSeconds_ = drawSeconds_ = 0;
    return true;
}

double FrameStats::processCpuSeconds() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The second number of /proc/self/statm is the resident set, in pages.
double FrameStats::processResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long total = 0, resident = 0;
    if (!(statm >> total >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

}  // namespace engine
