#pragma once

#include "Net/HttpReplyViews.h"

// The pop-ups the reply handling opens, made of the common boxes: the navigator's loading
// overlay, the message box that leads back to the channel login, the confirm box of the level
// resource pack and the toast. The navigator hands the one instance to the connector. Main thread only.
class PopupReplyViews : public HttpReplyViews {
public:
    static PopupReplyViews& instance();

    void dimissLoading() override;
    void showReloginBox(const char* text) override;
    void showResourcePackBox(const char* question) override;
    void showPopMessage(const char* text) override;

private:
    PopupReplyViews() = default;
};
