#include "engine/actions/CallFunc.h"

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

CallFunc::~CallFunc()
{
    if (m_callTarget) m_callTarget->release();
}

void CallFunc::releaseHeldObjects()
{
    // Cleared before the release, whose destructors may reach this action again.
    Ref* target = m_callTarget;
    m_callTarget = nullptr;
    if (target) target->release();
}

Action* CallFunc::clone() const
{
    if (m_function) return create(m_function);
    return create(m_callTarget, m_selector);
}

void CallFunc::update(float)
{
    // The call may stop this action and free what holds it: keep both until it returns.
    // The call may also let go of the target (stopping its own sequence): the local keeps it.
    retain();
    Ref* target = m_callTarget;
    if (target) target->retain();
    if (target || m_function) execute();
    if (target) target->release();
    release();
}

bool CallFunc::initWithTarget(Ref* target)
{
    if (!target) return false;
    target->retain();
    m_callTarget = target;
    return true;
}

void CallFunc::execute()
{
    if (m_function) {
        m_function();
    } else if (m_callTarget && m_selector) {
        (m_callTarget->*m_selector)();
    }
}

} // namespace engine
