/*
 * Sums the tune and the effects into 16-bit output. The main thread decodes the tune into a ring
 * through refill, and the output thread drains it in render, one block per hold of the lock.
 * Effects are decoded beforehand and shared, so a voice is just a position in its samples. The
 * output thread moves positions on but does not remove voices; the main thread does that in
 * refill, which must therefore run regularly, also to keep the tune from running dry. Sounds taken
 * out are freed after the lock is released, so freeing does not hold up the output.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/PcmRing.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Two seconds decoded ahead carry the tune through a slow frame on the main thread.
constexpr std::size_t kMusicAheadFrames = 2 * PcmFormat::kRate;
constexpr std::size_t kDecodePieceFrames = 4096;
// Sets both the size of the buffer on render's stack and how long one hold of the lock lasts.
constexpr std::size_t kBlockFrames = 512;

// Limits a sum to the 16-bit range: 40000 becomes 32767, where a plain cast would wrap to a
// negative value.
std::int16_t clip(std::int32_t sample)
{
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(sample, INT16_MIN, INT16_MAX));
}

} // namespace

// The tune being played: decoded on the main thread into a ring the output thread reads.
class AudioMixer::MusicStream {
public:
    MusicStream(std::unique_ptr<SoundDecoder> decoder, bool loops)
        : m_decoder(std::move(decoder)),
          m_loops(loops),
          m_ring(kMusicAheadFrames),
          m_piece(kDecodePieceFrames * PcmFormat::kChannels)
    {
    }

    // Main thread.
    void refill()
    {
        // Decodes piece by piece until the ring is full or the tune is over; a looping tune may
        // pass its end and go on from the start in the same call.
        while (!m_ended && m_ring.freeFrames() > 0) {
            const std::size_t wanted = std::min(m_ring.freeFrames(), kDecodePieceFrames);
            const std::size_t got = m_decoder->read(m_piece.data(), wanted);
            m_ring.write(m_piece.data(), got);
            m_passFrames += got;
            // A full piece means there may be more; a short one is taken as the end of this pass.
            if (got == wanted) continue;
            if (m_passFrames == 0) log("audio: no sound in %s", m_decoder->getFullPath().c_str());
            // A tune with no sound in it would loop forever without filling anything.
            m_ended = !m_loops || m_passFrames == 0 || !m_decoder->rewind();
            // Counts afresh for the next pass, so a pass that yields nothing after a rewind ends
            // the tune too.
            m_passFrames = 0;
        }
    }

    // Output thread.
    void mixInto(std::int32_t* mix, std::size_t frames, float volume) { m_ring.mixInto(mix, frames, volume); }

private:
    std::unique_ptr<SoundDecoder> m_decoder;
    bool m_loops;
    PcmRing m_ring;
    PcmSamples m_piece;
    std::size_t m_passFrames = 0;
    bool m_ended = false;
};

AudioMixer& AudioMixer::shared()
{
    static AudioMixer* const mixer = new AudioMixer();
    return *mixer;
}

void AudioMixer::playMusic(std::unique_ptr<SoundDecoder> decoder, bool loops)
{
    std::unique_ptr<MusicStream> stream;
    if (decoder) {
        stream = std::make_unique<MusicStream>(std::move(decoder), loops);
        // Filled before it is handed over, so decoding needs no lock and the first block already
        // finds sound.
        stream->refill();
    }
    // Holds the old tune until the end of the scope, when takeMusic has already let go of the
    // lock.
    const std::unique_ptr<MusicStream> previous = takeMusic(std::move(stream));
}

void AudioMixer::stopMusic()
{
    const std::unique_ptr<MusicStream> previous = takeMusic(nullptr);
}

void AudioMixer::setMusicPaused(bool paused)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_musicPaused = paused;
}

void AudioMixer::setMusicVolume(float volume)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_musicVolume = volume;
}

void AudioMixer::playEffect(unsigned int id, std::shared_ptr<const PcmSamples> sound)
{
    if (!sound) return;
    const std::lock_guard<std::mutex> hold(m_lock);
    m_effects.push_back(EffectVoice{id, std::move(sound), 0, false});
}

void AudioMixer::pauseEffect(unsigned int id)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    for (EffectVoice& voice : m_effects) {
        if (voice.id == id) voice.paused = true;
    }
}

void AudioMixer::stopEffect(unsigned int id)
{
    // Declared before the lock, so it is destroyed after it and the samples are freed outside.
    std::vector<EffectVoice> stopped;
    const std::lock_guard<std::mutex> hold(m_lock);
    const auto first = std::stable_partition(m_effects.begin(), m_effects.end(),
                                             [id](const EffectVoice& voice) { return voice.id != id; });
    std::move(first, m_effects.end(), std::back_inserter(stopped));
    m_effects.erase(first, m_effects.end());
}

void AudioMixer::stopAllEffects()
{
    std::vector<EffectVoice> stopped;
    const std::lock_guard<std::mutex> hold(m_lock);
    stopped.swap(m_effects);
}

void AudioMixer::setEffectsVolume(float volume)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    m_effectsVolume = volume;
}

void AudioMixer::refill()
{
    // Only this thread replaces the tune, so it can decode into it without the lock.
    if (m_music) m_music->refill();
    std::vector<EffectVoice> ended;
    const std::lock_guard<std::mutex> hold(m_lock);
    // Voices still playing keep their order at the front; those with their samples used up go to
    // the back. Paused ones stay, as their position stands still.
    const auto first = std::stable_partition(m_effects.begin(), m_effects.end(), [](const EffectVoice& voice) {
        return voice.position < voice.sound->size();
    });
    std::move(first, m_effects.end(), std::back_inserter(ended));
    m_effects.erase(first, m_effects.end());
}

void AudioMixer::reset()
{
    stopMusic();
    stopAllEffects();
    // Taken only now, because the two calls above lock the same mutex, which is not recursive.
    const std::lock_guard<std::mutex> hold(m_lock);
    m_musicPaused = false;
    m_musicVolume = 1.0f;
    m_effectsVolume = 1.0f;
}

void AudioMixer::render(std::int16_t* output, std::size_t frames)
{
    // 32-bit sums leave room for many loud voices to add up before clipping.
    std::int32_t mix[kBlockFrames * PcmFormat::kChannels];
    while (frames > 0) {
        const std::size_t block = std::min(frames, kBlockFrames);
        std::fill_n(mix, block * PcmFormat::kChannels, 0);
        mixBlock(mix, block);
        // transform returns the end of what it wrote, which is where the next block goes: 1200
        // frames are written as 512, 512 and 176.
        output = std::transform(mix, mix + block * PcmFormat::kChannels, output, clip);
        frames -= block;
    }
}

std::unique_ptr<AudioMixer::MusicStream> AudioMixer::takeMusic(std::unique_ptr<MusicStream> replacement)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    // Cleared under the same lock as the swap, so a new tune does not inherit the old one's pause.
    m_musicPaused = false;
    std::swap(m_music, replacement);
    return replacement;
}

void AudioMixer::mixBlock(std::int32_t* mix, std::size_t frames)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    if (m_music && !m_musicPaused) m_music->mixInto(mix, frames, m_musicVolume);
    for (EffectVoice& voice : m_effects) {
        if (voice.paused) continue;
        const PcmSamples& samples = *voice.sound;
        // Counted in samples, not frames. With 100 left and room for 600, 100 are added and the
        // rest of the block is left as it is; position thus never passes the size and the
        // subtraction cannot wrap.
        const std::size_t count = std::min(frames * PcmFormat::kChannels, samples.size() - voice.position);
        for (std::size_t i = 0; i < count; ++i) {
            mix[i] += static_cast<std::int32_t>(samples[voice.position + i] * m_effectsVolume);
        }
        voice.position += count;
    }
}

} // namespace engine
