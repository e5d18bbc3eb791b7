/*
 * Makes the target invisible in update(), whatever the progress; without a target it does nothing.
 */
#include "engine/actions/Hide.h"

#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create()
{
    return createAutoreleased<Hide>();
}

Action* Hide::clone() const
{
    return create();
}

void Hide::update(float)
{
    if (m_target) m_target->setVisible(false);
}

} // namespace engine
