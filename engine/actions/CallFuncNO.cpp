#include "engine/actions/CallFuncNO.h"

namespace engine {

CallFuncNO* CallFuncNO::create(Ref* target, CallFuncNOSelector selector, Ref* object)
{
    return createAutoreleased<CallFuncNO>(target, selector, object);
}

bool CallFuncNO::init(Ref* target, CallFuncNOSelector selector, Ref* object)
{
    if (!selector) return false;
    m_nodeObjectSelector = selector;
    return initWithObject(target, object);
}

Action* CallFuncNO::clone() const
{
    return create(m_callTarget, m_nodeObjectSelector, getObject());
}

void CallFuncNO::execute()
{
    Ref* target = m_callTarget;
    const CallFuncNOSelector selector = m_nodeObjectSelector;
    (target->*selector)(m_target, getObject());
}

} // namespace engine
