#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Starts and ends slowly: the rate's power curve on each half.
class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate);

    Action* clone() const override;

protected:
    EaseInOut() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    float ease(float progress) const override;

private:
    float m_rate = 1.0f;
};

} // namespace engine
