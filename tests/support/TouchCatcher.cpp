/*
 * Ties a touch delegate's registration to its lifetime and counts the touches it claims.
 */
#include "support/TouchCatcher.h"

#include "engine/touch/TouchDispatcher.h"

namespace testsupport {

TouchCatcher::TouchCatcher(int priority)
{
    engine::TouchDispatcher::instance().addTargetedDelegate(this, priority, true);
}

TouchCatcher::~TouchCatcher()
{
    // The dispatcher was given this object's address, so the registration has to end before the
    // object does.
    engine::TouchDispatcher::instance().removeDelegate(this);
}

bool TouchCatcher::touchBegan(engine::Touch*)
{
    ++m_caught;
    return true;
}

} // namespace testsupport
