/*
 * Plays a probe effect before and after the callback and takes the effects in between from the
 * difference of the two ids returned.
 */
#include "support/SoundEffects.h"

#include "AppShell/MusicUtil.h"

#include "engine/audio/AudioEngine.h"

namespace testsupport {

unsigned int effectsPlayedWhile(const std::function<void()>& run)
{
    MusicUtil::shareManager()->setEffectVolume(1.0);
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    const unsigned int before = audio.playEffect("Audio/touch_effect.wav");
    run();
    // With id 7 before and 10 after, ids 8 and 9 belong to the callback: 10 - 7 - 1 = 2.
    return audio.playEffect("Audio/touch_effect.wav") - before - 1;
}

} // namespace testsupport
