#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// One RIFF chunk: its id, its little-endian size, the body padded to an even length.
std::string riffChunk(const std::string& id, const std::string& body);
// A 16-bit PCM WAVE file of interleaved `samples`; `extra` chunks go before the data.
std::string pcmWaveFile(int rate, int channels, const std::vector<std::int16_t>& samples,
                        const std::string& extra = "");
// `seconds` of silence, 16-bit mono at 8000 Hz.
std::string silentWaveFile(double seconds, const std::string& extra = "");

} // namespace testsupport
