#pragma once

#include "support/FakeClock.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {
class Scene;
}

namespace testsupport {

// Drives the engine's director on a fake clock: a 480 x 720 show-all view on a 480 x 720 frame,
// frames of 1/30 s, and helpers to step frames or spans of time. Destroying it destroys the
// director (every scene exits, the pool drains) and restores the clock. Hold one per test,
// e.g. as a fixture member created before any node.
class EngineHarness {
public:
    static constexpr double kFrameInterval = 1.0 / 30.0;

    EngineHarness();
    ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    FakeClock& clock() { return m_clock; }

    // Advances the clock by one animation interval and runs one frame.
    void stepFrame();
    void stepFrames(int count);
    // Steps whole frames over the span; a last, shorter frame covers any remainder. Frame times
    // stay on the exact interval grid, so 30 frames of 1/30 s make one second.
    void stepSeconds(double seconds);
    // Runs (or replaces with) the scene and steps one frame, so it is running on return.
    engine::Scene* runScene(engine::Scene* scene);
    // For work done on real threads (the HTTP worker): steps frames, pausing a millisecond of real
    // time between them, until `done` holds or the limit passes. Returns whether it held.
    bool stepFramesUntil(const std::function<bool()>& done,
                         std::chrono::milliseconds limit = std::chrono::milliseconds(10000));
    // The same with frames that take no time on the clock: for waiting on a reply while a timer
    // runs, which would otherwise tick as often as the machine is slow to answer.
    bool stepTimelessFramesUntil(const std::function<bool()>& done,
                                 std::chrono::milliseconds limit = std::chrono::milliseconds(10000));

private:
    void stepFrameOf(std::int64_t microseconds);
    bool stepUntil(const std::function<void()>& step, const std::function<bool()>& done,
                   std::chrono::milliseconds limit);
    std::int64_t peekFrameMicros() const;
    std::int64_t nextFrameMicros();

    FakeClock m_clock;
    // The fraction of a microsecond the grid still owes the next frame.
    double m_owedMicros = 0.0;
};

} // namespace testsupport
