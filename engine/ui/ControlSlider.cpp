#include "engine/ui/ControlSlider.h"

#include <algorithm>

#include "engine/touch/Touch.h"
#include "engine/ui/Sprite.h"

namespace engine {

ControlSlider* ControlSlider::create(const std::string& trackFile, const std::string& progressFile,
                                     const std::string& thumbFile)
{
    return create(Sprite::create(trackFile), Sprite::create(progressFile), Sprite::create(thumbFile));
}

ControlSlider* ControlSlider::create(Sprite* track, Sprite* progress, Sprite* thumb)
{
    return createAutoreleased<ControlSlider>(track, progress, thumb);
}

bool ControlSlider::init(Sprite* track, Sprite* progress, Sprite* thumb)
{
    if (!track || !progress || !thumb || !Control::init()) return false;
    assignRetained(m_track, track);
    assignRetained(m_progress, progress);
    assignRetained(m_thumb, thumb);
    setContentSize(track->getContentSize());
    const float middle = track->getContentSize().height / 2.0f;
    track->setAnchorPoint(Point(0.5f, 0.5f));
    track->setPosition(Point(track->getContentSize().width / 2.0f, middle));
    progress->setAnchorPoint(Point(0.0f, 0.5f));
    progress->setPosition(Point(0.0f, middle));
    m_progressWidth = progress->getTextureRect().size.width;
    thumb->setAnchorPoint(Point(0.5f, 0.5f));
    addChild(track, 0);
    addChild(progress, 1);
    addChild(thumb, 2);
    layoutToValue();
    return true;
}

ControlSlider::~ControlSlider()
{
    for (Sprite* sprite : {m_track, m_progress, m_thumb}) {
        if (sprite) sprite->release();
    }
}

void ControlSlider::setValue(float value)
{
    m_value = clamped(value);
    layoutToValue();
    sendActionsForControlEvents(kControlEventValueChanged);
}

void ControlSlider::setMinimumValue(float minimum)
{
    m_minimum = minimum;
    m_value = clamped(m_value);
    layoutToValue();
}

void ControlSlider::setMaximumValue(float maximum)
{
    m_maximum = maximum;
    m_value = clamped(m_value);
    layoutToValue();
}

bool ControlSlider::touchBegan(Touch* touch)
{
    if (!canTakeTouches() || !isTouchInside(touch)) return false;
    if (hasRange()) setValue(valueForTouch(touch));
    return true;
}

void ControlSlider::touchMoved(Touch* touch)
{
    if (hasRange() && isEnabled()) setValue(valueForTouch(touch));
}

float ControlSlider::clamped(float value) const
{
    return hasRange() ? std::clamp(value, m_minimum, m_maximum) : m_minimum;
}

float ControlSlider::valueForTouch(Touch* touch) const
{
    const float width = getContentSize().width;
    if (width <= 0.0f) return m_minimum;
    const float fraction = std::clamp(convertToNodeSpace(touch->getLocation()).x / width, 0.0f, 1.0f);
    return m_minimum + fraction * (m_maximum - m_minimum);
}

void ControlSlider::layoutToValue()
{
    if (!m_thumb) return;
    const float fraction = hasRange() ? (m_value - m_minimum) / (m_maximum - m_minimum) : 0.0f;
    const Size& size = getContentSize();
    m_thumb->setPosition(Point(size.width * fraction, size.height / 2.0f));
    Rect cut = m_progress->getTextureRect();
    cut.size.width = m_progressWidth * fraction;
    m_progress->setTextureRect(cut);
}

} // namespace engine
