#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Array;
}

class Battle;
enum MessageEnum_MessageType : int;

// One mail message of a message-service reply: a system notice, a friend request, a private
// message or a battle report. A field the reply lacks keeps its initial value. Created by the
// mail holder's decoders and kept by its lists. Main thread only.
class GameMessage : public engine::Ref {
public:
    static GameMessage* create();
    bool init() { return true; }

    // Sent back with the get, read and delete requests.
    std::string id;
    std::string sender;
    std::string senderId;
    std::string receiver;
    std::string title;
    std::string content;
    // MessageEnum.MessageType
    std::int32_t type = 0;
    // MessageEnum.MessageStatus: 1 marks a friend request already answered or a fought-back battle.
    std::int32_t status = 0;
    // MessageEnum.MessageResult
    std::int32_t result = 0;
    // Milliseconds since the epoch.
    std::int64_t time = 0;
    // MessageEnum.MessageIsRead; the message centre sets 1 itself when it reports a read.
    std::int32_t isRead = 0;
    // MessageEnum.BattleMessageTypeBuf (1 duel, 2 arena) and the server's outcome flag; page
    // replies only.
    std::int32_t battleMessageType = 0;
    bool battleResult = false;

protected:
    GameMessage() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The player's mail as the message service last sent it: the message centre's rows with their
// paging state, one private conversation with its partner, the battle of one battle message, and
// the little screen state the mail screens hand each other (tab, saved offset, shown battle row).
// One instance, made by the game-data hub at its place and kept for the process; the mail
// screens, the more menu and the players' boxes decode the replies into it. Main thread only.
class MessageData : public engine::Ref {
public:
    static MessageData* create();
    bool init();
    ~MessageData() override;

    // The centre's rows: the pages of messageRequestType fetched so far.
    engine::Array* getMessageList() const { return messageList; }
    int getMessageListSize() const;
    // Null outside the list.
    GameMessage* getMessageAt(int index) const;
    void cleanMessageList();
    // The conversation, the reply's last message first.
    engine::Array* getPrivateMessageList() const { return privateMessageList; }
    int getPrivateMessageListSize() const;
    GameMessage* getPrivateMessageAt(int index) const;
    void cleanPrivateMessageList();
    void cleanMessageData();

    // Paging of the centre's rows.
    void setPageNo(int page) { pageNo = page; }
    int getPageNo() const { return pageNo; }
    void setNoMore(bool ended) { noMore = ended; }
    bool getNoMore() const { return noMore; }
    void setAddedCount(int added) { addedCount = added; }
    int getAddedCount() const { return addedCount; }
    void setMessageRequestType(MessageEnum_MessageType type) { messageRequestType = type; }
    int getMessageRequestType() const { return messageRequestType; }
    void setIsFriend(bool isPartnerFriend) { isFriend = isPartnerFriend; }
    bool getIsFriend() const { return isFriend; }

    // Decoders of a message-service reply's content; each gives false, with its log line and
    // nothing changed, for empty or unreadable content.
    // One page: false, with nothing changed, for Fail and for a page that is neither 1 nor the
    // next one; another type or page 1 starts the rows again; an empty page or NoMore ends paging.
    bool decodeMessageListProtoData(std::string content);
    // One conversation, whatever its result: the partner's fields the reply carries, the messages
    // in reverse order.
    bool decodeMessageListPrivateProtoData(std::string content);
    // The result into lastResult; false, with nothing changed, for a reply echoing another request
    // type than Delete.
    bool decodeMessageDeleteProtoData(std::string content);
    // The result into lastResult; only Success replaces the battle and both sides' fields.
    bool decodeMessageBattleProtoData(std::string content);

    // The conversation's partner, from the conversation replies.
    std::string friendNick;
    std::string friendSignature;
    std::int32_t friendHeadSpriteId = 0;
    std::int32_t friendVipLevel = 0;
    // MessageEnum.ResultType of the last delete or battle reply.
    std::int32_t lastResult = 0;
    // The centre's vertical list offset, saved when a row is opened and restored once on its next
    // entry when the flag is set.
    std::int32_t listOffset = 0;
    bool restoreListOffset = false;
    // The battle of the last successful battle reply (none or one), with both sides.
    std::vector<Battle> battles;
    std::string userId;
    std::string userNick;
    std::int32_t userLevel = 0;
    std::int32_t userHeadSpriteId = 0;
    std::int32_t userVipLevel = 0;
    std::string rivalId;
    std::string rivalNick;
    std::int32_t rivalLevel = 0;
    std::int32_t rivalHeadSpriteId = 0;
    std::int32_t rivalVipLevel = 0;
    std::int32_t starLevel = 0;
    // The row of the battle message whose detail was shown last.
    std::int32_t battleMessageIndex = 0;
    // MessageEnum.MessageType of the centre's selected tab; All at first.
    std::int32_t currentTab = 1;

protected:
    MessageData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

private:
    // Retained records.
    engine::Array* messageList = nullptr;
    engine::Array* privateMessageList = nullptr;
    std::int32_t pageNo = 0;
    bool noMore = false;
    std::int32_t addedCount = 0;
    std::int32_t messageRequestType = 0;
    bool isFriend = false;
};

// The partner of a private conversation opened for another player than a friend record (see
// eIsFromFriend): his user id and, from the message centre, his name. Written by the opener, read
// by the conversation. Main thread only.
extern std::string eMessageUserID;
extern std::string eMessageName;
