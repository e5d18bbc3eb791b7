/*
 * Passes the running node to the selector, while the base class holds the target and checks it
 * still lives.
 */
#include "engine/actions/CallFuncN.h"

namespace engine {

CallFuncN* CallFuncN::create(Ref* target, CallFuncNSelector selector)
{
    return createAutoreleased<CallFuncN>(target, selector);
}

bool CallFuncN::init(Ref* target, CallFuncNSelector selector)
{
    if (!selector) return false;
    // The base selector stays null, so clone() and execute() use this one.
    m_nodeSelector = selector;
    return initWithTarget(target);
}

Action* CallFuncN::clone() const
{
    return create(getCallTarget(), m_nodeSelector);
}

void CallFuncN::execute()
{
    (getCallTarget()->*m_nodeSelector)(m_target);
}

} // namespace engine
