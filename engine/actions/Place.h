#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/base/Point.h"

namespace engine {

// Puts the target at a position at once.
class Place : public ActionInstant {
public:
    static Place* create(const Point& position);
    bool init(const Point& position);

    Action* clone() const override;
    void update(float progress) override;

protected:
    Place() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    Point m_position;
};

} // namespace engine
