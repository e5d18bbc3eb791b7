#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Touch;
}

// The base of every modal pop-up: while shown it claims each touch that begins inside its
// bounds, so nothing beneath reacts. Its touch priority is fixed at construction ten steps ahead
// of the pop-ups already listed by the navigator, so the newest one is served first; on the
// frame after it is shown the subclass lifts its own buttons, menus and lists above it
// (onSubItemsPriorityUpdate). Main thread only.
class SubLayer : public engine::Layer {
public:
    bool init() override;
    void onEnter() override;

    // Registers at the fixed priority, swallowing.
    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch) override;
    void touchMoved(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // Runs once on the frame after the pop-up is shown, when its children's touch handlers are
    // registered: each subclass sets its interactive children below its own priority (a
    // subclass with nothing to lift blocks every touch inside its bounds).
    virtual void onSubItemsPriorityUpdate(float dt) = 0;
    // A touch began inside (before it is claimed); a claimed touch ended or moved.
    virtual void onTouchDown(engine::Touch* touch);
    virtual void onTouchUp(engine::Touch* touch);
    virtual void onTouchMove(engine::Touch* touch);

    // Whether the touch lies inside the layer's bounding box (the running scene's space).
    bool isTouchInside(engine::Touch* touch) const;

    // -10 x (pop-ups listed when this one was built) - 129.
    static int priorityForListedCount(int count) { return -10 * count - 129; }

protected:
    SubLayer();
};
