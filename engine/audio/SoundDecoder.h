#pragma once

#include "engine/audio/PcmFormat.h"
#include "engine/audio/RateConverter.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct sf_private_tag;

namespace engine {

// Decodes a sound file (WAV, MP3, and whatever else libsndfile reads) piece by piece into the
// mixing format: mono is spread to both sides, any rate converted. A file that cannot be opened
// or converted, or that fails part-way, is logged; what decoded before a failure stays.
// Main thread only: a decode never runs where sound is output.
class SoundDecoder {
public:
    // Null (logged) when the file cannot be decoded or has more than two channels.
    static std::unique_ptr<SoundDecoder> open(const std::string& fullPath);
    // The whole sound, for effects; empty (logged) when nothing decodes.
    static PcmSamples decodeWhole(const std::string& fullPath);

    ~SoundDecoder();
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;

    // Writes up to `frames` frames; fewer only when the sound has ended (or failed).
    std::size_t read(std::int16_t* output, std::size_t frames);
    // Back to the start once the sound has ended, for a tune that loops; false (logged) when the file cannot seek.
    bool rewind();
    const std::string& getFullPath() const { return m_fullPath; }

private:
    SoundDecoder(const std::string& fullPath, sf_private_tag* file, int channels, int rate);
    // Decodes one more piece into m_pending; false once the sound has ended.
    bool decodeMore();

    std::string m_fullPath;
    sf_private_tag* m_file;
    int m_channels;
    RateConverter m_converter;
    PcmSamples m_input;
    PcmSamples m_pending;
    std::size_t m_pendingRead = 0;
    bool m_ended = false;
};

} // namespace engine
