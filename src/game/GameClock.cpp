/*
 * Gives the game one wall clock, built from an epoch reading taken once as an anchor, the followed
 * scene's real time since then, and a shift. Reading the clock sets the anchor when none exists,
 * and the date and time of day are derived from that same reading. The followed scene time is held
 * by plain pointer, so it has to be forgotten before its scene goes.
 */
#include "game/GameClock.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/core/Time.h"
#include "sdk/facade/QSDKManager.h"

namespace hexpop {
namespace {

struct ClockState {
    bool anchored = false;
    bool fromNetwork = false;  // anchored by a reading, not set by a test
    bool networkKnown = false;
    double anchor = 0;           // epoch seconds at the anchor
    double elapsedAtAnchor = 0;  // the followed scene's real time then
    double shift = 0;
    const engine::Time* followed = nullptr;
};

ClockState& clock() {
    static ClockState state;
    return state;
}

// Constant 0 while nothing is followed, which is what makes the clock stand still then.
double elapsed() { return clock().followed ? clock().followed->realtimeSinceStartup : 0; }

void anchorAt(double epochSeconds, bool fromNetwork) {
    ClockState& c = clock();
    c.anchor = epochSeconds;
    c.elapsedAtAnchor = elapsed();
    c.anchored = true;
    c.fromNetwork = fromNetwork;
}

// The local-clock fallback also passes true, so that now() may still replace it once the SDK has
// network time. The SDK's reading is in milliseconds, hence the division.
void anchorFromNetwork() {
    ClockState& c = clock();
    c.networkKnown = QSDKManager::HadInitNtpTime();
    if (c.networkKnown) {
        anchorAt(static_cast<double>(QSDKManager::GetCurrentNtpTime()) / 1000.0, true);
    } else {
        using namespace std::chrono;
        anchorAt(duration<double>(system_clock::now().time_since_epoch()).count(), true);
    }
}

std::tm localTime() {
    // floor rather than a plain cast, so that times before 1970 round down too: -0.5 becomes -1,
    // not 0.
    const std::time_t t = static_cast<std::time_t>(std::floor(GameClock::now()));
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

}  // namespace

double GameClock::now() {
    ClockState& c = clock();
    // Network time may be known only a while after the start.
    if (!c.anchored || (c.fromNetwork && !c.networkKnown && QSDKManager::HadInitNtpTime())) anchorFromNetwork();
    // With anchor 1000 taken at elapsed 5, a scene now at 12 and a shift of 60, this gives 1000 +
    // 7 + 60 = 1067.
    return c.anchor + (elapsed() - c.elapsedAtAnchor) + c.shift;
}

int GameClock::today() {
    const std::tm t = localTime();
    return (t.tm_year + 1900) * 10000 + (t.tm_mon + 1) * 100 + t.tm_mday;
}

int GameClock::secondsOfDay() {
    const std::tm t = localTime();
    // tm_sec may be 60 in a leap second; the cap keeps the result at 86399 or below.
    return t.tm_hour * 3600 + t.tm_min * 60 + std::min(t.tm_sec, 59);
}

void GameClock::follow(const engine::Time* sceneTime) {
    ClockState& c = clock();
    const bool wasAnchored = c.anchored;
    // The shift is taken out because now() adds it again on each reading; left in, it would count
    // twice after every scene change.
    const double standing = wasAnchored ? now() - c.shift : 0;
    const bool fromNetwork = c.fromNetwork;
    c.followed = sceneTime;
    // Runs after the switch, so that the anchor pairs with the new scene's elapsed time. Otherwise
    // a scene starting at 0 would throw the clock back.
    if (wasAnchored) anchorAt(standing, fromNetwork);
}

void GameClock::forget(const engine::Time* sceneTime) {
    if (clock().followed == sceneTime) follow(nullptr);
}

void GameClock::setShift(double seconds) { clock().shift = seconds; }

void GameClock::set(double epochSeconds) { anchorAt(epochSeconds, false); }

void GameClock::setLocal(int year, int month, int day, int hour, int minute, int second) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // -1 lets mktime work out whether daylight saving applies on that date.
    t.tm_isdst = -1;
    set(static_cast<double>(std::mktime(&t)) - clock().shift);
}

void GameClock::advance(double seconds) {
    now();  // anchors first when nothing has
    clock().anchor += seconds;
}

void GameClock::reset() { clock() = ClockState{}; }

// "-90m" reads as -90 with the unit "m" left over, giving -5400. Anything else after the number,
// even a space as in "6 h", is refused, and `seconds` is then left untouched.
bool GameClock::parseDuration(const std::string& text, double& seconds) {
    if (text.empty()) return false;
    size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (...) {
        return false;
    }
    if (!std::isfinite(value)) return false;
    const std::string unit = text.substr(used);
    double scale = 1;
    if (unit == "d") scale = kSecondsPerDay;
    else if (unit == "h") scale = 3600;
    else if (unit == "m") scale = 60;
    else if (unit != "s" && !unit.empty()) return false;
    seconds = value * scale;
    return true;
}

// Hours do not wrap at a day: 90000 gives "25:00:00". Negative spans show as zero.
std::string GameClock::timeSpan(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

}  // namespace hexpop
