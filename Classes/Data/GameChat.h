#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

class ChatBuf;

// One chat message as the client shows it: the chat data and the guild data build it from the
// chat items of their replies and the screens read its fields. Main thread only.
class GameChat : public engine::Ref {
public:
    GameChat() = default;

    // Every field the item carries; the others keep their values.
    void copyFrom(const ChatBuf& source);

    bool isFriend = false;
    std::string id;
    // The sender's user id.
    std::string uid;
    std::string nickName;
    std::string content;
    // Milliseconds since the epoch, as the server sends it.
    std::int64_t time = 0;
    // ChatEnum_ChatType: the channel of the message.
    std::int32_t chatType = 0;
};
