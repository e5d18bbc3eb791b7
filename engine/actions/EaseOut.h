#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// Ends slowly: progress to the power of one over the rate.
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    bool init(ActionInterval* action, float rate);

    Action* clone() const override;

protected:
    EaseOut() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);
    float ease(float progress) const override;

private:
    float m_rate = 1.0f;
};

} // namespace engine
