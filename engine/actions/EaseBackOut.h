#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Overshoots the end a little and settles back on it.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    bool init(ActionInterval* action);

    Action* clone() const override;

protected:
    EaseBackOut() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    float ease(float progress) const override;
};

} // namespace engine
