#pragma once

// The row that asks the confirm box whether a member takes a post: both buttons call back here.
// Main thread only.
class AppointConfirmTarget {
public:
    // True for confirm, false for cancel.
    virtual void sendAppointRequest(bool confirmed) = 0;

protected:
    ~AppointConfirmTarget() = default;
};
