/*
 * Maps the action's progress to a frame of the animation and shows it on the target sprite. The
 * frame shown at the start is retained from startWithTarget until stop, which can put it back.
 */
#include "engine/ui/Animate.h"

#include <algorithm>

#include "engine/ui/Animation.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"

namespace engine {

Animate* Animate::create(Animation* animation, bool restoreOriginalFrame)
{
    return createAutoreleased<Animate>(animation, restoreOriginalFrame);
}

bool Animate::init(Animation* animation, bool restoreOriginalFrame)
{
    if (!animation) return false;
    assignRetained(m_animation, animation);
    m_restoreOriginalFrame = restoreOriginalFrame;
    return initWithDuration(animation->getDuration());
}

Animate::~Animate()
{
    if (m_animation) m_animation->release();
    if (m_originalFrame) m_originalFrame->release();
}

Action* Animate::clone() const
{
    return create(m_animation, m_restoreOriginalFrame);
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    assignRetained(m_originalFrame, sprite ? sprite->displayFrame() : nullptr);
}

void Animate::update(float progress)
{
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    const std::vector<SpriteFrame*>& frames = m_animation->getFrames();
    // An empty list has to leave here, because size() - 1 below would wrap around.
    if (!sprite || frames.empty()) return;
    // Frame i shows from i/n of the time; the last one stays at the end.
    const std::size_t index = std::min(frames.size() - 1, std::size_t(progress * float(frames.size())));
    // With 4 frames, progress 0.5 picks frame 2, and progress 1 gives 4, lowered to 3. The sprite
    // is touched only when the frame changes.
    if (sprite->displayFrame() != frames[index]) sprite->setDisplayFrame(frames[index]);
}

void Animate::stop()
{
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    // Restoring comes before the next line lets go of the original frame.
    if (sprite && m_restoreOriginalFrame) sprite->setDisplayFrame(m_originalFrame);
    assignRetained(m_originalFrame, static_cast<SpriteFrame*>(nullptr));
    ActionInterval::stop();
}

} // namespace engine
