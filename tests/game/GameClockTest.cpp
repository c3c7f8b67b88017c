// The game's wall clock: local dates and times, the developer shift, and the
// durations and spans it reads and writes.
#include <gtest/gtest.h>

#include "game/GameClock.h"
#include "platform/core/Time.h"

namespace hexpop {
namespace {

struct ClockTest : ::testing::Test {
    // The clock is static and shared by all tests, so a set time or shift would otherwise carry
    // over into the next one.
    void TearDown() override { GameClock::reset(); }
};

TEST_F(ClockTest, LocalDayAndTimeAcrossMidnightAndTheShift) {
    GameClock::setLocal(2024, 2, 28, 23, 59, 59);
    EXPECT_EQ(GameClock::today(), 20240228);
    EXPECT_EQ(GameClock::secondsOfDay(), 86399);
    GameClock::advance(1);
    EXPECT_EQ(GameClock::today(), 20240229) << "a leap day";
    EXPECT_EQ(GameClock::secondsOfDay(), 0);
    // The shift comes on top of the time already advanced: midnight on 29 February plus two days
    // and an hour is 01:00 on 2 March.
    GameClock::setShift(2 * GameClock::kSecondsPerDay + 3600);
    EXPECT_EQ(GameClock::today(), 20240302);
    EXPECT_EQ(GameClock::secondsOfDay(), 3600);
}

TEST_F(ClockTest, ItMovesWithTheRealTimeOfTheSceneItFollows) {
    engine::Time time;
    GameClock::setLocal(2024, 1, 31, 10, 0, 0);
    GameClock::follow(&time);
    time.advance(90.5);
    // 10:00:00 is second 36000 of the day; the 90.5 s that pass count as 90, since only whole
    // seconds are given.
    EXPECT_EQ(GameClock::secondsOfDay(), 36090);
    // The clock follows a local object, so it has to let go before that object ends.
    GameClock::forget(&time);
    time.advance(1000);
    EXPECT_EQ(GameClock::secondsOfDay(), 36090) << "standing still once the scene is gone";
}

TEST(ClockText, DurationsAndSpans) {
    struct Case { const char* text; bool ok; double seconds; };
    // A bare number means seconds and a sign is allowed. A unit without a number, an unknown unit,
    // "nan" and a value too large for a double are refused.
    const Case cases[] = {{"6h", true, 21600}, {"-90m", true, -5400}, {"1d", true, 86400}, {"+30s", true, 30},
                          {"3600", true, 3600}, {"2.5h", true, 9000}, {"", false, 0},   {"h", false, 0},
                          {"6x", false, 0},     {"nan", false, 0},    {"1e400", false, 0}};
    for (const Case& c : cases) {
        double seconds = 0;
        EXPECT_EQ(GameClock::parseDuration(c.text, seconds), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(seconds, c.seconds) << c.text;
        }
    }
    EXPECT_EQ(GameClock::timeSpan(21600), "06:00:00");
    EXPECT_EQ(GameClock::timeSpan(3599), "00:59:59");
    // A negative span is shown as zero, not with a minus sign.
    EXPECT_EQ(GameClock::timeSpan(-5), "00:00:00");
}

}  // namespace
}  // namespace hexpop
