/*
 * Calls a member with the running node and a companion object, both looked up at the moment of the
 * call.
 */
#include "engine/actions/CallFuncNO.h"

namespace engine {

CallFuncNO* CallFuncNO::create(Ref* target, CallFuncNOSelector selector, Ref* object)
{
    return createAutoreleased<CallFuncNO>(target, selector, object);
}

bool CallFuncNO::init(Ref* target, CallFuncNOSelector selector, Ref* object)
{
    // A null selector fails here, before the target or the object is taken.
    if (!selector) return false;
    m_nodeObjectSelector = selector;
    return initWithObject(target, object);
}

Action* CallFuncNO::clone() const
{
    return create(getCallTarget(), m_nodeObjectSelector, getObject());
}

void CallFuncNO::execute()
{
    (getCallTarget()->*m_nodeObjectSelector)(m_target, getObject());
}

} // namespace engine
