/*
 * Sound files are read through libsndfile in pieces, widened to stereo, rate-converted and queued
 * in m_pending. decodeMore() does one such step; read() repeats it until a request is covered,
 * while decodeWhole() repeats it to the end and takes the queue. The end of the file and a
 * decoding error take the same path, which flushes the converter and sets m_ended.
 */
#include "engine/audio/SoundDecoder.h"

#include "engine/base/Log.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr std::size_t kPieceFrames = 1024;
// Rates past what any sound card plays are taken for a damaged header.
constexpr int kHighestRate = 384000;

} // namespace

std::unique_ptr<SoundDecoder> SoundDecoder::open(const std::string& fullPath)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(fullPath.c_str(), SFM_READ, &info);
    if (!file) {
        log("audio: cannot decode %s (%s)", fullPath.c_str(), sf_strerror(nullptr));
        return nullptr;
    }
    // Checked before construction because m_input has room for two channels per frame and the
    // converter needs a positive rate.
    if (info.channels < 1 || info.channels > PcmFormat::kChannels || info.samplerate < 1 ||
        info.samplerate > kHighestRate) {
        log("audio: cannot convert %s (%d channels at %d Hz)", fullPath.c_str(), info.channels, info.samplerate);
        sf_close(file);
        return nullptr;
    }
    // The decoder owns the open file from here on and closes it in its destructor.
    return std::unique_ptr<SoundDecoder>(new SoundDecoder(fullPath, file, info.channels, info.samplerate));
}

PcmSamples SoundDecoder::decodeWhole(const std::string& fullPath)
{
    PcmSamples samples;
    const std::unique_ptr<SoundDecoder> decoder = open(fullPath);
    if (!decoder) return samples;
    while (decoder->decodeMore()) {
    }
    samples = std::move(decoder->m_pending);
    if (samples.empty()) log("audio: no sound in %s", fullPath.c_str());
    return samples;
}

SoundDecoder::SoundDecoder(const std::string& fullPath, SNDFILE* file, int channels, int rate)
    : m_fullPath(fullPath),
      m_file(file),
      m_channels(channels),
      m_converter(rate),
      m_input(kPieceFrames * PcmFormat::kChannels)
{
}

SoundDecoder::~SoundDecoder()
{
    sf_close(m_file);
}

std::size_t SoundDecoder::read(std::int16_t* output, std::size_t frames)
{
    const std::size_t wanted = frames * PcmFormat::kChannels;
    // One piece may not be enough: at 88200 Hz, 1024 input frames give 512, so a first read of
    // 1024 frames takes two full pieces.
    while (m_pending.size() - m_pendingRead < wanted && decodeMore()) {
    }
    // Measured after the loop, because the decodeMore() call that returns false may still have
    // queued the converter's tail.
    const std::size_t samples = std::min(wanted, m_pending.size() - m_pendingRead);
    std::copy_n(m_pending.begin() + static_cast<std::ptrdiff_t>(m_pendingRead), samples, output);
    m_pendingRead += samples;
    // What was read is dropped once nothing waits behind it, so the buffer stays one piece long.
    if (m_pendingRead == m_pending.size()) {
        m_pending.clear();
        m_pendingRead = 0;
    }
    return samples / PcmFormat::kChannels;
}

// Call this after the end was reached: it does not reset the converter itself but relies on
// finish() having done so.
bool SoundDecoder::rewind()
{
    m_pending.clear();
    m_pendingRead = 0;
    if (sf_seek(m_file, 0, SEEK_SET) != 0) {
        log("audio: cannot go back to the start of %s", m_fullPath.c_str());
        // With the end marked, later reads give 0 frames instead of decoding from an unknown
        // position.
        m_ended = true;
        return false;
    }
    m_ended = false;
    return true;
}

bool SoundDecoder::decodeMore()
{
    if (m_ended) return false;
    const sf_count_t frames = sf_readf_short(m_file, m_input.data(), static_cast<sf_count_t>(kPieceFrames));
    if (frames <= 0) {
        if (sf_error(m_file) != SF_ERR_NO_ERROR) log("audio: decoding %s failed (%s)", m_fullPath.c_str(), sf_strerror(m_file));
        m_converter.finish(m_pending);
        m_ended = true;
        return false;
    }
    // Mono is spread to both sides, in place from the end.
    if (m_channels == 1) {
        // Frame i lands at 2i and 2i + 1. Going forward, frame 0 would overwrite the sample of
        // frame 1 before it was read.
        for (sf_count_t i = frames; i-- > 0;) {
            m_input[static_cast<std::size_t>(i) * 2] = m_input[static_cast<std::size_t>(i)];
            m_input[static_cast<std::size_t>(i) * 2 + 1] = m_input[static_cast<std::size_t>(i)];
        }
    }
    m_converter.push(m_input.data(), static_cast<std::size_t>(frames), m_pending);
    return true;
}

} // namespace engine
