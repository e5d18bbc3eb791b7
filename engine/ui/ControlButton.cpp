#include "engine/ui/ControlButton.h"

#include <algorithm>

#include "engine/touch/Touch.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

namespace engine {

ControlButton* ControlButton::create()
{
    return createAutoreleased<ControlButton>();
}

ControlButton* ControlButton::create(Node* titleLabel, NineSliceSprite* background)
{
    ControlButton* button = create();
    if (button) button->initWithLabelAndBackgroundSprite(titleLabel, background);
    return button;
}

ControlButton* ControlButton::create(const char* title, const std::string& fontName, float fontSize)
{
    return create(Label::create(title, fontName, fontSize), nullptr);
}

bool ControlButton::init()
{
    return Control::init();
}

bool ControlButton::initWithLabelAndBackgroundSprite(Node* titleLabel, NineSliceSprite* background)
{
    for (auto* slots : {&m_titleLabels, &m_backgrounds}) {
        for (auto& entry : *slots) {
            if (entry.second->getParent() == this) removeChild(entry.second, Cleanup::Yes);
            entry.second->release();
        }
        slots->clear();
    }
    m_titles.clear();
    m_titleColors.clear();
    adoptTitleOf(titleLabel, kControlStateNormal);
    replaceChildForState(m_titleLabels, titleLabel, kControlStateNormal, 1);
    replaceChildForState(m_backgrounds, background, kControlStateNormal, 0);
    needsLayout();
    return true;
}

ControlButton::~ControlButton()
{
    for (auto* slots : {&m_titleLabels, &m_backgrounds}) {
        for (auto& entry : *slots) entry.second->release();
    }
}

void ControlButton::setTitleForState(const char* title, unsigned int state)
{
    m_titles[state] = title ? title : "";
    needsLayout();
}

std::string ControlButton::getTitleForState(unsigned int state) const
{
    return lookUp(m_titles, state, std::string());
}

void ControlButton::setTitleColorForState(const Color3B& color, unsigned int state)
{
    m_titleColors[state] = color;
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(unsigned int state) const
{
    return lookUp(m_titleColors, state, Color3B());
}

void ControlButton::setTitleLabelForState(Node* label, unsigned int state)
{
    adoptTitleOf(label, state);
    replaceChildForState(m_titleLabels, label, state, 1);
    needsLayout();
}

Node* ControlButton::getTitleLabelForState(unsigned int state) const
{
    return lookUp(m_titleLabels, state, nullptr);
}

void ControlButton::setBackgroundSpriteForState(NineSliceSprite* sprite, unsigned int state)
{
    replaceChildForState(m_backgrounds, sprite, state, 0);
    needsLayout();
}

NineSliceSprite* ControlButton::getBackgroundSpriteForState(unsigned int state) const
{
    return static_cast<NineSliceSprite*>(lookUp(m_backgrounds, state, nullptr));
}

void ControlButton::setPreferredSize(const Size& size)
{
    m_preferredSize = size;
    needsLayout();
}

void ControlButton::setAdjustBackgroundImage(bool adjust)
{
    m_adjustBackgroundImage = adjust;
    needsLayout();
}

bool ControlButton::touchBegan(Touch* touch)
{
    if (m_pushed || !canTakeTouches() || !isTouchInside(touch)) return false;
    m_pushed = true;
    setHighlighted(true);
    m_zoomedByPress = m_zoomOnTouchDown;
    if (m_zoomedByPress) {
        m_scaleXBeforeZoom = getScaleX();
        m_scaleYBeforeZoom = getScaleY();
        setScaleX(m_scaleXBeforeZoom * kZoomFactor);
        setScaleY(m_scaleYBeforeZoom * kZoomFactor);
    }
    sendActionsForControlEvents(kControlEventTouchDown);
    return true;
}

void ControlButton::touchMoved(Touch* touch)
{
    if (!m_pushed || !isEnabled()) return;
    bool inside = isTouchInside(touch);
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(kControlEventTouchDragEnter);
    } else if (inside) {
        sendActionsForControlEvents(kControlEventTouchDragInside);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(kControlEventTouchDragExit);
    } else {
        sendActionsForControlEvents(kControlEventTouchDragOutside);
    }
}

void ControlButton::touchEnded(Touch* touch)
{
    if (!m_pushed) return;
    endPress();
    bool inside = canTakeTouches() && isTouchInside(touch);
    // The action may remove this button (it lives until the end of the frame).
    sendActionsForControlEvents(inside ? kControlEventTouchUpInside : kControlEventTouchUpOutside);
}

void ControlButton::touchCancelled(Touch*)
{
    if (!m_pushed) return;
    endPress();
    sendActionsForControlEvents(kControlEventTouchCancel);
}

void ControlButton::onExit()
{
    if (m_pushed) endPress();
    Control::onExit();
}

void ControlButton::endPress()
{
    m_pushed = false;
    setHighlighted(false);
    if (m_zoomedByPress) {
        m_zoomedByPress = false;
        setScaleX(m_scaleXBeforeZoom);
        setScaleY(m_scaleYBeforeZoom);
    }
}

void ControlButton::needsLayout()
{
    if (m_layingOut) return;
    m_layingOut = true;
    const unsigned int state = getState();
    Node* shownLabel = getTitleLabelForState(state);
    Node* shownBackground = getBackgroundSpriteForState(state);
    for (auto& entry : m_titleLabels) entry.second->setVisible(entry.second == shownLabel);
    for (auto& entry : m_backgrounds) entry.second->setVisible(entry.second == shownBackground);

    Size titleSize;
    if (shownLabel) {
        if (auto* label = dynamic_cast<Label*>(shownLabel)) {
            label->setString(getTitleForState(state).c_str());
            label->setColor(getTitleColorForState(state));
        }
        titleSize = Size(shownLabel->getContentSize().width * shownLabel->getScaleX(),
                         shownLabel->getContentSize().height * shownLabel->getScaleY());
    }
    Size backgroundSize = m_preferredSize;
    if (m_adjustBackgroundImage) {
        backgroundSize = Size(std::max(m_preferredSize.width, titleSize.width + 2 * kHorizontalMargin),
                              std::max(m_preferredSize.height, titleSize.height + 2 * kVerticalMargin));
    } else if (backgroundSize.width <= 0.0f && shownBackground) {
        backgroundSize = static_cast<NineSliceSprite*>(shownBackground)->getOriginalSize();
    }
    for (auto& entry : m_backgrounds) static_cast<NineSliceSprite*>(entry.second)->setPreferredSize(backgroundSize);
    Size size(std::max(backgroundSize.width, titleSize.width), std::max(backgroundSize.height, titleSize.height));
    setContentSize(size);
    const Point centre(size.width / 2.0f, size.height / 2.0f);
    for (auto* slots : {&m_titleLabels, &m_backgrounds}) {
        for (auto& entry : *slots) {
            entry.second->setAnchorPoint(Point(0.5f, 0.5f));
            entry.second->setPosition(centre);
        }
    }
    m_layingOut = false;
}

template <class Map>
typename Map::mapped_type ControlButton::lookUp(const Map& map, unsigned int state, typename Map::mapped_type fallback)
{
    auto found = map.find(state);
    if (found != map.end()) return found->second;
    found = map.find(kControlStateNormal);
    return found != map.end() ? found->second : fallback;
}

void ControlButton::replaceChildForState(std::map<unsigned int, Node*>& slots, Node* node, unsigned int state,
                                         int zOrder)
{
    auto found = slots.find(state);
    if (found != slots.end()) {
        if (found->second == node) return;
        if (found->second->getParent() == this) removeChild(found->second, Cleanup::Yes);
        found->second->release();
        slots.erase(found);
    }
    if (!node) return;
    node->retain();
    slots[state] = node;
    if (node->getParent() != this) addChild(node, zOrder);
}

void ControlButton::adoptTitleOf(Node* label, unsigned int state)
{
    auto* text = dynamic_cast<Label*>(label);
    if (!text) return;
    m_titles.emplace(state, text->getString());
    m_titleColors.emplace(state, text->getColor());
}

} // namespace engine
