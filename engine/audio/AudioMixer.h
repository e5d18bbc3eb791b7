#pragma once

#include "engine/audio/PcmFormat.h"
#include "engine/audio/SoundDecoder.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// What is heard: the background tune, streamed, and every playing effect, summed with their
// volumes and clipped. The audio engine changes it on the main thread, where tunes are also
// decoded ahead into a ring; the host's sound output pulls it in blocks on a thread of its own.
// The two share a lock held only while a block is summed or a voice is added or dropped, never
// while decoding or freeing. One for the process, never destroyed, so an output thread still
// pulling at exit finds it.
class AudioMixer {
public:
    static AudioMixer& shared();

    // Main thread. A null decoder (the file did not decode) leaves the tune silent.
    void playMusic(std::unique_ptr<SoundDecoder> decoder, bool loops);
    void stopMusic();
    void setMusicPaused(bool paused);
    void setMusicVolume(float volume);
    // A null sound (it did not decode) plays nothing.
    void playEffect(unsigned int id, std::shared_ptr<const PcmSamples> sound);
    void pauseEffect(unsigned int id);
    void stopEffect(unsigned int id);
    void stopAllEffects();
    void setEffectsVolume(float volume);
    // Once a frame: decodes the tune ahead as far as its ring holds and lets go of ended effects.
    void refill();
    // Everything stopped, volumes full, as a new audio engine starts.
    void reset();

    // Output thread: the next `frames` stereo frames, silence where nothing plays.
    void render(std::int16_t* output, std::size_t frames);

    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

private:
    class MusicStream;
    struct EffectVoice {
        unsigned int id;
        std::shared_ptr<const PcmSamples> sound;
        std::size_t position;
        bool paused;
    };

    AudioMixer() = default;
    ~AudioMixer() = default;
    // Takes the tune out under the lock, so the caller frees it outside.
    std::unique_ptr<MusicStream> takeMusic(std::unique_ptr<MusicStream> replacement);
    void mixBlock(std::int32_t* mix, std::size_t frames);

    std::mutex m_lock;
    std::unique_ptr<MusicStream> m_music;
    bool m_musicPaused = false;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
    std::vector<EffectVoice> m_effects;
};

} // namespace engine
