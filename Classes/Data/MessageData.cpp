/*
 * Decodes message-service replies into the lists and fields the mail screens read. The decoders
 * parse into a local reply first and return before touching a member when that fails. The centre's
 * list grows page by page under pageNo and messageRequestType, while the private list is replaced
 * whole by each readable reply. Both lists are raw pointers whose references are taken in init and
 * dropped in the destructor, so init must have succeeded before a decoder or clean method runs.
 */
#include "Data/MessageData.h"

#include "Data/RecordList.h"
#include "Data/ServiceReply.h"

#include "engine/base/Array.h"

#include "battleService.pb.h"
#include "messageService.pb.h"

#include <string>

std::string eMessageUserID;
std::string eMessageName;

namespace {

constexpr int kFirstPage = 1;

bool parseMessageReply(const std::string& content, MessageResponse& reply, const char* decoder)
{
    // Both texts are named locals so that their c_str pointers stay valid during the call. For the
    // page decoder this one reads "[MessageData] decodeMessageListProtoData = NULL".
    const std::string empty = std::string("[MessageData] ") + decoder + " = NULL";
    const std::string unreadable = std::string("[MessageData] ") + decoder + " Parse messageResponse fail";
    return parseServiceReply(content, reply, empty.c_str(), unreadable.c_str());
}

// The fields id to isRead that the entry carries.
GameMessage* messageFrom(const MessageBuf& source)
{
    GameMessage* message = GameMessage::create();
    if (source.has_id()) message->id = source.id();
    if (source.has_sender()) message->sender = source.sender();
    if (source.has_senderid()) message->senderId = source.senderid();
    if (source.has_receiver()) message->receiver = source.receiver();
    if (source.has_title()) message->title = source.title();
    if (source.has_content()) message->content = source.content();
    if (source.has_type()) message->type = source.type();
    if (source.has_status()) message->status = source.status();
    if (source.has_result()) message->result = source.result();
    if (source.has_time()) message->time = source.time();
    if (source.has_isread()) message->isRead = source.isread();
    return message;
}

// Id, nick and level are overwritten in any case, with the field's default when the source lacks
// them; the head sprite and VIP level change only when the source carries them.
void takeBattleUser(const MessageBattleUser& source, std::string& id, std::string& nick, std::int32_t& level,
                    std::int32_t& headSpriteId, std::int32_t& vipLevel)
{
    id = source.userid();
    nick = source.nick();
    level = source.level();
    if (source.has_headspriteid()) headSpriteId = source.headspriteid();
    if (source.has_viplevel()) vipLevel = source.viplevel();
}

} // namespace

GameMessage* GameMessage::create()
{
    return engine::createAutoreleased<GameMessage>();
}

MessageData* MessageData::create()
{
    return engine::createAutoreleased<MessageData>();
}

bool MessageData::init()
{
    // The created array is autoreleased, so the member needs a reference of its own to outlive the
    // frame.
    engine::assignRetained(messageList, engine::Array::create());
    engine::assignRetained(privateMessageList, engine::Array::create());
    return messageList && privateMessageList;
}

MessageData::~MessageData()
{
    // The type is spelled out because nullptr alone gives the template nothing to deduce it from.
    engine::assignRetained<engine::Array>(messageList, nullptr);
    engine::assignRetained<engine::Array>(privateMessageList, nullptr);
}

int MessageData::getMessageListSize() const
{
    return recordCount(messageList);
}

GameMessage* MessageData::getMessageAt(int index) const
{
    return recordAt<GameMessage>(messageList, index);
}

// Removes the rows but leaves pageNo, noMore and addedCount alone; whoever starts the list again
// must reset the paging as well, as the page decoder does.
void MessageData::cleanMessageList()
{
    messageList->removeAllObjects();
}

int MessageData::getPrivateMessageListSize() const
{
    return recordCount(privateMessageList);
}

GameMessage* MessageData::getPrivateMessageAt(int index) const
{
    return recordAt<GameMessage>(privateMessageList, index);
}

void MessageData::cleanPrivateMessageList()
{
    privateMessageList->removeAllObjects();
}

void MessageData::cleanMessageData()
{
    cleanMessageList();
    cleanPrivateMessageList();
}

