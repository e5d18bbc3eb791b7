#pragma once

#include <cstddef>
#include <string>
#include "engine/ui/NamedRefs.h"

namespace engine {

class Animation;

// Named frame animations for effects that play a cached animation on a sprite.
// Main thread only.
class AnimationCache {
public:
    static AnimationCache& instance();

    // A name already present is replaced.
    void addAnimation(Animation* animation, const std::string& name);
    // The animations of a property list ("animations": name to "frames", a list of frame names
    // or of dictionaries with a "spriteframe" name, and "delay" or "delayPerUnit"). The sheets
    // listed under "properties"/"spritesheets" are added to the frame cache first; frames the
    // cache lacks are skipped and logged. False (logged) when the list is missing.
    bool addAnimationsWithFile(const std::string& plistPath);
    // Null when no animation has the name.
    Animation* animationByName(const std::string& name) const;
    std::size_t getAnimationCount() const { return m_animations.count(); }
    void removeAnimationByName(const std::string& name);
    // The purge: drops the animations nobody but the cache holds; running ones stay.
    void removeUnusedAnimations();

private:
    AnimationCache() = default;

    NamedRefs<Animation> m_animations;
};

} // namespace engine
