#pragma once

#include "engine/actions/CallFunc.h"

namespace engine {

// Calls a member of a target object with an object given at creation; both are held as CallFunc
// holds its target, and a given object gone between runs is not called with. CallFuncNO derives
// from it.
class CallFuncO : public CallFunc {
public:
    static CallFuncO* create(Ref* target, ObjectSelector selector, Ref* object);
    bool init(Ref* target, ObjectSelector selector, Ref* object);
    Action* clone() const override;
    void holdObjects(bool hold) override;
    Ref* getObject() const { return m_object.get(); }

protected:
    CallFuncO() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    bool canCall() const override;
    void execute() override;
    // Keeps the object (null allowed) and the target.
    bool initWithObject(Ref* target, Ref* object);

private:
    ObjectSelector m_objectSelector = nullptr;
    HeldRef m_object;
};

} // namespace engine
