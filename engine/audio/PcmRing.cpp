/*
 * Stereo frames pass through a fixed buffer between two counters of frames ever written and ever
 * read. Their difference is the fill level, and each counter modulo the capacity gives the slot.
 */
#include "engine/audio/PcmRing.h"

#include <algorithm>

namespace engine {

PcmRing::PcmRing(std::size_t capacityFrames)
    : m_samples(capacityFrames * PcmFormat::kChannels),
      m_capacity(capacityFrames)
{
}

std::size_t PcmRing::freeFrames() const
{
    // A stale read count can only make the free room look smaller, so unread frames are not
    // overwritten.
    return m_capacity - (m_written.load(std::memory_order_relaxed) - m_read.load(std::memory_order_acquire));
}

std::size_t PcmRing::write(const std::int16_t* samples, std::size_t frames)
{
    const std::size_t count = std::min(frames, freeFrames());
    const std::size_t written = m_written.load(std::memory_order_relaxed);
    for (std::size_t i = 0; i < count; ++i) {
        // With a capacity of 4, frame 6 goes to slot 2, samples 4 and 5.
        const std::size_t at = (written + i) % m_capacity * PcmFormat::kChannels;
        m_samples[at] = samples[i * PcmFormat::kChannels];
        m_samples[at + 1] = samples[i * PcmFormat::kChannels + 1];
    }
    // Published after the copy: a reader that acquires this count also sees the samples.
    m_written.store(written + count, std::memory_order_release);
    return count;
}

std::size_t PcmRing::mixInto(std::int32_t* mix, std::size_t frames, float volume)
{
    const std::size_t read = m_read.load(std::memory_order_relaxed);
    const std::size_t count = std::min(frames, m_written.load(std::memory_order_acquire) - read);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = (read + i) % m_capacity * PcmFormat::kChannels;
        mix[i * PcmFormat::kChannels] += static_cast<std::int32_t>(m_samples[at] * volume);
        mix[i * PcmFormat::kChannels + 1] += static_cast<std::int32_t>(m_samples[at + 1] * volume);
    }
    m_read.store(read + count, std::memory_order_release);
    return count;
}

} // namespace engine