bool MessageData::decodeMessageListProtoData(std::string content)
{
    MessageResponse reply;
    if (!parseMessageReply(content, reply, "decodeMessageListProtoData")) return false;
    if (reply.result() == MessageEnum_ResultType_Fail) return false;
    const MessageRequest& request = reply.request();
    // The page is read from the request echoed in the reply. With pageNo at 2, page 3 is appended
    // and page 1 starts the list again, while 2 or 4 is dropped.
    const int page = request.pageno();
    // A reply to a page that is not the next one (stale or repeated) is dropped.
    if (page != kFirstPage && page != pageNo + 1) return false;
    // noMore is cleared so that a list that had ended can be paged again. The check at the end of
    // this method must stay after this reset, or an empty first page would not end the paging.
    if (request.messagetype() != messageRequestType || page == kFirstPage) {
        cleanMessageList();
        messageRequestType = request.messagetype();
        noMore = false;
        pageNo = kFirstPage;
    }
    pageNo = page;
    if (reply.has_isfriend()) isFriend = reply.isfriend();
    for (const MessageBuf& source : reply.item()) {
        GameMessage* message = messageFrom(source);
        // The battle fields are read here and not in messageFrom, so private messages keep the
        // initial values.
        if (source.has_battlemessagetype()) message->battleMessageType = source.battlemessagetype();
        if (source.has_battleresult()) message->battleResult = source.battleresult();
        messageList->addObject(message);
    }
    // Counts the rows of this page, not the total: a page of 10 followed by one of 4 gives 4, with
    // 14 rows in the list.
    addedCount = reply.item_size();
    if (reply.item_size() == 0 || reply.result() == MessageEnum_ResultType_NoMore) noMore = true;
    return true;
}

bool MessageData::decodeMessageListPrivateProtoData(std::string content)
{
    MessageResponse reply;
    if (!parseMessageReply(content, reply, "decodeMessageListPrivateProtoData")) return false;
    // The page decoder writes the same flag, so the last reply that carries it decides.
    if (reply.has_isfriend()) isFriend = reply.isfriend();
    if (reply.has_messagefriendinfo()) {
        const MessageFriendInfoBuf& partner = reply.messagefriendinfo();
        if (partner.has_headspriteid()) friendHeadSpriteId = partner.headspriteid();
        if (partner.has_viplevel()) friendVipLevel = partner.viplevel();
        if (partner.has_signature()) friendSignature = partner.signature();
        if (partner.has_nick()) friendNick = partner.nick();
    }
    cleanPrivateMessageList();
    // The index is tested before it is decremented, so three messages are added as 2, 1, 0 and an
    // empty reply never enters the loop.
    for (int i = reply.item_size(); i-- > 0;) privateMessageList->addObject(messageFrom(reply.item(i)));
    return true;
}

bool MessageData::decodeMessageDeleteProtoData(std::string content)
{
    MessageResponse reply;
    if (!parseMessageReply(content, reply, "decodeMessageDeleteProtoData")) return false;
    // The reply of an earlier request of the same service (a read mark) can reach the pop-up that
    // sent a delete after it: it is not read as the delete's.
    const MessageRequest& request = reply.request();
    // A reply that does not name its request type is accepted as the delete's.
    if (request.has_requesttype() && request.requesttype() != MessageEnum_RequestType_Delete) return false;
    lastResult = reply.result();
    return true;
}

bool MessageData::decodeMessageBattleProtoData(std::string content)
{
    MessageResponse reply;
    if (!parseMessageReply(content, reply, "decodeMessageBattleProtoData")) return false;
    // Stored before the success check, so a refusal can be told from lastResult; the return value
    // true says only that the reply was readable.
    lastResult = reply.result();
    if (reply.result() != MessageEnum_ResultType_Success) return true;
    // Cleared even when the successful reply has no battle, which keeps the vector at none or one.
    battles.clear();
    if (reply.has_battle()) {
        battles.push_back(reply.battle());
        if (reply.battle().result().has_starlevel()) starLevel = reply.battle().result().starlevel();
    }
    if (reply.has_user()) takeBattleUser(reply.user(), userId, userNick, userLevel, userHeadSpriteId, userVipLevel);
    if (reply.has_rival()) {
        takeBattleUser(reply.rival(), rivalId, rivalNick, rivalLevel, rivalHeadSpriteId, rivalVipLevel);
    }
    return true;
}
