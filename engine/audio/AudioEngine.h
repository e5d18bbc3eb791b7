#pragma once

#include "engine/audio/EffectSounds.h"
#include "engine/audio/SoundClip.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {

// The game's sound: one background tune and any number of one-shot effects, each channel with
// its volume. The playing state is kept here and follows the engine's clock (a clip that plays
// once ends when its length has played). What plays is made audible by the shared mixer, which
// the host's sound output pulls; without one, or without a sound device, nothing is heard.
// Created on first use, ended at shutdown by end(). Main thread only.
class AudioEngine {
public:
    enum class Loop { Once, Forever };
    enum class PlayState { Stopped, Playing, Paused };

    static AudioEngine& instance();
    // Stops every sound and frees the engine; a later instance() starts with fresh state.
    static void end();

    // Background music. Playing replaces whatever played, also when the new file is missing (then
    // nothing plays and the miss is logged). Pause and resume act only on a playing or a paused tune.
    void playBackgroundMusic(const std::string& file, Loop loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return getBackgroundMusicState() == PlayState::Playing; }
    PlayState getBackgroundMusicState() const;
    // The file as it was asked for; "" when no tune is loaded.
    const std::string& getBackgroundMusicFile() const;
    // Seconds into the tune: where a paused tune stopped, where a resumed one goes on.
    double getBackgroundMusicPosition() const;
    // 0 to 1; values outside are clamped.
    float getBackgroundMusicVolume() const { return m_musicVolume; }
    void setBackgroundMusicVolume(float volume);

    // Effects, each played once. playEffect returns the effect's id, or 0 when the file is missing.
    unsigned int playEffect(const std::string& file);
    void stopEffect(unsigned int id);
    void stopAllEffects();
    void pauseAllEffects();
    // Stopped for an id that ended, was stopped or never played.
    PlayState getEffectState(unsigned int id) const;
    float getEffectsVolume() const { return m_effectsVolume; }
    void setEffectsVolume(float volume);

    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

private:
    // One clip being played: the time it has played so far follows the clock while it runs.
    class Playback {
    public:
        Playback(const std::string& name, const SoundClip& clip, Loop loop, std::int64_t nowMicros);
        PlayState state(std::int64_t nowMicros) const;
        double position(std::int64_t nowMicros) const;
        void pause(std::int64_t nowMicros);
        void resume(std::int64_t nowMicros);
        const std::string& name() const { return m_name; }

    private:
        std::int64_t playedMicros(std::int64_t nowMicros) const;

        std::string m_name;
        std::int64_t m_lengthMicros;
        Loop m_loop;
        std::int64_t m_playedBefore = 0;
        std::int64_t m_runningSince;
        bool m_paused = false;
    };

    AudioEngine() = default;
    static std::int64_t nowMicros();
    static float clampVolume(float volume);
    void dropEndedEffects();

    static std::unique_ptr<AudioEngine> s_instance;

    std::unique_ptr<Playback> m_music;
    std::map<unsigned int, Playback> m_effects;
    unsigned int m_lastEffectId = 0;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
    EffectSounds m_effectSounds;
};

} // namespace engine
