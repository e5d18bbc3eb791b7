#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Removes the target from its parent with cleanup, which stops this action too; the
// target lives on until the end of the frame.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    bool init() { return true; }

    Action* clone() const override;
    void update(float progress) override;

protected:
    RemoveSelf() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

} // namespace engine
