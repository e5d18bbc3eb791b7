#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Scales the target to a scale (uniform, or x and y) over the duration.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);

    Action* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    ScaleTo() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_startX = 1.0f;
    float m_startY = 1.0f;
};

} // namespace engine
