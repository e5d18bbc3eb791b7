#pragma once

#include "engine/scene/Node.h"
#include "engine/touch/KeypadDelegate.h"
#include "engine/touch/TouchDelegate.h"

namespace engine {

// A full-window container that screens derive from: content size the window size, anchored at
// the centre, positioned by its bottom-left corner. It is a targeted touch handler and a keypad
// handler: the switches register it while it is on stage (entering registers, leaving
// unregisters). Main thread only.
class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    static Layer* create();
    bool init() override;
    ~Layer() override;

    // Touch. On a running layer, enabling registers at once (through the hook below) and
    // disabling unregisters at once; off stage the switch waits for the enter.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    // The stored priority the default registration uses; set before registration it is used
    // then, on a registered layer it changes the priority from the next touch.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return m_touchPriority; }
    // The registration hook: picks priority and swallowing. The default registers at the
    // stored priority without swallowing.
    virtual void registerWithTouchDispatcher();
    // A plain layer claims nothing.
    bool touchBegan(Touch* touch) override;

    // Keypad: the back key reaches the running layers that enabled it.
    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return m_keypadEnabled; }

    // Stage lifecycle: registration happens before the children enter, so among equal
    // priorities a child (registered later) is served before its layer.
    void onEnter() override;
    void onExit() override;

protected:
    Layer() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    void unregisterTouch();

    bool m_touchEnabled = false;
    bool m_keypadEnabled = false;
    int m_touchPriority = 0;
};

} // namespace engine
