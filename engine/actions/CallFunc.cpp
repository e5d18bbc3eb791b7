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

Action* CallFunc::clone() const
{
    if (m_function) return create(m_function);
    return create(m_callTarget, m_selector);
}

void CallFunc::update(float)
{
    // The call may stop this action and free what holds it: keep both until it returns.
    retain();
    if (m_callTarget) m_callTarget->retain();
    execute();
    if (m_callTarget) m_callTarget->release();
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
