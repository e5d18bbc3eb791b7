#include "engine/actions/CallFuncO.h"

namespace engine {

CallFuncO* CallFuncO::create(Ref* target, ObjectSelector selector, Ref* object)
{
    return createAutoreleased<CallFuncO>(target, selector, object);
}

bool CallFuncO::init(Ref* target, ObjectSelector selector, Ref* object)
{
    if (!selector) return false;
    m_objectSelector = selector;
    return initWithObject(target, object);
}

bool CallFuncO::initWithObject(Ref* target, Ref* object)
{
    assignRetained(m_object, object);
    return initWithTarget(target);
}

CallFuncO::~CallFuncO()
{
    if (m_object) m_object->release();
}

Action* CallFuncO::clone() const
{
    return create(m_callTarget, m_objectSelector, m_object);
}

void CallFuncO::releaseHeldObjects()
{
    Ref* object = m_object;
    m_object = nullptr;
    CallFunc::releaseHeldObjects();
    if (object) object->release();
}

void CallFuncO::execute()
{
    Ref* target = m_callTarget;
    const ObjectSelector selector = m_objectSelector;
    (target->*selector)(m_object);
}

} // namespace engine
