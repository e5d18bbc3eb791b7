#include "engine/base/SteppedClock.h"

#include <cmath>

namespace engine {

SteppedClock::SteppedClock(ClockTime start)
    : m_startMicros(start.totalMicroseconds())
{
}

ClockTime SteppedClock::now() const
{
    const std::int64_t micros = m_startMicros + std::llround(m_elapsedSeconds * 1e6);
    ClockTime time;
    time.seconds = micros / 1000000;
    time.microseconds = micros % 1000000;
    return time;
}

void SteppedClock::advance(double seconds)
{
    m_elapsedSeconds += seconds;
}

} // namespace engine
