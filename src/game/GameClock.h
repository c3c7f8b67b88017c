#pragma once
// The game's wall clock: the day and the time of day that the daily pots and
// the home screen's free props go by. It reads network time through the SDK
// once (the do-nothing answer is the local clock) and then goes on with the
// real time of the scene it follows, so in a headless run it moves with the
// frames. Tests set it; the developer flag --clock-shift moves it.
#include <string>

namespace engine { struct Time; }

namespace hexpop {

class GameClock {
public:
    static constexpr int kSecondsPerDay = 86400;

    // Seconds since 1970-01-01 UTC.
    static double now();
    // The local date as the number yyyyMMdd (20240131).
    static int today();
    // Seconds since local midnight, 0 .. 86399.
    static int secondsOfDay();

    // The scene whose real time moves the clock on; nullptr: it stands still.
    static void follow(const engine::Time* sceneTime);
    // Stops following `sceneTime` if it is the one followed (its scene goes).
    static void forget(const engine::Time* sceneTime);

    // Moves every reading by `seconds` (the developer flag).
    static void setShift(double seconds);
    // The clock stands at this time from now on (moving with the followed scene).
    static void set(double epochSeconds);
    // The same, as a local date and time.
    static void setLocal(int year, int month, int day, int hour, int minute, int second);
    static void advance(double seconds);
    // Back to network time, no shift, nothing followed (tests).
    static void reset();

    // "6h", "-90m", "1d", "+30s", "3600" (seconds); false when unreadable.
    static bool parseDuration(const std::string& text, double& seconds);
    // A span of seconds as hours:minutes:seconds, two digits each ("06:00:00").
    static std::string timeSpan(int seconds);
};

}  // namespace hexpop
