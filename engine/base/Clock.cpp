#include "engine/base/Clock.h"

#include <sys/time.h>

namespace engine {
namespace {

Clock*& installedClock()
{
    static Clock* clock = nullptr;
    return clock;
}

} // namespace

Clock::~Clock()
{
    if (installedClock() == this) installedClock() = nullptr;
}

Clock& Clock::current()
{
    static Clock systemClock;
    Clock* clock = installedClock();
    return clock ? *clock : systemClock;
}

Clock* Clock::setCurrent(Clock* clock)
{
    Clock* previous = installedClock();
    installedClock() = clock;
    return previous;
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
    const ClockTime time = now();
    return static_cast<double>(time.seconds) + static_cast<double>(time.microseconds) / 1e6;
}

} // namespace engine
