#pragma once

#include "engine/audio/PcmFormat.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A ring of stereo frames handed from one writing thread to one reading thread without a lock:
// each side moves only its own counter, and the counters only grow.
class PcmRing {
public:
    explicit PcmRing(std::size_t capacityFrames);

    // Writer side.
    std::size_t freeFrames() const;
    // Copies min(frames, freeFrames()) frames in; returns how many.
    std::size_t write(const std::int16_t* samples, std::size_t frames);

    // Reader side: adds min(frames, available) frames into `mix` scaled by `volume`; returns how many.
    std::size_t mixInto(std::int32_t* mix, std::size_t frames, float volume);

private:
    std::vector<std::int16_t> m_samples;
    std::size_t m_capacity;
    std::atomic<std::size_t> m_written{0};
    std::atomic<std::size_t> m_read{0};
};

} // namespace engine
