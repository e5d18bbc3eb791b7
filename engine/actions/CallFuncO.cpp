/*
 * Stores a selector, an object and a target at creation, and passes the object to the selected
 * member of the target in execute(). A clone is given the same object and target.
 */
#include "engine/actions/CallFuncO.h"

namespace engine {

CallFuncO* CallFuncO::create(Ref* target, ObjectSelector selector, Ref* object)
{
    return createAutoreleased<CallFuncO>(target, selector, object);
}

bool CallFuncO::init(Ref* target, ObjectSelector selector, Ref* object)
{
    // A null selector fails here, before the object or target is kept.
    if (!selector) return false;
    m_objectSelector = selector;
    return initWithObject(target, object);
}

bool CallFuncO::initWithObject(Ref* target, Ref* object)
{
    m_object.set(object);
    return initWithTarget(target);
}

Action* CallFuncO::clone() const
{
    return create(getCallTarget(), m_objectSelector, getObject());
}

void CallFuncO::holdObjects(bool hold)
{
    if (hold) {
        m_object.hold();
        CallFunc::holdObjects(true);
        return;
    }
    // The target goes last, as it came first.
    m_object.letGo();
    CallFunc::holdObjects(false);
}

bool CallFuncO::canCall() const
{
    // A null object does not block the call; one that was given and has died since does.
    return !m_object.isGone() && CallFunc::canCall();
}

void CallFuncO::execute()
{
    (getCallTarget()->*m_objectSelector)(getObject());
}

} // namespace engine
