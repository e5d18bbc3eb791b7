#include "support/FakeClock.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

TEST(ClockTest, TheSystemClockIsTheDefaultAndAFakeOneReplacesItWhileItLives)
{
    const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr));
    const engine::ClockTime system = engine::Clock::current().now();
    EXPECT_GE(system.seconds, before);
    EXPECT_LT(system.microseconds, 1000000);
    {
        testsupport::FakeClock fake;
        EXPECT_EQ(testsupport::FakeClock::kStartSeconds, engine::Clock::current().secondsSinceEpoch());
        fake.advanceMicroseconds(2500001);
        const engine::ClockTime time = engine::Clock::current().now();
        EXPECT_EQ(testsupport::FakeClock::kStartSeconds + 2, time.seconds);
        EXPECT_EQ(500001, time.microseconds);
        fake.set(100, 250000);
        EXPECT_DOUBLE_EQ(100.25, engine::Clock::current().nowInSeconds());
    }
    EXPECT_GE(engine::Clock::current().secondsSinceEpoch(), before);
}

} // namespace
