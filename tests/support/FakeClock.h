#pragma once

#include "engine/base/Clock.h"

#include <cstdint>

namespace testsupport {

// A clock that moves only when told. Installed as the engine's clock while it lives, then the
// previous clock is back. Starts at a fixed date so results do not depend on today.
class FakeClock : public engine::Clock {
public:
    // 2026-01-01 00:00:00 UTC.
    static constexpr std::int64_t kStartSeconds = 1767225600;

    FakeClock();
    ~FakeClock() override;
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    engine::ClockTime now() const override;
    void set(std::int64_t seconds, std::int64_t microseconds);
    void advanceMicroseconds(std::int64_t microseconds);
    void advanceSeconds(double seconds);

private:
    std::int64_t m_micros = kStartSeconds * 1000000;
    engine::Clock* m_previous = nullptr;
};

} // namespace testsupport
