/*
 * Chunks of input become output frames at the mixing rate, each blended from its two neighbouring
 * input frames. Positions count from the start of the sound, so chunk borders leave no seam;
 * push() carries the last input frame over, and finish() flushes the tail and resets the counts.
 */
#include "engine/audio/RateConverter.h"

namespace engine {

RateConverter::RateConverter(int inputRate)
    : m_inputRate(inputRate)
{
}

void RateConverter::push(const std::int16_t* input, std::size_t frames, PcmSamples& output)
{
    if (frames == 0) return;
    const std::int64_t available = m_inputSeen + static_cast<std::int64_t>(frames);
    // Input frame i: the one kept from the previous chunk, or one of this chunk.
    const auto sample = [&](std::int64_t index, int channel) -> std::int64_t {
        return index < m_inputSeen ? m_last[channel] : input[(index - m_inputSeen) * PcmFormat::kChannels + channel];
    };
    // Stops when the next neighbour has not arrived. The next output then starts no earlier than
    // the last frame seen, so keeping one frame is enough.
    for (std::int64_t index = inputIndex(m_produced); index + 1 < available; index = inputIndex(++m_produced)) {
        const std::int64_t fraction = remainder(m_produced);
        for (int channel = 0; channel < PcmFormat::kChannels; ++channel) {
            const std::int64_t from = sample(index, channel);
            const std::int64_t to = sample(index + 1, channel);
            // At 22050 Hz, output frame 3 has index 1 and fraction 22050: halfway between input
            // frames 1 and 2.
            output.push_back(static_cast<std::int16_t>(from + (to - from) * fraction / PcmFormat::kRate));
        }
    }
    for (int channel = 0; channel < PcmFormat::kChannels; ++channel) {
        m_last[channel] = input[(frames - 1) * PcmFormat::kChannels + channel];
    }
    m_inputSeen = available;
}

void RateConverter::finish(PcmSamples& output)
{
    for (; inputIndex(m_produced) < m_inputSeen; ++m_produced) output.insert(output.end(), m_last, m_last + PcmFormat::kChannels);
    m_inputSeen = 0;
    m_produced = 0;
}

std::int64_t RateConverter::inputIndex(std::int64_t outputFrame) const
{
    return outputFrame * m_inputRate / PcmFormat::kRate;
}

std::int64_t RateConverter::remainder(std::int64_t outputFrame) const
{
    return outputFrame * m_inputRate % PcmFormat::kRate;
}

} // namespace engine
