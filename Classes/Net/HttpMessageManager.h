#pragma once

#include "requestheader.pb.h"

#include "ArenaService.pb.h"

#include <string>

class HttpMessage;

namespace google::protobuf {
class MessageLite;
}

// Fills one service request message per send operation of the request facade and wraps it into
// the request envelope with the player's user id and session token. Holds no state: every call
// builds fresh messages. The facade owns one. Main thread only.
class HttpMessageManager {
public:
    // content is the serialised service request (it may hold zero bytes). The message is
    // autoreleased.
    HttpMessage* encodeHttpRequestBySContent(RequestEnum_Command command, const std::string& content,
                                             bool needUserInfo, bool asynchronous);

    // Dungeons, formation, arena, boss, tower, duel and ranks
    HttpMessage* encodeArenaFightRequest(const std::string& rivalId, bool needUserInfo);

private:
    // Serialises a filled request and wraps it; every encode operation ends here.
    HttpMessage* wrap(RequestEnum_Command command, const google::protobuf::MessageLite& request,
                      bool needUserInfo, bool asynchronous = false);
};
