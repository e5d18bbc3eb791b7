#pragma once

#include "engine/ui/Label.h"

// A number label that counts from one value to another: hidden for a moment, then one step a
// frame, a twentieth of the way each, until it shows the target behind a plus sign. The result
// screens count their rewards up with it, in the font of the label it stands in for; it stays on
// its parent showing the final value. Main thread only.
class ChangeValueLabel : public engine::Label {
public:
    static constexpr float kHiddenSeconds = 0.2f;

    // An empty label in the font and size.
    static ChangeValueLabel* create(const char* fontName, float fontSize);
    bool init(const char* fontName, float fontSize);

    // Adds the label to the parent at the point (left edge, vertical middle) and counts.
    void showValueChageAction(engine::Node* parent, const engine::Point& point, int from, int to);

    // Call-backs: counting starts, then one tick a frame.
    void valueChangeEnd();
    void valueChange(float dt);

protected:
    ChangeValueLabel() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Counted in double: a float stops moving once its unit outgrows the step.
    double m_Step = 0.0;
    double m_Current = 0.0;
    double m_Target = 0.0;
};
