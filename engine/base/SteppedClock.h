#pragma once

#include "engine/base/Clock.h"

#include <cstdint>

namespace engine {

// A clock that starts at a given time and then moves only when told, by the frame's interval: a
// host that makes its frames as fast as it can gives every timer, animation and countdown the
// times they would see at its frame rate, however long a frame takes to make. The steps add up
// exactly (sixty frames of 1/60 s are one second), not frame by frame rounded. Main thread only.
class SteppedClock : public Clock {
public:
    explicit SteppedClock(ClockTime start);

    ClockTime now() const override;
    void advance(double seconds);

private:
    std::int64_t m_startMicros;
    double m_elapsedSeconds = 0.0;
};

} // namespace engine
