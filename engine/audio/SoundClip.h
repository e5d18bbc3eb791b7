#pragma once

#include <string>

namespace engine {

// What the audio engine knows of a sound file before playing it: where it is and how long it
// plays. The length comes from a PCM WAVE header; other formats have no known length and play
// until stopped. Main thread only.
class SoundClip {
public:
    // The clip of a package file name; invalid (logged) when the file cannot be found.
    static SoundClip open(const std::string& name);

    bool isValid() const { return !m_fullPath.empty(); }
    const std::string& getFullPath() const { return m_fullPath; }
    // Seconds of sound in one pass; 0 when the format does not tell.
    double getLength() const { return m_length; }

    // The length a WAVE file's header gives, or 0 for anything else (also a damaged header).
    static double readWaveLength(const std::string& fullPath);

private:
    std::string m_fullPath;
    double m_length = 0.0;
};

} // namespace engine
