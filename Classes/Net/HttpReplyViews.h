#pragma once

// The pop-ups and overlay the reply handling opens or closes: the loading overlay, the
// one-button re-login box, the resource-pack confirm box and the toast. Navigation implements it
// and hands it to the connector at start-up. Main thread only.
class HttpReplyViews {
public:
    // Removes the loading overlay.
    virtual void dimissLoading() = 0;
    // The one-button message box with follow-up type 4 (back to the channel login), as a sub-layer.
    virtual void showReloginBox(const char* text) = 0;
    // The confirm box whose confirm downloads the level resource pack (action 20), as a sub-layer.
    virtual void showResourcePackBox(const char* question) = 0;
    // The text as a toast over the running scene.
    virtual void showPopMessage(const char* text) = 0;

protected:
    ~HttpReplyViews() = default;
};
