#include "engine/ui/AnimationCache.h"

#include "engine/ui/Animation.h"

namespace engine {

AnimationCache& AnimationCache::instance()
{
    static AnimationCache cache;
    return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name)
{
    m_animations.add(name, animation);
}

Animation* AnimationCache::animationByName(const std::string& name) const
{
    return m_animations.find(name);
}

void AnimationCache::removeAnimationByName(const std::string& name)
{
    m_animations.remove(name);
}

void AnimationCache::removeUnusedAnimations()
{
    m_animations.removeUnused();
}

} // namespace engine
