/*
 * Keeps the books on what is playing and passes each change on to the shared mixer, which makes
 * the sound. A Playback derives its state and position from clock times, so nothing has to be
 * ticked and a clip ends by itself once its length has passed. The mixer does not report back:
 * both sides are kept in step by changing them together in each method. Ended effects stay in the
 * map until the next playEffect clears them out.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/AudioMixer.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

std::unique_ptr<AudioEngine> AudioEngine::s_instance;

AudioEngine& AudioEngine::instance()
{
    if (!s_instance) s_instance.reset(new AudioEngine());
    return *s_instance;
}

void AudioEngine::end()
{
    s_instance.reset();
}

AudioEngine::~AudioEngine()
{
    // The mixer outlives this object, so without this the old sounds would play on under the next
    // engine.
    AudioMixer::shared().reset();
}

void AudioEngine::playBackgroundMusic(const std::string& file, Loop loop)
{
    // Done before the file is opened, so a missing file leaves silence instead of the old tune.
    stopBackgroundMusic();
    const SoundClip clip = SoundClip::open(file);
    if (!clip.isValid()) return;
    m_music = std::make_unique<Playback>(file, clip, loop, nowMicros());
    AudioMixer::shared().playMusic(SoundDecoder::open(clip.getFullPath()), loop == Loop::Forever);
}

void AudioEngine::stopBackgroundMusic()
{
    m_music.reset();
    AudioMixer::shared().stopMusic();
}

void AudioEngine::pauseBackgroundMusic()
{
    // Playing implies that m_music exists, so it needs no null check below.
    if (getBackgroundMusicState() != PlayState::Playing) return;
    m_music->pause(nowMicros());
    AudioMixer::shared().setMusicPaused(true);
}

void AudioEngine::resumeBackgroundMusic()
{
    if (getBackgroundMusicState() != PlayState::Paused) return;
    m_music->resume(nowMicros());
    AudioMixer::shared().setMusicPaused(false);
}

AudioEngine::PlayState AudioEngine::getBackgroundMusicState() const
{
    // A tune played once keeps its m_music after it ends: the state is then Stopped, while file
    // and position still answer.
    return m_music ? m_music->state(nowMicros()) : PlayState::Stopped;
}

const std::string& AudioEngine::getBackgroundMusicFile() const
{
    static const std::string none;
    return m_music ? m_music->name() : none;
}

double AudioEngine::getBackgroundMusicPosition() const
{
    return m_music ? m_music->position(nowMicros()) : 0.0;
}

void AudioEngine::setBackgroundMusicVolume(float volume)
{
    m_musicVolume = clampVolume(volume);
    AudioMixer::shared().setMusicVolume(m_musicVolume);
}

unsigned int AudioEngine::playEffect(const std::string& file)
{
    dropEndedEffects();
    const SoundClip clip = SoundClip::open(file);
    if (!clip.isValid()) return 0;
    // 0 means "nothing played", so the ids skip it when they wrap.
    if (++m_lastEffectId == 0) ++m_lastEffectId;
    // After a wrap the id may still belong to a long-running effect; emplace would not replace
    // that entry.
    stopEffect(m_lastEffectId);
    m_effects.emplace(m_lastEffectId, Playback(file, clip, Loop::Once, nowMicros()));
    // The effect is recorded even if its sound did not decode: it then runs its length silently.
    AudioMixer::shared().playEffect(m_lastEffectId, m_effectSounds.get(clip.getFullPath()));
    return m_lastEffectId;
}

void AudioEngine::stopEffect(unsigned int id)
{
    if (m_effects.erase(id) > 0) AudioMixer::shared().stopEffect(id);
}

void AudioEngine::stopAllEffects()
{
    m_effects.clear();
    AudioMixer::shared().stopAllEffects();
}

void AudioEngine::pauseAllEffects()
{
    const std::int64_t now = nowMicros();
    for (auto& entry : m_effects) {
        if (entry.second.state(now) != PlayState::Playing) continue;
        entry.second.pause(now);
        AudioMixer::shared().pauseEffect(entry.first);
    }
}

AudioEngine::PlayState AudioEngine::getEffectState(unsigned int id) const
{
    const auto found = m_effects.find(id);
    return found == m_effects.end() ? PlayState::Stopped : found->second.state(nowMicros());
}

void AudioEngine::setEffectsVolume(float volume)
{
    m_effectsVolume = clampVolume(volume);
    AudioMixer::shared().setEffectsVolume(m_effectsVolume);
}

std::int64_t AudioEngine::nowMicros()
{
    return Clock::current().now().totalMicroseconds();
}

float AudioEngine::clampVolume(float volume)
{
    // Written as a negation so that NaN, which fails every comparison, also becomes 0.
    if (!(volume > 0.0f)) return 0.0f;
    return volume < 1.0f ? volume : 1.0f;
}

void AudioEngine::dropEndedEffects()
{
    const std::int64_t now = nowMicros();
    for (auto it = m_effects.begin(); it != m_effects.end();) {
        // Paused effects are kept, and so are those of unknown length, which end only when
        // stopped.
        if (it->second.state(now) != PlayState::Stopped) {
            ++it;
            continue;
        }
        AudioMixer::shared().stopEffect(it->first);
        it = m_effects.erase(it);
    }
}

AudioEngine::Playback::Playback(const std::string& name, const SoundClip& clip, Loop loop, std::int64_t nowMicros)
    : m_name(name),
      m_lengthMicros(static_cast<std::int64_t>(std::llround(clip.getLength() * 1e6))),
      m_loop(loop),
      m_runningSince(nowMicros)
{
}

AudioEngine::PlayState AudioEngine::Playback::state(std::int64_t nowMicros) const
{
    // A clip of unknown length plays until it is stopped.
    if (m_loop == Loop::Once && m_lengthMicros > 0 && playedMicros(nowMicros) >= m_lengthMicros) {
        return PlayState::Stopped;
    }
    return m_paused ? PlayState::Paused : PlayState::Playing;
}

double AudioEngine::Playback::position(std::int64_t nowMicros) const
{
    std::int64_t played = playedMicros(nowMicros);
    if (m_lengthMicros > 0) {
        // After 7.5 seconds of a 3 second clip, a looping one stands at 1.5 and a single one at 3.
        played = m_loop == Loop::Forever ? played % m_lengthMicros : std::min(played, m_lengthMicros);
    }
    return static_cast<double>(played) / 1e6;
}

void AudioEngine::Playback::pause(std::int64_t nowMicros)
{
    // Must come before the flag is set, because playedMicros returns the old m_playedBefore once
    // paused.
    m_playedBefore = playedMicros(nowMicros);
    m_paused = true;
}

void AudioEngine::Playback::resume(std::int64_t nowMicros)
{
    // Starting a new span leaves the pause out: run from 0 to 2, resumed at 5, the clip has played
    // 3 seconds at time 6.
    m_runningSince = nowMicros;
    m_paused = false;
}

std::int64_t AudioEngine::Playback::playedMicros(std::int64_t nowMicros) const
{
    if (m_paused) return m_playedBefore;
    // A clock set back never makes the clip run backwards.
    return m_playedBefore + std::max<std::int64_t>(0, nowMicros - m_runningSince);
}

} // namespace engine
