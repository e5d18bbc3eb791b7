#include "Net/HttpMessageManager.h"

#include "Net/HttpMessage.h"

#include "AppShell/DataInfoFile.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"

#include "DebugService.pb.h"
#include "giftService.pb.h"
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

// Account, login and session

HttpMessage* HttpMessageManager::encodeQuickLoginRequest()
{
    PlatformRequest request;
    request.set_requesttype(PlatformServiceEnum_PlatformRequestType_QUICKLOGIN);
    return wrap(RequestEnum_Command_PlatformService, request, false);
}

HttpMessage* HttpMessageManager::encodeAccountLoginRequest(const std::string& account, const std::string& password)
{
    PlatformRequest request;
    request.set_requesttype(PlatformServiceEnum_PlatformRequestType_ACCOUT_LOGIN);
    request.set_account(account);
    request.set_password(password);
    return wrap(RequestEnum_Command_PlatformService, request, false);
}

HttpMessage* HttpMessageManager::encodeRegisterRequest(const std::string& account, const std::string& password,
                                                       const std::string& phoneNo)
{
    PlatformRequest request;
    request.set_requesttype(PlatformServiceEnum_PlatformRequestType_REGISTER);
    request.set_account(account);
    request.set_password(password);
    request.set_phoneno(phoneNo);
    return wrap(RequestEnum_Command_PlatformService, request, false);
}

HttpMessage* HttpMessageManager::encodePassChangeRequest(const std::string& account, const std::string& password,
                                                         const std::string& newPassword)
{
    PlatformRequest request;
    request.set_requesttype(PlatformServiceEnum_PlatformRequestType_CHANGE_PASSWORD);
    request.set_account(account);
    request.set_password(password);
    request.set_newpassword(newPassword);
    return wrap(RequestEnum_Command_PlatformService, request, false);
}

HttpMessage* HttpMessageManager::encodeBindingRequest(const std::string& channelId, const std::string& account,
                                                      const std::string& newAccount, const std::string& newPassword,
                                                      PlatformPhoneBuf* phoneBuf)
{
    const UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    PlatformRequest request;
    request.set_requesttype(PlatformServiceEnum_PlatformRequestType_bindAccount);
    request.set_account(account);
    request.set_newaccount(newAccount);
    request.set_channelid(channelId);
    request.set_oid(player->oid);
    request.set_sid(player->sid);
    request.set_newpassword(newPassword);
    request.set_allocated_phonebuf(phoneBuf);
    return wrap(RequestEnum_Command_PlatformService, request, false);
}

HttpMessage* HttpMessageManager::encodePlatformIsBindRequest(const std::string& account)
{
    PlatformRequest request;
    request.set_requesttype(PlatformServiceEnum_PlatformRequestType_IS_BINDED);
    request.set_account(account);
    return wrap(RequestEnum_Command_PlatformService, request, false);
}

HttpMessage* HttpMessageManager::encodeOpenLoginRequest(const std::string& loginAccount, const std::string& userId,
                                                        const std::string& token, const std::string& oid,
                                                        const std::string& sid, const std::string& channelId,
                                                        bool isIphone, LoginPhoneBuf* phoneBuf)
{
    LoginRequest request;
    request.set_requesttype(LoginEnum_LoginRequestType_OpenLogin);
    request.set_loginaccount(loginAccount);
    request.set_userid(userId);
    request.set_token(token);
    request.set_oid(oid);
    request.set_sid(sid);
    request.set_channelid(channelId);
    request.set_isiphone(isIphone);
    request.set_allocated_phonebuf(phoneBuf);
    return wrap(RequestEnum_Command_Login, request, false);
}

HttpMessage* HttpMessageManager::encodeZoneListRequest(const std::string& userId, const std::string& token)
{
    LoginRequest request;
    request.set_requesttype(LoginEnum_LoginRequestType_GET_ZONE_LIST);
    request.set_userid(userId);
    request.set_token(token);
    return wrap(RequestEnum_Command_Login, request, false);
}

HttpMessage* HttpMessageManager::encodeZoneSelectRequest(const std::string& userId, const std::string& token,
                                                         int zoneId, bool isIphone)
{
    LoginRequest request;
    request.set_requesttype(LoginEnum_LoginRequestType_SELECT_ZONE);
    request.set_userid(userId);
    request.set_token(token);
    request.set_zoneid(zoneId);
    request.set_isiphone(isIphone);
    return wrap(RequestEnum_Command_Login, request, false);
}

HttpMessage* HttpMessageManager::encodeInviteCodeVerificationRequest(const std::string& userId,
                                                                     const std::string& inviteCode)
{
    LoginRequest request;
    request.set_requesttype(LoginEnum_LoginRequestType_CHECK_INVITE_CODE);
    request.set_userid(userId);
    request.set_invitecode(inviteCode);
    return wrap(RequestEnum_Command_Login, request, false);
}

HttpMessage* HttpMessageManager::encodeCSLoginProtoData(const std::string& userId, const std::string& csAccount,
                                                        const std::string& csPassword)
{
    LoginRequest request;
    request.set_requesttype(LoginEnum_LoginRequestType_CSLogin);
    request.set_userid(userId);
    request.set_csaccount(csAccount);
    request.set_cspassword(csPassword);
    return wrap(RequestEnum_Command_Login, request, false);
}

HttpMessage* HttpMessageManager::encodeCheckUpdateRequest(int versionId, const std::string& channelId, bool,
                                                          PreLoginPhoneBuf* phoneBuf)
{
    PreLoginRequest request;
    request.set_requesttype(PreLoginEnum_PreLoginRequestType_CHECK_UPDATE);
    request.set_versionid(versionId);
    request.set_channelid(channelId);
    request.set_allocated_phonebuf(phoneBuf);
    return wrap(RequestEnum_Command_PreLoginService, request, false);
}

HttpMessage* HttpMessageManager::encodeSessionRequest(SessionEnum_SessionRequestType type, const std::string& pub,
                                                      const std::string& oid, const std::string& sid)
{
    SessionRequest request;
    request.set_requesttype(type);
    request.set_session_oid(oid);
    request.set_session_sid(sid);
    request.set_pub(pub);
    return wrap(RequestEnum_Command_SessionService, request, false);
}

HttpMessage* HttpMessageManager::encodeCareerSelectRequest(int gender, const std::string& nick,
                                                           SelectCareerEnum_SelectCareerTypeBuf career)
{
    SelectCareerRequest request;
    request.set_requesttype(SelectCareerEnum_SelectCareerRequestType_SELECT);
    request.set_careertypebuf(career);
    request.set_gender(gender);
    request.set_nick(nick);
    return wrap(RequestEnum_Command_SelectCareer, request, false);
}

HttpMessage* HttpMessageManager::encodeLoginLuckDrawPartnerRequest()
{
    GiftRequest request;
    request.set_requesttype(GiftEnum_GiftRequestType_Take);
    request.set_gifttype(GiftEnum_GiftType_LoginLuckDraw);
    return wrap(RequestEnum_Command_Gift, request, true);
}

HttpMessage* HttpMessageManager::encodeBattleDebugRequest(const std::string& userId)
{
    DebugRequest request;
    request.set_requesttype(DebugEnum_DebugRequestType_LAST_BATTLE);
    request.set_userid(userId);
    return wrap(RequestEnum_Command_DebugService, request, false);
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
