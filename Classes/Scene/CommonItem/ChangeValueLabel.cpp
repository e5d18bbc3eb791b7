/*
 * Counts a number up on a label by adding a fixed step on each scheduled tick. The action sequence
 * hides the label, waits, shows it and then starts the ticks; the last tick unschedules itself.
 */
#include "Scene/CommonItem/ChangeValueLabel.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"

#include <string>

namespace {

constexpr double kCountSteps = 20.0;
// Below a frame: the tick runs once every frame.
constexpr float kTickInterval = 0.001f;

} // namespace

ChangeValueLabel* ChangeValueLabel::create(const char* fontName, float fontSize)
{
    return engine::createAutoreleased<ChangeValueLabel>(fontName, fontSize);
}

bool ChangeValueLabel::init(const char* fontName, float fontSize)
{
    return engine::Label::init("", fontName ? fontName : "", fontSize, engine::Size(), engine::TextAlignment::Left,
                               engine::VerticalTextAlignment::Top);
}

void ChangeValueLabel::showValueChageAction(engine::Node* parent, const engine::Point& point, int from, int to)
{
    if (parent) parent->addChild(this);
    setAnchorPoint(engine::Point(0.0f, 0.5f));
    setPosition(point);
    m_Current = from;
    m_Target = to;
    // From 0 to 50 the step is 2.5, so the ticks show +2, +5, +7 and so on, reaching +50 on the
    // twentieth.
    m_Step = (static_cast<double>(to) - from) / kCountSteps;
    setString((std::string(from < to ? "+" : "") + std::to_string(from)).c_str());
    runAction(engine::Sequence::create({
        engine::Hide::create(),
        engine::DelayTime::create(kHiddenSeconds),
        engine::Show::create(),
        engine::CallFunc::create(this, engine::callFuncSelector(&ChangeValueLabel::valueChangeEnd)),
    }));
}

// Despite its name this runs at the end of the hidden pause and starts the count.
void ChangeValueLabel::valueChangeEnd()
{
    schedule(engine::scheduleSelector(&ChangeValueLabel::valueChange), kTickInterval);
}

void ChangeValueLabel::valueChange(float)
{
    m_Current += m_Step;
    if (m_Current >= m_Target) {
        // Setting the exact target removes any overshoot or rounding left by the repeated
        // additions.
        m_Current = m_Target;
        unschedule(engine::scheduleSelector(&ChangeValueLabel::valueChange));
    }
    // The cast drops the fraction for display only; m_Current keeps it, so small steps still add
    // up.
    setString(("+" + std::to_string(static_cast<long long>(m_Current))).c_str());
}
