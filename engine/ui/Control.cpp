#include "engine/ui/Control.h"

#include <algorithm>

#include "engine/scene/Renderer.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/NodeVisibility.h"

namespace engine {

bool Control::init()
{
    if (!Layer::init()) return false;
    setAnchorCountsForPosition(true);
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(Size());
    setTouchPriority(kDefaultTouchPriority);
    setTouchEnabled(true);
    return true;
}

void Control::setEnabled(bool enabled)
{
    m_enabled = enabled;
    needsLayout();
}

void Control::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    needsLayout();
}

void Control::setSelected(bool selected)
{
    m_selected = selected;
    needsLayout();
}

ControlState Control::getState() const
{
    if (!m_enabled) return kControlStateDisabled;
    if (m_highlighted) return kControlStateHighlighted;
    if (m_selected) return kControlStateSelected;
    return kControlStateNormal;
}

void Control::addTargetWithActionForControlEvents(Ref* target, ControlSelector action, unsigned int controlEvents)
{
    if (!action || controlEvents == 0) return;
    m_invocations.push_back(Invocation{target, action, controlEvents, m_nextSerial++});
}

void Control::removeTargetWithActionForControlEvents(Ref* target, ControlSelector action, unsigned int controlEvents)
{
    for (Invocation& invocation : m_invocations) {
        if (invocation.target == target && (!action || invocation.action == action)) {
            invocation.events &= ~controlEvents;
        }
    }
    m_invocations.erase(std::remove_if(m_invocations.begin(), m_invocations.end(),
                                       [](const Invocation& invocation) { return invocation.events == 0; }),
                        m_invocations.end());
}

void Control::sendActionsForControlEvents(unsigned int controlEvents)
{
    retain();
    for (unsigned int bit = 1; bit != 0 && bit <= controlEvents; bit <<= 1) {
        if ((controlEvents & bit) == 0) continue;
        // The serials of this event's invocations: an action may add or remove targets, so each
        // is looked up again before its call.
        std::vector<unsigned int> serials;
        for (const Invocation& invocation : m_invocations) {
            if ((invocation.events & bit) && invocation.target) serials.push_back(invocation.serial);
        }
        for (unsigned int serial : serials) {
            const Invocation* found = findInvocation(serial);
            if (!found || (found->events & bit) == 0) continue;
            // A copy: the call may add targets and move the list.
            const Invocation invocation = *found;
            (invocation.target->*invocation.action)(this, bit);
        }
    }
    release();
}

bool Control::isTouchInside(Touch* touch) const
{
    const Node* parent = getParent();
    Point location = parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return getBoundingBox().containsPoint(location);
}

bool Control::canTakeTouches() const
{
    return m_enabled && isRunning() && isVisibleWithAncestors(this);
}

void Control::visit(Renderer& renderer)
{
    Renderer::TintScope tint(renderer, Color4B(m_color.r, m_color.g, m_color.b, m_opacity));
    Layer::visit(renderer);
}

void Control::registerWithTouchDispatcher()
{
    TouchDispatcher::instance().addTargetedDelegate(this, getTouchPriority(), true);
}

const Control::Invocation* Control::findInvocation(unsigned int serial) const
{
    const auto found = std::find_if(m_invocations.begin(), m_invocations.end(),
                                    [serial](const Invocation& invocation) { return invocation.serial == serial; });
    return found == m_invocations.end() ? nullptr : &*found;
}

void Control::needsLayout()
{
}

} // namespace engine
