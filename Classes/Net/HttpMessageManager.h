#pragma once

#include "requestheader.pb.h"

#include <string>

class HttpMessage;

// Wraps a serialised service request into the request envelope with the player's user id and
// session token. Holds no state; the request facade owns one and every send operation ends in
// encodeHttpRequestBySContent. Main thread only.
class HttpMessageManager {
public:
    // content is the serialised service request (it may hold zero bytes). The message is
    // autoreleased.
    HttpMessage* encodeHttpRequestBySContent(RequestEnum_Command command, const std::string& content,
                                             bool needUserInfo, bool asynchronous);
};
