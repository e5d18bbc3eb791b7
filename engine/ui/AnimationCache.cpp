/*
 * Fills a table of named animations, one at a time or from a property list, and resolves the
 * list's frame names through the shared sprite frame cache. A bad entry is logged and skipped
 * without stopping the rest.
 */
#include "engine/ui/AnimationCache.h"

#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/io/PlistValues.h"
#include "engine/io/PropertyList.h"
#include "engine/ui/Animation.h"
#include "engine/ui/SpriteFrameCache.h"

namespace engine {

namespace {

// A frame entry is a name, or a dictionary naming it under "spriteframe".
std::string frameNameOf(Ref* entry)
{
    if (auto* name = dynamic_cast<String*>(entry)) return name->value();
    return plistText(dynamic_cast<Dictionary*>(entry), "spriteframe");
}

} // namespace

AnimationCache& AnimationCache::instance()
{
    static AnimationCache cache;
    return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name)
{
    m_animations.add(name, animation);
}

bool AnimationCache::addAnimationsWithFile(const std::string& plistPath)
{
    Dictionary* list = PropertyList::readDictionary(plistPath);
    Dictionary* animations = plistDictionary(list, "animations");
    // Only a missing "animations" dictionary fails the call; after this point it returns true even
    // if no entry could be used.
    if (!animations) {
        log("AnimationCache: \"%s\" holds no animations", plistPath.c_str());
        return false;
    }
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    const Dictionary* properties = plistDictionary(list, "properties");
    // The sheets must be added before the loop below looks up frames by name. A list without this
    // section relies on frames already in the cache.
    if (auto* sheets = properties ? dynamic_cast<Array*>(properties->objectForKey("spritesheets")) : nullptr) {
        for (Ref* sheet : *sheets) {
            if (auto* path = dynamic_cast<String*>(sheet)) frames.addSpriteFramesWithFile(path->value());
        }
    }
    for (const std::string& name : animations->allKeys()) {
        const Dictionary* entry = plistDictionary(animations, name);
        auto* names = entry ? dynamic_cast<Array*>(entry->objectForKey("frames")) : nullptr;
        if (!names) {
            log("AnimationCache: animation \"%s\" of \"%s\" has no frames", name.c_str(), plistPath.c_str());
            continue;
        }
        std::vector<SpriteFrame*> shown;
        for (Ref* item : *names) {
            const std::string frameName = frameNameOf(item);
            SpriteFrame* frame = frames.spriteFrameByName(frameName);
            if (frame) {
                shown.push_back(frame);
            } else {
                // A missing frame shortens the animation: 8 names with 2 missing at delay 0.5 play
                // 6 frames in 3 seconds. If all are missing, an empty animation is still stored.
                log("AnimationCache: animation \"%s\" misses frame \"%s\"", name.c_str(), frameName.c_str());
            }
        }
        // "delayPerUnit" wins over "delay"; with neither, the delay and so the whole duration are
        // 0.
        const float delay = plistNumber(entry, "delayPerUnit", plistNumber(entry, "delay", 0.0f));
        addAnimation(Animation::create(shown, delay), name);
    }
    return true;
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
