/*
 * Shows the target in a single step, whatever the progress; without a target nothing happens.
 */
#include "engine/actions/Show.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create()
{
    return createAutoreleased<Show>();
}

Action* Show::clone() const
{
    return create();
}

void Show::update(float)
{
    if (m_target) m_target->setVisible(true);
}

} // namespace engine
