#include "engine/actions/CallFunc.h"

#include "engine/base/Log.h"

namespace engine {

CallFunc* CallFunc::create(Ref* target, CallFuncSelector selector)
{
    return createAutoreleased<CallFunc>(target, selector);
}

CallFunc* CallFunc::create(std::function<void()> function)
{
    return createAutoreleased<CallFunc>(std::move(function));
}

bool CallFunc::init(Ref* target, CallFuncSelector selector)
{
    if (!selector) return false;
    m_selector = selector;
    return initWithTarget(target);
}

bool CallFunc::init(std::function<void()> function)
{
    if (!function) return false;
    m_function = std::move(function);
    return true;
}

CallFunc::~CallFunc() = default;

void CallFunc::holdObjects(bool hold)
{
    if (hold) {
        m_callTarget.hold();
    } else {
        m_callTarget.letGo();
    }
}

Action* CallFunc::clone() const
{
    if (m_function) return create(m_function);
    return create(getCallTarget(), m_selector);
}

void CallFunc::update(float)
{
    if (!canCall()) {
        logTagged(LogPriority::Warn, "engine", "CallFunc: what the call-back calls is gone; nothing is called");
        return;
    }
    // The call may stop this action and free what holds it: keep both until it returns.
    // The call may also let go of the target (stopping its own sequence): the local keeps it.
    retain();
    Ref* target = getCallTarget();
    if (target) target->retain();
    execute();
    if (target) target->release();
    release();
}

bool CallFunc::initWithTarget(Ref* target)
{
    if (!target) return false;
    m_callTarget.set(target);
    return true;
}

bool CallFunc::canCall() const
{
    return m_function || getCallTarget();
}

void CallFunc::execute()
{
    if (m_function) {
        m_function();
    } else if (m_selector) {
        (getCallTarget()->*m_selector)();
    }
}

} // namespace engine
