/*
 * Pulls sound from the shared mixer block by block and returns the samples of all blocks joined in
 * one buffer.
 */
#include "support/RecordingSoundOutput.h"

#include "engine/audio/AudioMixer.h"

#include <cmath>
#include <thread>

namespace testsupport {

RecordingSoundOutput::RecordingSoundOutput(std::size_t blockFrames)
    : m_blockFrames(blockFrames)
{
}

engine::PcmSamples RecordingSoundOutput::play(double seconds)
{
    const auto frames = static_cast<std::size_t>(std::llround(seconds * engine::PcmFormat::kRate));
    engine::PcmSamples heard(frames * engine::PcmFormat::kChannels);
    // The last block may be shorter: 1000 frames in blocks of 735 give 735 and 265. The block size
    // must be above zero for the loop to advance.
    for (std::size_t done = 0; done < frames; done += m_blockFrames) {
        engine::AudioMixer::shared().refill();
        const std::size_t block = std::min(m_blockFrames, frames - done);
        std::thread output([&] { engine::AudioMixer::shared().render(heard.data() + done * engine::PcmFormat::kChannels, block); });
        // Joining here keeps the next refill from overlapping this render.
        output.join();
    }
    return heard;
}

} // namespace testsupport
