#pragma once

#include "engine/actions/CallFunc.h"

namespace engine {

// Calls a member of a target object with an object given at creation; both are retained until the
// action has run to its end or was stopped, as CallFunc says. CallFuncNO derives from it.
class CallFuncO : public CallFunc {
public:
    static CallFuncO* create(Ref* target, ObjectSelector selector, Ref* object);
    bool init(Ref* target, ObjectSelector selector, Ref* object);
    ~CallFuncO() override;

    Action* clone() const override;
    void releaseHeldObjects() override;
    Ref* getObject() const { return m_object; }

protected:
    CallFuncO() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    void execute() override;
    // Keeps the object (null allowed) and the target.
    bool initWithObject(Ref* target, Ref* object);

private:
    ObjectSelector m_objectSelector = nullptr;
    Ref* m_object = nullptr;
};

} // namespace engine
