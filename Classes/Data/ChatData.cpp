/*
 * Holds chat messages as two lists of GameChat records, recent and top, and binds chat replies
 * into them. A reply is first judged by its result; an accepted one then updates the plain values,
 * empties a list where asked, appends the new records and leaves the time of the last one in
 * recentTime. The clear flags are set before a request and used up by the next accepted bind.
 * Requests go out through the connect manager, and mixtureChatRecords works on the lists it is
 * handed.
 */
#include "Data/ChatData.h"

#include "Data/GameChat.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"

#include "engine/base/Array.h"

#include "chatService.pb.h"

#include <cstddef>

namespace {

constexpr std::size_t kMixtureLimit = 10;

// Both results come with horn counts worth keeping, which is why they are told apart from Fail.
bool isRefusal(ChatEnum_ChatResulttType result)
{
    return result == ChatEnum_ChatResulttType_Forbidden || result == ChatEnum_ChatResulttType_ShortOfTools;
}

// A new record of the item, its channel Clique when the item names none.
GameChat* newChat(const ChatBuf& source)
{
    auto* chat = new GameChat();
    chat->copyFrom(source);
    chat->chatType = source.chattype();
    return chat;
}

// Takes over the reference that newChat created: the list adds its own, so removing the record
// from the list lets it go.
void append(engine::Array* list, GameChat* chat)
{
    list->addObject(chat);
    chat->release();
}

} // namespace

ChatData::ChatData()
{
    recentChatRecords = engine::Array::create();
    topChatRecords = engine::Array::create();
}

ChatData::~ChatData()
{
    releaseChatData();
}

ChatData* ChatData::getChatData()
{
    return GameDataManager::shareManager()->getChatData();
}

GameChat* ChatData::getGameChatByIndex(int index) const
{
    return recordAt<GameChat>(recentChatRecords, index);
}

GameChat* ChatData::getGameTopChatByIndex(int index) const
{
    return recordAt<GameChat>(topChatRecords, index);
}

void ChatData::emptyChatData()
{
    recentChatRecords->removeAllObjects();
}

void ChatData::emptyChatTopData()
{
    topChatRecords->removeAllObjects();
}

void ChatData::releaseChatData()
{
    emptyChatData();
    emptyChatTopData();
}

bool ChatData::bindingGameData(const ChatResponse& response)
{
    // Reset before any return, so a Fail that follows a refusal does not still read as one.
    refused = false;
    if (response.has_result()) {
        reason.clear();
        if (response.result() == ChatEnum_ChatResulttType_Fail) {
            reason = response.reseason();
            return false;
        }
        // A refused message changes no list: only what the player holds and why.
        if (isRefusal(response.result())) {
            refused = true;
            reason = response.reseason();
            result = response.result();
            if (response.has_chattools()) {
                countOfJinlaba = response.chattools().jinlaba();
                countOfXiaolaba = response.chattools().xiaolaba();
            }
            return false;
        }
    }
    const ChatRequest& request = response.request();
    if (request.has_chattype()) chatType = request.chattype();
    if (request.has_fromtime()) recentTime = request.fromtime();
    if (response.has_chattools()) {
        countOfJinlaba = response.chattools().jinlaba();
        countOfXiaolaba = response.chattools().xiaolaba();
    }
    if (response.has_result()) result = response.result();
    if (clearRecentOnBind || (request.has_requesttype() && request.requesttype() == ChatEnum_ChatRequestType_Save)) {
        emptyChatData();
    }
    // Walks backwards: items A, B, C are appended as C, B, A, so A ends up last and gives
    // recentTime below.
    for (int item = response.item_size() - 1; item >= 0; --item) append(recentChatRecords, newChat(response.item(item)));
    if (clearTopOnBind) emptyChatTopData();
    for (int item = response.topitem_size() - 1; item >= 0; --item) {
        // recentTime is still the echoed request time here, or the earlier value when none was
        // echoed; it must not be replaced before this loop ends.
        const ChatBuf& source = response.topitem(item);
        // The top message the request's time names is the one already shown.
        if (source.has_time() && source.time() == recentTime) continue;
        append(topChatRecords, newChat(source));
    }
    // An empty list asks for index -1, which gives null and so a time of 0.
    const GameChat* last = getGameChatByIndex(recordCount(recentChatRecords) - 1);
    recentTime = last ? last->time : 0;
    // Reached only by an accepted reply: after a Fail or a refusal both flags stay set for the
    // next bind.
    clearRecentOnBind = false;
    clearTopOnBind = false;
    return true;
}

void ChatData::reqSendChat(ChatEnum_ChatType type, const std::string& content, long long time, HttpDelegate* delegate)
{
    const UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    HttpConnectManager::shareConnectManager()->sendChatSaveRequest(type, player->account, content, time, delegate);
}

void ChatData::reqGetData(ChatEnum_ChatType type, long long fromTime, HttpDelegate* delegate)
{
    HttpConnectManager::shareConnectManager()->sendChatListRequest(type, fromTime, delegate);
}

// With 8 newer and 5 older records the older list loses its first 3, keeps 2 and ends with 10.
void ChatData::mixtureChatRecords(engine::Array* newer, engine::Array* older)
{
    if (!newer || !older) return;
    while (newer->count() > kMixtureLimit) newer->removeObjectAtIndex(0);
    if (newer->count() == 0) return;
    while (older->count() > 0 && newer->count() + older->count() > kMixtureLimit) older->removeObjectAtIndex(0);
    for (auto record = newer->rbegin(); record != newer->rend(); ++record) older->addObject(*record);
}
