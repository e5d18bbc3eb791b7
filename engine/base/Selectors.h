#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Member call-backs as the scheduler, actions and notifications store them: a target object
// and one of its member functions. Build them from a derived class with the helpers below,
// e.g. scheduleSelector(&HeroLayer::tick).
using ScheduleSelector = void (Ref::*)(float);
using CallFuncSelector = void (Ref::*)();
using CallFuncNSelector = void (Ref::*)(Node*);
using ObjectSelector = void (Ref::*)(Ref*);
using CallFuncNOSelector = void (Ref::*)(Node*, Ref*);

template <class T>
ScheduleSelector scheduleSelector(void (T::*selector)(float))
{
    return static_cast<ScheduleSelector>(selector);
}

template <class T>
CallFuncSelector callFuncSelector(void (T::*selector)())
{
    return static_cast<CallFuncSelector>(selector);
}

template <class T>
CallFuncNSelector callFuncNSelector(void (T::*selector)(Node*))
{
    return static_cast<CallFuncNSelector>(selector);
}

template <class T>
ObjectSelector objectSelector(void (T::*selector)(Ref*))
{
    return static_cast<ObjectSelector>(selector);
}

template <class T>
CallFuncNOSelector callFuncNOSelector(void (T::*selector)(Node*, Ref*))
{
    return static_cast<CallFuncNOSelector>(selector);
}

} // namespace engine
