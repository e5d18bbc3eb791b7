/*
 * Decoded sounds are shared through weak references: a path whose sound is still held is answered
 * from the table, and any other is decoded anew.
 */
#include "engine/audio/EffectSounds.h"

#include "engine/audio/SoundDecoder.h"

#include <iterator>

namespace engine {

std::shared_ptr<const PcmSamples> EffectSounds::get(const std::string& fullPath)
{
    std::weak_ptr<const PcmSamples>& kept = m_sounds[fullPath];
    if (std::shared_ptr<const PcmSamples> sound = kept.lock()) return sound;
    PcmSamples samples = SoundDecoder::decodeWhole(fullPath);
    if (samples.empty()) {
        m_sounds.erase(fullPath);
        return nullptr;
    }
    auto sound = std::make_shared<const PcmSamples>(std::move(samples));
    // The local `sound` keeps this entry alive through the sweep below.
    kept = sound;
    // Sounds no effect holds any more leave the table.
    for (auto it = m_sounds.begin(); it != m_sounds.end();) it = it->second.expired() ? m_sounds.erase(it) : std::next(it);
    return sound;
}

} // namespace engine
