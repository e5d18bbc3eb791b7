/*
 * Lays coloured labels side by side by advancing a cursor by each label's width, and keeps the
 * node's content size in step with it.
 */
#include "Scene/UI/CUIMultiLabel.h"

#include "engine/ui/Label.h"

namespace {

constexpr const char* kSegmentFont = "helvetica";
constexpr float kSegmentFontSize = 18.0f;

} // namespace

CUIMultiLabel* CUIMultiLabel::create()
{
    return engine::createAutoreleased<CUIMultiLabel>();
}

void CUIMultiLabel::addLabel(const char* text, const engine::Color3B& colour)
{
    engine::Label* label = engine::Label::create(text, kSegmentFont, kSegmentFontSize);
    if (!label) return;
    label->setColor(colour);
    label->setAnchorPoint(m_labelsAnchor);
    label->setPosition(engine::Point(m_cursor.x, 0.0f));
    addChild(label);
    m_cursor.x += label->getContentSize().width;
    setContentSize(engine::Size(m_cursor.x, label->getContentSize().height));
}

void CUIMultiLabel::setLabelsAnchor(float x, float y)
{
    m_labelsAnchor = engine::Point(x, y);
    for (engine::Node* segment : getChildren()) segment->setAnchorPoint(m_labelsAnchor);
}

void CUIMultiLabel::cleanAllLabels()
{
    // The anchor survives the cleaning and applies to segments added later.
    removeAllChildren(engine::Cleanup::Yes);
    m_cursor = engine::Point();
    setContentSize(engine::Size());
}
