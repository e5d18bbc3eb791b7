#include "engine/ui/SpriteFrameCache.h"

#include "engine/ui/SpriteFrame.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::instance()
{
    static SpriteFrameCache cache;
    return cache;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    m_frames.add(name, frame);
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const
{
    return m_frames.find(name);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    m_frames.remove(name);
}

void SpriteFrameCache::removeSpriteFrames()
{
    m_frames.removeAll();
}

void SpriteFrameCache::removeUnusedSpriteFrames()
{
    m_frames.removeUnused();
}

} // namespace engine
