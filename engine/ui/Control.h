#pragma once

#include <vector>

#include "engine/scene/Colorable.h"
#include "engine/scene/Layer.h"

namespace engine {

class Touch;

// Control events, combinable as a mask.
enum ControlEvent : unsigned int {
    kControlEventTouchDown = 1 << 0,
    kControlEventTouchDragInside = 1 << 1,
    kControlEventTouchDragOutside = 1 << 2,
    kControlEventTouchDragEnter = 1 << 3,
    kControlEventTouchDragExit = 1 << 4,
    kControlEventTouchUpInside = 1 << 5,
    kControlEventTouchUpOutside = 1 << 6,
    kControlEventTouchCancel = 1 << 7,
    kControlEventValueChanged = 1 << 8,
};

// Control states: each look (background, title, colour) is kept per state.
enum ControlState : unsigned int {
    kControlStateNormal = 1,
    kControlStateHighlighted = 2,
    kControlStateDisabled = 4,
    kControlStateSelected = 8,
};

// A handler of control events: (sender, the event that fired).
using ControlSelector = void (Ref::*)(Ref* sender, unsigned int controlEvent);

template <class T>
ControlSelector controlSelector(void (T::*selector)(Ref*, unsigned int))
{
    return static_cast<ControlSelector>(selector);
}

// Base of buttons and sliders: enabled, highlighted and selected switches, targets and actions
// per control event, and touch registration at a stored priority (default -128), swallowing.
// A hidden (self or ancestor) or disabled control takes no touch. Its opacity and colour scale
// those of everything it holds (title, background, track) as drawn; the parts keep their own
// values. Main thread only.
class Control : public Layer, public Colorable {
public:
    static constexpr int kDefaultTouchPriority = -128;

    bool init() override;

    // State
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // The state the look follows: disabled, else highlighted, else selected, else normal.
    ControlState getState() const;

    // Targets. The target is borrowed; a pair added twice fires twice.
    void addTargetWithActionForControlEvents(Ref* target, ControlSelector action, unsigned int controlEvents);
    // A null action removes every action of the target for those events.
    void removeTargetWithActionForControlEvents(Ref* target, ControlSelector action, unsigned int controlEvents);
    // Fires, in the order they were added, every action registered for each of the events.
    // An action may remove this control: it stays alive until the call returns. A target removed
    // by an earlier action of the same dispatch (and perhaps freed) is not called.
    void sendActionsForControlEvents(unsigned int controlEvents);

    // Whether the touch lies inside the control's bounding box (in the parent's space).
    bool isTouchInside(Touch* touch) const;
    // Enabled, visible with every ancestor, and running.
    bool canTakeTouches() const;

    void registerWithTouchDispatcher() override;
    void visit(Renderer& renderer) override;

    std::uint8_t getOpacity() const override { return m_opacity; }
    void setOpacity(std::uint8_t opacity) override { m_opacity = opacity; }
    const Color3B& getColor() const override { return m_color; }
    void setColor(const Color3B& color) override { m_color = color; }

protected:
    Control() = default;
    // Called when a switch changed, so subclasses refresh their look.
    virtual void needsLayout();

private:
    struct Invocation {
        Ref* target;
        ControlSelector action;
        unsigned int events;
        // Tells apart a pair added twice, so a dispatch can find each still registered.
        unsigned int serial;
    };

    const Invocation* findInvocation(unsigned int serial) const;

    std::vector<Invocation> m_invocations;
    unsigned int m_nextSerial = 0;
    bool m_enabled = true;
    bool m_highlighted = false;
    bool m_selected = false;
    std::uint8_t m_opacity = 255;
    Color3B m_color;
};

} // namespace engine
