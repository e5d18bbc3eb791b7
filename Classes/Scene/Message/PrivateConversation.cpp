/*
 * Asks for a player's conversation and, once the asker passes the reply on, decodes it into the
 * shared message data and shows it.
 */
#include "Scene/Message/PrivateConversation.h"

#include "AppShell/ScenesManager.h"
#include "Data/FriendData.h"
#include "Data/GameDataManager.h"
#include "Data/MessageData.h"
#include "Net/HttpConnectManager.h"

#include "messageService.pb.h"
#include "requestheader.pb.h"
#include "responseheader.pb.h"

namespace PrivateConversation {

void request(const std::string& userId, HttpDelegate* asker)
{
    // Written before the request, so the partner is already named when the reply opens the
    // conversation.
    eIsFromFriend = false;
    eMessageUserID = userId;
    HttpConnectManager::shareConnectManager()->sendMessageListWithOneRequest(
        MessageEnum_RequestType_Get, MessageEnum_MessageType_Private, userId, asker);
}

bool openFromReply(const ResponseHeader& header, const std::string& content)
{
    // The command is checked before decoding, so another service's reply leaves the message data
    // alone.
    if (!HttpConnectManager::shareConnectManager()->checkCommandForHeader(RequestEnum_Command_Message, header)) {
        return false;
    }
    if (!GameDataManager::shareManager()->getMessageData()->decodeMessageListPrivateProtoData(content)) return false;
    ScenesManager::shareManage()->showMsgPrivateDetail();
    return true;
}

} // namespace PrivateConversation
