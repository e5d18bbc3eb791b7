/*
 * A sound name is resolved to a full path, and its playing time is worked out from the WAVE header
 * without decoding. open() stores both in the clip; a length of 0 still leaves the clip valid,
 * since validity depends on the path alone.
 */
#include "engine/audio/SoundClip.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

std::uint32_t littleEndian32(const unsigned char* bytes)
{
    // Built byte by byte, so the host's byte order does not matter: 0x44, 0xAC, 0, 0 gives 44100.
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

} // namespace

SoundClip SoundClip::open(const std::string& name)
{
    SoundClip clip;
    clip.m_fullPath = FileUtils::instance().fullPathForFilename(name);
    if (clip.m_fullPath.empty()) {
        log("audio: no sound file %s", name.c_str());
        return clip;
    }
    clip.m_length = readWaveLength(clip.m_fullPath);
    return clip;
}

double SoundClip::readWaveLength(const std::string& fullPath)
{
    std::ifstream file(fullPath, std::ios::binary);
    unsigned char riff[12];
    if (!file.read(reinterpret_cast<char*>(riff), sizeof riff)) return 0.0;
    // Another format is an ordinary case here and returns without a log line.
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return 0.0;

    // Chunks follow one another, each padded to an even size; the format chunk comes before data.
    std::uint32_t bytesPerSecond = 0;
    unsigned char chunk[8];
    while (file.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
        const std::uint32_t size = littleEndian32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char format[16];
            if (size < sizeof format || !file.read(reinterpret_cast<char*>(format), sizeof format)) break;
            bytesPerSecond = littleEndian32(format + 8);
            // Skips what the format chunk holds past its first 16 bytes: a size of 18 skips 2.
            file.seekg(static_cast<std::streamoff>(size - sizeof format + (size & 1)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (bytesPerSecond == 0) break;
            // 352800 bytes at 176400 bytes per second last 2 seconds.
            return static_cast<double>(size) / bytesPerSecond;
        } else {
            file.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    log("audio: no length in the sound header of %s", fullPath.c_str());
    return 0.0;
}

} // namespace engine
