#pragma once

#include "Data/PlayerNotices.h"
#include "Net/HttpReplyViews.h"

// The pop-ups the reply handling opens, made of the common boxes: the navigator's loading
// overlay, the message box that leads back to the channel login, the confirm box of the level
// resource pack, the toast and the plain message box. The navigator hands the one instance to the
// connector and to the data holders. Main thread only.
class PopupReplyViews : public HttpReplyViews, public PlayerNotices {
public:
    static PopupReplyViews& instance();

    void dimissLoading() override;
    void showReloginBox(const char* text) override;
    void showResourcePackBox(const char* question) override;
    void showPopMessage(const char* text) override;
    void showMessageBox(const char* text) override;

private:
    PopupReplyViews() = default;
};
