#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// The one format every sound is decoded into and mixed in: 16-bit signed stereo samples,
// interleaved left then right, at one rate.
struct PcmFormat {
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
};

// A whole decoded sound in the mixing format.
using PcmSamples = std::vector<std::int16_t>;

} // namespace engine
