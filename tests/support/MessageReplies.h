#pragma once

#include "battleService.pb.h"
#include "messageService.pb.h"

#include <string>
#include <vector>

// Builders of the message service's replies (command 7) for tests, every required field filled.
namespace messagetest {

// A reply echoing a request of the request type, message type and page, with the result.
MessageResponse reply(MessageEnum_RequestType requestType, MessageEnum_MessageType type, int pageNo = 0,
                      MessageEnum_ResultType result = MessageEnum_ResultType_Success);
// Appends a message "<id>" of the type, from "sender <id>" (user "u<id>"), titled "title <id>",
// with the content "content <id>", sent at 1.7e12 ms, unread.
MessageBuf* addMessage(MessageResponse& response, MessageEnum_MessageType type, const std::string& id);
// A page of the type with one message per id; each message has the page's type unless the page is
// All, whose messages are system notices.
MessageResponse page(MessageEnum_MessageType type, int pageNo, const std::vector<std::string>& ids,
                     MessageEnum_ResultType result = MessageEnum_ResultType_Success);
// A conversation reply: the messages by id, each sent by `senderId`, and the partner when a nick
// is given (head 26001, VIP level 2, signature "sig of <nick>").
MessageResponse conversation(const std::vector<std::string>& ids, const std::string& senderId,
                             const std::string& partnerNick = "");
// A battle reply with a battle that plays of the outcome and the stars, the player "me" (level
// 40) and the rival "r1" named "rival" (level 38, head 26001, VIP level 4).
MessageResponse battle(MessageEnum_ResultType result = MessageEnum_ResultType_Success,
                       BattleEnum_BattleResultType outcome = BattleEnum_BattleResultType_WIN, int stars = 3);

} // namespace messagetest
