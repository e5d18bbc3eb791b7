/*
 * Puts the target at the stored position in update(), whatever the progress; without a target it
 * does nothing.
 */
#include "engine/actions/Place.h"

#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(const Point& position)
{
    return createAutoreleased<Place>(position);
}

bool Place::init(const Point& position)
{
    m_position = position;
    return true;
}

Action* Place::clone() const
{
    return create(m_position);
}

void Place::update(float)
{
    if (m_target) m_target->setPosition(m_position);
}

} // namespace engine
