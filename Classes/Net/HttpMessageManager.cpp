#include "Net/HttpMessageManager.h"

#include "Net/HttpMessage.h"

#include "AppShell/DataInfoFile.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"

#include "request.pb.h"

#include <google/protobuf/message_lite.h>

HttpMessage* HttpMessageManager::encodeHttpRequestBySContent(RequestEnum_Command command, const std::string& content,
                                                             bool needUserInfo, bool asynchronous)
{
    GameDataManager* hub = GameDataManager::shareManager();
    const UserInfo* player = hub->getPlayerInfo();
    Request request;
    RequestHeader* header = request.mutable_header();
    header->set_userid(player->userId);
    header->set_token(player->token);
    header->set_url("url");
    header->set_command(command);
    header->set_client("1");
    header->set_needuerinfo(needUserInfo);
    header->set_iscompletedpack(hub->getDataInfo()->isFullRes());
    header->set_cachekey(content);
    header->set_asynchronous(asynchronous);
    Kv* pair = request.mutable_body()->add_kvlist();
    pair->set_key("id");
    pair->set_value(player->userId);
    request.mutable_body()->set_serialized_content(content);

    const std::string bytes = request.SerializeAsString();
    HttpMessage* message = HttpMessage::create();
    message->setMessageData(bytes.data(), static_cast<int>(bytes.size()));
    message->setMessageKey(content.data(), static_cast<int>(content.size()), command);
    message->setAsynchronous(asynchronous);
    return message;
}

// Dungeons, formation, arena, boss, tower, duel and ranks

HttpMessage* HttpMessageManager::encodeArenaFightRequest(const std::string& rivalId, bool needUserInfo)
{
    ArenaRequest request;
    request.set_requesttype(ArenaEnum_ArenaRequestType_FIGHT);
    request.set_rivalid(rivalId);
    return wrap(RequestEnum_Command_ArenaService, request, needUserInfo);
}

HttpMessage* HttpMessageManager::wrap(RequestEnum_Command command, const google::protobuf::MessageLite& request,
                                      bool needUserInfo, bool asynchronous)
{
    return encodeHttpRequestBySContent(command, request.SerializeAsString(), needUserInfo, asynchronous);
}
