/*
 * Keeps time as one microsecond count and splits it when read. Clocks that overlap must be
 * destroyed in reverse order, since each restores the one it replaced.
 */
#include "support/FakeClock.h"

#include <cmath>

namespace testsupport {

FakeClock::FakeClock()
    : m_previous(engine::Clock::setCurrent(this))
{
}

FakeClock::~FakeClock()
{
    engine::Clock::setCurrent(m_previous);
}

engine::ClockTime FakeClock::now() const
{
    engine::ClockTime time;
    time.seconds = m_micros / 1000000;
    time.microseconds = m_micros % 1000000;
    return time;
}

void FakeClock::set(std::int64_t seconds, std::int64_t microseconds)
{
    m_micros = seconds * 1000000 + microseconds;
}

void FakeClock::advanceMicroseconds(std::int64_t microseconds)
{
    m_micros += microseconds;
}

void FakeClock::advanceSeconds(double seconds)
{
    // Rounded, so a product just under a whole microsecond doesn't lose one.
    m_micros += std::llround(seconds * 1e6);
}

} // namespace testsupport
