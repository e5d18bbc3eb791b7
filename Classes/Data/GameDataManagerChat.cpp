// The hub's chat holder and the decoders of the chat service's replies.

#include "Data/GameDataManager.h"

#include "Data/ChatData.h"
#include "Data/GameChat.h"
#include "Data/ServiceReply.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"

#include "chatService.pb.h"
#include "response.pb.h"

// Hands out the shared chat holder and turns chat service replies into changes on it. The list and
// save decoders unpack a reply and leave the storing to the holder's own binding, while
// decodeChatProtoData unpacks both layers itself and appends the messages one by one. In all
// three, false covers an unreadable reply, and each adds its own reasons for refusing. chatData
// must exist before a decoder runs, as none of them checks the pointer.
ChatData* GameDataManager::getChatData()
{
    return chatData;
}

bool GameDataManager::decodeChatListProtoData(std::string content)
{
    ChatResponse reply;
    if (!parseServiceReply(content, reply, "[GameDataManager] decodeChatListProtoData date = NULL",
                           "[GameDataManager] decodeChatListProtoData Parse ChatResponse fail")) {
        return false;
    }
    return chatData->bindingGameData(reply);
}

bool GameDataManager::decodeChatSaveProtoData(std::string content)
{
    ChatResponse reply;
    if (!parseServiceReply(content, reply, "[GameDataManager] decodeChatSaveProtoData data = NULL",
                           "[GameDataManager] decodeChatSaveProtoData Parse ChatResponse fail")) {
        return false;
    }
    // Leaves before the binding, so a failed save does not touch the holder. A reply with no
    // result at all still goes on to be bound.
    if (reply.has_result() && reply.result() == ChatEnum_ChatResulttType_Fail) return false;
    // A refused message is no message stored.
    return chatData->bindingGameData(reply);
}

bool GameDataManager::decodeChatProtoData(std::string content, ChatEnum_ChatResulttType& result)
{
    if (content.empty()) {
        engine::log("[GameDataManager] decodeChatProtoData date = NULL");
        return false;
    }
    Response envelope;
    if (!envelope.ParseFromString(content)) {
        engine::log("[GameDataManager] decodeChatProtoData Parse response fail");
        return false;
    }
    // The chat reply travels as bytes inside the envelope, so an envelope that parses may still
    // have nothing to decode.
    if (!envelope.has_serialized_content()) {
        engine::log("[GameDataManager] decodeChatProtoData No serialized_content !");
        return false;
    }
    ChatResponse reply;
    if (!reply.ParseFromString(envelope.serialized_content())) {
        engine::log("[GameDataManager] decodeChatProtoData Parse ChatResponse fail");
        return false;
    }
    // Without a result in the reply the caller's variable keeps its value, so the caller should
    // set it beforehand.
    if (reply.has_result()) result = reply.result();
    // Messages are appended to the recent records and nothing is cleared here: two items in a
    // reply add two records after those already held.
    for (const ChatBuf& source : reply.item()) {
        auto* chat = new GameChat();
        chat->copyFrom(source);
        chatData->getRecentChatRecords()->addObject(chat);
        // Gives up the reference that came with new, leaving the record list as the holder of the
        // message.
        chat->release();
    }
    // Only a reply with neither items nor a result counts as a failure. No items plus a result
    // returns true, and so do two items without a result.
    if (reply.item_size() == 0 && !reply.has_result()) {
        engine::log("[GameDataManager] decodeChatProtoData No chat item get ~~");
        return false;
    }
    return true;
}
