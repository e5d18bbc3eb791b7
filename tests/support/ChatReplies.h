#pragma once

#include "chatService.pb.h"

#include <cstdint>
#include <string>

namespace chattest {

// Builders of chat service replies as the server sends them.

// A reply echoing a request of the type for the channel, from `fromTime` when it is not negative.
ChatResponse chatReply(ChatEnum_ChatRequestType type, ChatEnum_ChatType channel, std::int64_t fromTime = -1);
// An item from the sender "u-<nick>" with the content, sent at `time`, on the channel (none when
// it is 0).
ChatBuf* addItem(ChatResponse& reply, const std::string& nick, const std::string& content, std::int64_t time,
                 int channel = ChatEnum_ChatType_Public);
ChatBuf* addTopItem(ChatResponse& reply, const std::string& nick, const std::string& content, std::int64_t time);
// The horn counts.
void setHorns(ChatResponse& reply, int small, int golden);

} // namespace chattest
