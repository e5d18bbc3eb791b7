#pragma once

#include <cstdint>

namespace engine {

// Seconds and microseconds since 1970-01-01 UTC.
struct ClockTime {
    std::int64_t seconds = 0;
    std::int64_t microseconds = 0;

    std::int64_t totalMicroseconds() const { return seconds * 1000000 + microseconds; }
};

// The one source of wall time: the director's frame time and every time the game reads come
// from Clock::current(). The base reads the system clock; tests install a derived clock they set
// by hand. Main thread only (the clock is replaced only between frames).
class Clock {
public:
    virtual ~Clock();

    // The clock in use; the system clock unless one was installed.
    static Clock& current();
    // Installs `clock` (borrowed; null restores the system clock) and returns the previous one.
    static Clock* setCurrent(Clock* clock);

    virtual ClockTime now() const;
    // now() in whole seconds, as time() gives it.
    std::int64_t secondsSinceEpoch() const { return now().seconds; }
    double nowInSeconds() const;
};

} // namespace engine
