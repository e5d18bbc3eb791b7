#pragma once

// A pop-up that asks the screen beneath it for fresh data once the player confirmed a message
// box about it (the message box's type 0 follow-up calls it). Main thread only.
class MainRequestTarget {
public:
    virtual void requestMain() = 0;

protected:
    ~MainRequestTarget() = default;
};
