/*
 * Tracks one touch: init sets all three locations to the same point, so a new touch shows no
 * movement until moveTo.
 */
#include "engine/touch/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Point& location)
{
    return createAutoreleased<Touch>(id, location);
}

void Touch::moveTo(const Point& location)
{
    m_previousLocation = m_location;
    m_location = location;
}

bool Touch::init(int id, const Point& location)
{
    m_id = id;
    m_location = location;
    m_previousLocation = location;
    m_startLocation = location;
    return true;
}

} // namespace engine
