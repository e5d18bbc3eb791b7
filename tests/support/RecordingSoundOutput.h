#pragma once

#include "engine/audio/PcmFormat.h"

#include <cstddef>

namespace testsupport {

// Stands in for the host's sound output: pulls the shared mixer in blocks on a thread of its
// own, as the host's sound thread does, with the main thread's once-a-frame refill between
// blocks, and keeps what it heard.
class RecordingSoundOutput {
public:
    explicit RecordingSoundOutput(std::size_t blockFrames = 735);

    // Plays `seconds` more (whole blocks); returns the frames heard in that time.
    engine::PcmSamples play(double seconds);

private:
    std::size_t m_blockFrames;
};

} // namespace testsupport
