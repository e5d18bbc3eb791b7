/*
 * Builds WAVE files in memory as byte strings: numbers are written little-endian, wrapped into
 * chunks and nested in an outer RIFF chunk.
 */
#include "support/SoundFiles.h"

#include <cmath>

namespace testsupport {
namespace {

void putLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    // Lowest byte first: 8000 (0x1F40) in 4 bytes becomes 40 1F 00 00.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

} // namespace

std::string riffChunk(const std::string& id, const std::string& body)
{
    std::string out = id;
    // The size leaves out the pad byte, as RIFF requires: a 3-byte body records 3 but takes up 4.
    putLittleEndian(out, static_cast<std::uint32_t>(body.size()), 4);
    out += body;
    if (body.size() % 2) out.push_back('\0');
    return out;
}

std::string pcmWaveFile(int rate, int channels, const std::vector<std::int16_t>& samples, const std::string& extra)
{
    const auto blockAlign = static_cast<std::uint32_t>(2 * channels);
    std::string format;
    putLittleEndian(format, 1, 2); // PCM
    putLittleEndian(format, static_cast<std::uint32_t>(channels), 2);
    putLittleEndian(format, static_cast<std::uint32_t>(rate), 4);
    putLittleEndian(format, static_cast<std::uint32_t>(rate) * blockAlign, 4);
    putLittleEndian(format, blockAlign, 2);
    putLittleEndian(format, 16, 2);
    std::string data;
    for (std::int16_t sample : samples) putLittleEndian(data, static_cast<std::uint16_t>(sample), 2);
    // `extra` is inserted as it stands, so it must already consist of whole chunks, such as
    // riffChunk returns.
    return riffChunk("RIFF", "WAVE" + riffChunk("fmt ", format) + extra + riffChunk("data", data));
}

std::string silentWaveFile(double seconds, const std::string& extra)
{
    // The vector starts out zeroed, which is silence in signed 16-bit samples; 0.5 s gives 4000 of
    // them.
    return pcmWaveFile(8000, 1, std::vector<std::int16_t>(static_cast<std::size_t>(std::lround(seconds * 8000))), extra);
}

} // namespace testsupport
