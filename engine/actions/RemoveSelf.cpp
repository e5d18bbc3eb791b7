#include "engine/actions/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create()
{
    return createAutoreleased<RemoveSelf>();
}

Action* RemoveSelf::clone() const
{
    return create();
}

void RemoveSelf::update(float)
{
    // Cleanup stops every action of the target, the running one included.
    if (m_target) m_target->removeFromParent(Cleanup::Yes);
}

} // namespace engine
