#pragma once

#include "engine/audio/PcmFormat.h"

#include <cstddef>
#include <cstdint>

namespace engine {

// Converts a stream of stereo frames from its own rate to the mixing rate by linear
// interpolation, chunk by chunk: output frame j sits at input position j * inputRate / kRate.
// A sound of N input frames gives ceil(N * kRate / inputRate) output frames.
class RateConverter {
public:
    explicit RateConverter(int inputRate);

    // Appends the output frames that `frames` more input frames make available.
    void push(const std::int16_t* input, std::size_t frames, PcmSamples& output);
    // Appends the last output frames of the sound (held at its last frame); then starts over.
    void finish(PcmSamples& output);

private:
    // Index of the input frame output frame `outputFrame` starts from, and how far it is to the next.
    std::int64_t inputIndex(std::int64_t outputFrame) const;
    std::int64_t remainder(std::int64_t outputFrame) const;

    std::int64_t m_inputRate;
    std::int64_t m_inputSeen = 0;
    std::int64_t m_produced = 0;
    std::int16_t m_last[PcmFormat::kChannels] = {0, 0};
};

} // namespace engine
