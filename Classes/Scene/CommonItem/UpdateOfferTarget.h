#pragma once

// The screen that offers an application update through the message box (forced update) or the
// confirm box (optional update): the boxes' buttons call back here. Main thread only.
class UpdateOfferTarget {
public:
    // The player accepted: the host downloads the package.
    virtual void download() = 0;
    // The player declined the optional update: the login road goes on.
    virtual void getAnnouncement() = 0;

protected:
    ~UpdateOfferTarget() = default;
};
