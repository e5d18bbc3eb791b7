/*
 * Wall time comes from whichever clock is current, with one static system clock as the fallback.
 */
#include "engine/base/Clock.h"

#include "engine/base/CurrentInstance.h"

#include <sys/time.h>

namespace engine {

Clock::~Clock()
{
    CurrentInstance<Clock>::forget(this);
}

Clock& Clock::current()
{
    static Clock systemClock;
    return CurrentInstance<Clock>::get(systemClock);
}

Clock* Clock::setCurrent(Clock* clock)
{
    return CurrentInstance<Clock>::install(clock);
}

ClockTime Clock::now() const
{
    timeval value{};
    gettimeofday(&value, nullptr);
    ClockTime time;
    time.seconds = value.tv_sec;
    time.microseconds = value.tv_usec;
    return time;
}

double Clock::nowInSeconds() const
{
    // Goes through the virtual now(), so a derived clock needs to override only that; 5 s and
    // 250000 us give 5.25.
    const ClockTime time = now();
    return static_cast<double>(time.seconds) + static_cast<double>(time.microseconds) / 1e6;
}

} // namespace engine
