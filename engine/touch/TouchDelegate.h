#pragma once

namespace engine {

class Touch;

// What a targeted touch handler implements: layers, menus, controls and scroll views.
// touchBegan claims the touch by returning true; only a claimer hears the rest of the gesture.
// The dispatcher calls these on the main thread; a handler may remove itself (or its layer) from
// inside any of them.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    virtual bool touchBegan(Touch* touch) = 0;
    virtual void touchMoved(Touch* touch) { (void)touch; }
    virtual void touchEnded(Touch* touch) { (void)touch; }
    virtual void touchCancelled(Touch* touch) { (void)touch; }
};

} // namespace engine
