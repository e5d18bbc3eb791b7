#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Does nothing for its duration; a pause inside a sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration);

    Action* clone() const override;

protected:
    DelayTime() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

} // namespace engine
