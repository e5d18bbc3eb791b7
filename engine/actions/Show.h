#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Makes the target visible at once.
class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }

    Action* clone() const override;
    void update(float progress) override;

protected:
    Show() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

} // namespace engine
