/*
 * Declares an instant action that takes no parameters, so its init() cannot fail and a clone is
 * simply a new one.
 */
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Hides the target at once.
class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }

    Action* clone() const override;
    void update(float progress) override;

protected:
    Hide() = default;
    // Lets the factory template reach the protected constructor.
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
};

} // namespace engine
