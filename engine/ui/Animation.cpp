/*
 * Holds one reference for each stored frame, taken in init and given back in the destructor.
 */
#include "engine/ui/Animation.h"

#include "engine/ui/SpriteFrame.h"

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerFrame)
{
    return createAutoreleased<Animation>(frames, delayPerFrame);
}

Animation::~Animation()
{
    for (SpriteFrame* frame : m_frames) frame->release();
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerFrame)
{
    for (SpriteFrame* frame : frames) {
        // Skipped nulls also shorten getDuration: three entries with one null at delay 0.5 last
        // 1.0.
        if (!frame) continue;
        frame->retain();
        m_frames.push_back(frame);
    }
    m_delayPerUnit = delayPerFrame;
    return true;
}

} // namespace engine
