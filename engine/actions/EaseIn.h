#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Starts slowly: progress to the power of the rate.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate);

    Action* clone() const override;

protected:
    EaseIn() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    float ease(float progress) const override;

private:
    float m_rate = 1.0f;
};

} // namespace engine
