#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Point.h"

// Shakes its target around where it stood when the shake began: every frame the target goes to
// that place plus random offsets up to the strengths, scaled by the elapsed fraction, and it goes
// back there when the shake ends or is stopped. Draws come from the engine's random source. The
// battle screen shakes itself with it on a hit. Main thread only.
class CUIShake : public engine::ActionInterval {
public:
    // The same strength on both axes.
    static CUIShake* create(float duration, float strength);
    static CUIShake* createWithStrength(float duration, float strengthX, float strengthY);
    bool init(float duration, float strengthX, float strengthY);

    engine::Action* clone() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;
    void stop() override;

protected:
    CUIShake() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    engine::Point m_initialPosition;
    float m_strengthX = 0.0f;
    float m_strengthY = 0.0f;
};
