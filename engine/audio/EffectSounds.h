#pragma once

#include "engine/audio/PcmFormat.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

// The decoded effects by file: each decoded once and kept while a playing effect holds it, so
// an effect played again while it still sounds is not decoded again. Main thread only.
class EffectSounds {
public:
    // Null when the file does not decode (logged by the decoder).
    std::shared_ptr<const PcmSamples> get(const std::string& fullPath);

private:
    std::map<std::string, std::weak_ptr<const PcmSamples>> m_sounds;
};

} // namespace engine
