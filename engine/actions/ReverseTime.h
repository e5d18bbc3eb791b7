#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Runs an interval action backwards: from its end state to its start over the same time.
class ReverseTime : public ActionEase {
public:
    static ReverseTime* create(ActionInterval* action);
    bool init(ActionInterval* action);

    Action* clone() const override;

protected:
    ReverseTime() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    float ease(float progress) const override;
};

} // namespace engine
