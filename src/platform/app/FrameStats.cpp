/*
 * Sums frame counts and times over a period and turns them into one reading when the period is
 * over. The first frame after construction or a reset only sets the starting point; later frames
 * add to the sums until half a second has passed. The reading then stays unchanged until the next
 * period completes, and formatReading writes it into a text.
 */
#include "platform/app/FrameStats.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace engine {

// Each figure is rounded to text first, so 59.94 frames a second shows as "60". A mark may occur
// several times or not at all, and the search goes on behind the text just put in.
std::string formatReading(const std::string& pattern, const FrameReading& r) {
    auto number = [](const char* format, double value) {
        char text[32];
        std::snprintf(text, sizeof text, format, value);
        return std::string(text);
    };
    const std::string figures[] = {number("%.0f", r.framesPerSecond), number("%.1f", r.gameMs), number("%.1f", r.drawMs),
                                   number("%.0f", r.cpuPercent), number("%.0f", r.residentMB)};
    std::string out = pattern;
    for (size_t k = 0; k < std::size(figures); ++k) {
        const std::string mark = "{" + std::to_string(k) + "}";
        for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + figures[k].size()))
            out.replace(at, mark.size(), figures[k]);
    }
    return out;
}

std::string describe(const FrameReading& reading) {
    return formatReading("{0} fps\ngame {1} ms  draw {2} ms\nCPU {3}%  {4} MB", reading);
}

bool FrameStats::frame(double now, double gameSeconds, double drawSeconds, bool shown) {
    // This frame's own times are left out, since they were spent before the period began.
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
    // Past this line elapsed is at least 0.5 and framesRun_ at least 1, so no division below is by
    // zero. For example, 30 shown frames in 0.5 s give 60 fps, and 0.06 s of game time over 30
    // frames gives 2 ms.
    if (elapsed < kPeriod) return false;

    const double cpu = cpuSeconds();
    reading_.framesPerSecond = framesShown_ / elapsed;
    reading_.gameMs = gameSeconds_ * 1000 / framesRun_;
    reading_.drawMs = drawSeconds_ * 1000 / framesRun_;
    reading_.cpuPercent = (cpu - cpuAtStart_) / elapsed * 100;
    reading_.residentMB = residentBytes() / (1024.0 * 1024.0);
    // The next period starts at the same clock and CPU readings that closed this one, so no time
    // falls between two periods.
    periodStart_ = now;
    cpuAtStart_ = cpu;
    framesRun_ = framesShown_ = 0;
    gameSeconds_ = drawSeconds_ = 0;
    return true;
}

// Covers all threads of the process, hence shares above 100%. A failed call counts as 0.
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
    // Without a readable statm the memory figure is 0.
    if (!(statm >> total >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

}  // namespace engine
