#pragma once

// What every guided screen implements beside its other bases. A tip bubble holds the screen
// through this part of it and calls back after a tap inside the bubble advanced the guide step.
class PlayerGuideDelegate {
public:
    // A guided screen switches its touch handling off here and schedules its guide check once
    // for the next frame. A screen that does not override it hosts no tap-advanced step.
    virtual void checkPlayerGuideInTheFuture() {}

protected:
    // Screens are owned and destroyed as screens, never through this interface.
    ~PlayerGuideDelegate() = default;
};
