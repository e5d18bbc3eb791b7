#include "engine/layout/LayoutSequencePlayback.h"

#include "engine/layout/LayoutAnimationManager.h"

namespace engine {

LayoutSequencePlayback* LayoutSequencePlayback::create(LayoutAnimationManager* manager)
{
    return createAutoreleased<LayoutSequencePlayback>(manager);
}

bool LayoutSequencePlayback::init(LayoutAnimationManager* manager)
{
    m_manager = manager;
    return manager != nullptr;
}

Action* LayoutSequencePlayback::clone() const
{
    return create(m_manager);
}

void LayoutSequencePlayback::step(float dt)
{
    if (!m_done && m_manager) m_manager->advance(this, dt);
}

void LayoutSequencePlayback::stop()
{
    LayoutAnimationManager* manager = m_manager;
    m_manager = nullptr;
    m_done = true;
    Action::stop();
    if (manager) manager->playbackStopped(this);
}

void LayoutSequencePlayback::finish()
{
    m_done = true;
    m_manager = nullptr;
}

} // namespace engine
