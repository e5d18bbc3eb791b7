/*
 * Builds chat replies in steps: chatReply makes the echoed request, then the other functions add
 * items, top items and horn counts to that reply. Both kinds of item get their common fields from
 * fill.
 */
#include "support/ChatReplies.h"

namespace chattest {

namespace {

void fill(ChatBuf& item, const std::string& nick, const std::string& content, std::int64_t time)
{
    // The id comes from nick and time alone, so two items of one sender need different times to
    // have different ids.
    item.set_id("chat-" + nick + "-" + std::to_string(time));
    item.set_uid("u-" + nick);
    item.set_nickname(nick);
    item.set_content(content);
    item.set_time(time);
}

} // namespace

ChatResponse chatReply(ChatEnum_ChatRequestType type, ChatEnum_ChatType channel, std::int64_t fromTime)
{
    ChatResponse reply;
    reply.mutable_request()->set_requesttype(type);
    reply.mutable_request()->set_chattype(channel);
    // Zero is a real start time and is written; a negative one leaves the field unset.
    if (fromTime >= 0) reply.mutable_request()->set_fromtime(fromTime);
    return reply;
}

// The returned pointer belongs to the reply and lets a test adjust the item further; it must not
// be used after the reply is gone.
ChatBuf* addItem(ChatResponse& reply, const std::string& nick, const std::string& content, std::int64_t time,
                 int channel)
{
    ChatBuf* item = reply.add_item();
    fill(*item, nick, content, time);
    if (channel != 0) item->set_chattype(static_cast<ChatEnum_ChatType>(channel));
    return item;
}

ChatBuf* addTopItem(ChatResponse& reply, const std::string& nick, const std::string& content, std::int64_t time)
{
    ChatBuf* item = reply.add_topitem();
    fill(*item, nick, content, time);
    item->set_chattype(ChatEnum_ChatType_Top);
    return item;
}

void setHorns(ChatResponse& reply, int small, int golden)
{
    reply.mutable_chattools()->set_xiaolaba(small);
    reply.mutable_chattools()->set_jinlaba(golden);
}

} // namespace chattest
