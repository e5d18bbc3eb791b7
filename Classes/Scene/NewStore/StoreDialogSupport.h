#pragma once

#include <string>

class ResponseHeader;
class WindowsTips;

namespace engine {
class Node;
}

enum StoreEnum_StoreRequestType : int;

// What the bag's dialogs share: telling their own Store reply from another one that reaches the
// single reply slot, and closing themselves whoever added them. Main thread only.

// What the expansion dialogs show for a failed request that brings no text of its own.
inline constexpr const char* kStoreNetworkErrorText = "Unkown network error!";

// How a reply stands to the Store request of one type that a dialog sent.
enum class StoreReplyKind {
    // The Store reply to a request of that type.
    kOwn,
    // Another command's reply, or a Store reply whose echoed request is of another type (a late
    // answer to a request sent before): it is not the dialog's.
    kOther,
    // A Store reply whose content does not read: it may be the dialog's, but says nothing.
    kUnreadable,
};

// Every bag request goes to the same command, so the command alone cannot tell a late list page
// from the answer to a sale; the request the server echoes can.
StoreReplyKind storeReplyKind(const ResponseHeader& header, const std::string& content,
                              StoreEnum_StoreRequestType sentType);

// Closes a dialog: through the navigator when it is a listed pop-up of the running scene (so no
// stale entry stays listed), else by removing it from the screen that holds it. A dialog may call
// this on itself from its own handler: it lives on until the end of the frame.
void closeStoreDialog(engine::Node* dialog);

// The one-button message box as a pop-up, showing the text when there is one (else the layout's
// own); null when its file does not read.
WindowsTips* showStoreTips(const char* text);
