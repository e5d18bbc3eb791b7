/*
 * Checks how the current clock can be swapped for a fake one, and that a clock advanced in
 * fractional steps does not drift.
 */
#include "support/FakeClock.h"

#include "engine/base/Clock.h"
#include "engine/base/SteppedClock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(ClockTest, TheSystemClockIsTheDefaultAndAFakeOneReplacesItWhileItLives)
{
    // Taken before the engine's clock is read, so it is a lower bound for that reading.
    const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr));
    const engine::ClockTime system = engine::Clock::current().now();
    EXPECT_GE(system.seconds, before);
    EXPECT_LT(system.microseconds, 1000000);
    {
        testsupport::FakeClock fake;
        EXPECT_EQ(testsupport::FakeClock::kStartSeconds, engine::Clock::current().secondsSinceEpoch());
        // Carries over into whole seconds: 2 s are added and 500001 microseconds remain.
        fake.advanceMicroseconds(2500001);
        const engine::ClockTime time = engine::Clock::current().now();
        EXPECT_EQ(testsupport::FakeClock::kStartSeconds + 2, time.seconds);
        EXPECT_EQ(500001, time.microseconds);
        fake.set(100, 250000);
        EXPECT_DOUBLE_EQ(100.25, engine::Clock::current().nowInSeconds());
    }
    // The fake clock went out of scope with the block, so the system clock must be current again.
    EXPECT_GE(engine::Clock::current().secondsSinceEpoch(), before);
}

TEST(ClockTest, ASteppedClockStartsWhereItIsToldAndItsStepsAddUpExactly)
{
    engine::SteppedClock clock(engine::ClockTime{1767225600, 250000});
    EXPECT_EQ(1767225600 * 1000000LL + 250000, clock.now().totalMicroseconds());
    // Sixty frames of 1/60 s are one second, not sixty steps rounded to the microsecond each.
    for (int frame = 0; frame < 60; ++frame) clock.advance(1.0 / 60.0);
    // Rounded one by one, sixty steps of 16667 microseconds would make 1000020, which is 20 too
    // many.
    EXPECT_EQ(1767225601 * 1000000LL + 250000, clock.now().totalMicroseconds());
    clock.advance(0.5);
    const engine::ClockTime time = clock.now();
    EXPECT_EQ(1767225601, time.seconds);
    EXPECT_EQ(750000, time.microseconds);
}

} // namespace
