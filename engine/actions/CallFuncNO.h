#pragma once

#include "engine/actions/CallFuncO.h"

namespace engine {

// Calls a member of a target object with the node the action runs on and an object given at
// creation; target and object are held as CallFuncO holds them.
class CallFuncNO : public CallFuncO {
public:
    static CallFuncNO* create(Ref* target, CallFuncNOSelector selector, Ref* object);
    bool init(Ref* target, CallFuncNOSelector selector, Ref* object);

    Action* clone() const override;

protected:
    CallFuncNO() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    void execute() override;

private:
    CallFuncNOSelector m_nodeObjectSelector = nullptr;
};

} // namespace engine
