/*
 * Works out visibility from progress alone and restores the saved visibility on stop.
 */
#include "engine/actions/Blink.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

Blink* Blink::create(float duration, unsigned int times)
{
    return createAutoreleased<Blink>(duration, times);
}

bool Blink::init(float duration, unsigned int times)
{
    m_times = times;
    return initWithDuration(duration);
}

Action* Blink::clone() const
{
    return create(getDuration(), m_times);
}

void Blink::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

void Blink::update(float progress)
{
    // The end of the last blink is left to stop(), which restores the node.
    if (!m_target || m_times == 0 || progress >= 1.0f) return;
    // Each blink: hidden for the first half of its slice, shown for the second.
    const float slice = 1.0f / static_cast<float>(m_times);
    // With 2 times the slice is 0.5: progress 0.2 hides, 0.3 shows, 0.6 hides again.
    m_target->setVisible(std::fmod(progress, slice) > slice / 2.0f);
}

void Blink::stop()
{
    // Must come before the base stop(), which clears m_target.
    if (m_target) m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

} // namespace engine
