#pragma once
// What the performance overlay shows: the frames shown a second, the
// milliseconds a frame spends in the game (the scene's tick) and in
// drawing, the process's share of a CPU and its resident memory, each
// averaged over the last half second.
#include <functional>
#include <string>

namespace engine {

struct FrameReading {
    double framesPerSecond = 0;
    double gameMs = 0, drawMs = 0;  // per frame run
    double cpuPercent = 0;          // of one CPU (above 100 with busy threads)
    double residentMB = 0;
};

// The reading written into `pattern`: {0} frames a second, {1} game ms,
// {2} draw ms, {3} CPU percent, {4} resident megabytes.
std::string formatReading(const std::string& pattern, const FrameReading& reading);
// In English, when the game gives no words of its own.
std::string describe(const FrameReading& reading);

class FrameStats {
public:
    static constexpr double kPeriod = 0.5;  // seconds a reading covers

    // The process's CPU seconds (user and system) and resident bytes; tests
    // put their own in.
    std::function<double()> cpuSeconds = processCpuSeconds;
    std::function<double()> residentBytes = processResidentBytes;

    // A frame that ended at `now` (seconds of any steady clock), having spent
    // these seconds ticking and drawing; `shown` when it put a new picture up.
    // True when it completed a new reading.
    bool frame(double now, double gameSeconds, double drawSeconds, bool shown);
    const FrameReading& reading() const { return reading_; }
    // Starts over (the overlay was hidden a while).
    void reset() { started_ = false; }

    static double processCpuSeconds();
    static double processResidentBytes();

private:
    FrameReading reading_;
    bool started_ = false;
    double periodStart_ = 0, cpuAtStart_ = 0;
    int framesRun_ = 0, framesShown_ = 0;
    double gameSeconds_ = 0, drawSeconds_ = 0;
};

}  // namespace engine
