#pragma once

#include "engine/actions/CallFunc.h"

namespace engine {

// Calls a member of a target object with the node the action runs on.
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(Ref* target, CallFuncNSelector selector);
    bool init(Ref* target, CallFuncNSelector selector);

    Action* clone() const override;

protected:
    CallFuncN() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    void execute() override;

private:
    CallFuncNSelector m_nodeSelector = nullptr;
};

} // namespace engine
