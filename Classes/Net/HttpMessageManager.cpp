/*
 * Turns game actions into autoreleased HttpMessage objects for the transport. An encoder fills one
 * protobuf service request, usually started by typedRequest, and passes it to send, which finds
 * the command through commandOf, serialises the request and calls encodeHttpRequestBySContent.
 * That method wraps the bytes in a Request envelope with the player's id and token from
 * GameDataManager, and keeps the same bytes as the message key. Nothing is transmitted here: the
 * caller gets the message back. The two record-driven encoders return null when their record is
 * null, and some encoders take ownership of protobuf buffers passed in.
 */
#include "Net/HttpMessageManager.h"

#include "Net/HttpMessage.h"

#include "AppShell/DataInfoFile.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "Data/Equipment.h"
#include "Data/CustomerSymReqData.h"
#include "Data/EmBattleIndex.h"
#include "Data/GameDataManager.h"
#include "Data/HeroPracticeRequestData.h"
#include "Data/UserInfo.h"

#include "ActivityService.pb.h"
#include "AnnouncementService.pb.h"
#include "ArenaService.pb.h"
#include "battleService.pb.h"
#include "BossService.pb.h"
#include "ChargeService.pb.h"
#include "chatService.pb.h"
#include "ClimbTowerService.pb.h"
#include "CliqueService.pb.h"
#include "ConsumeActivityService.pb.h"
#include "CustomerServiceSystemService.pb.h"
#if GAME_DEVELOPER_TOOLS
#include "DebugService.pb.h"
#endif
#include "EmbattleService.pb.h"
#include "EquipmentEnhanceService.pb.h"
#include "EquipmentInheriteService.pb.h"
#include "EquipmentService.pb.h"
#include "EquipmentSynthetizeService.pb.h"
#include "FirstRechargeGiftService.pb.h"
#include "FriendService.pb.h"
#include "GeneralActivityService.pb.h"
#include "giftService.pb.h"
#include "GodHeadService.pb.h"
#include "GodSoulService.pb.h"
#include "HeroDrugService.pb.h"
#include "HeroInheritService.pb.h"
#include "HeroPracticeService.pb.h"
#include "HeroService.pb.h"
#include "HeroTrainService.pb.h"
#include "kv.pb.h"
#include "LoginService.pb.h"
#include "MapService.pb.h"
#include "MatchService.pb.h"
#include "MaterialService.pb.h"
#include "messageService.pb.h"
#include "MoneyCharmService.pb.h"
#include "MysteriousShopService.pb.h"
#include "PlatformService.pb.h"
#include "PreLoginService.pb.h"
#include "RankService.pb.h"
#include "RealmService.pb.h"
#include "RebateService.pb.h"
#include "RechargeActivity.pb.h"
#include "request.pb.h"
#include "requestbody.pb.h"
#include "requestheader.pb.h"
#include "SelectCareerService.pb.h"
#include "SessionService.pb.h"
#include "ShopService.pb.h"
#include "SkillService.pb.h"
#include "storeService.pb.h"
#include "SynthesisService.pb.h"
#include "TaskService.pb.h"
#include "VipService.pb.h"

namespace {

// A request message with only its request type set; the encoders fill in the rest.
template <class Request, class Type>
Request typedRequest(Type type)
{
    Request request;
    // Works for messages whose type field is called requesttype. The recharge and consume activity
    // requests call theirs request, so their encoders build the message by hand.
    request.set_requesttype(type);
    return request;
}

// The command each service's request message is sent under.
constexpr auto commandOf(const ActivityRequest&) { return RequestEnum_Command_ActivityService; }
// The parameter is unnamed because its static type is all that matters: overload resolution picks
// the command at compile time and no field is read. A message class without an overload here
// cannot go through send, as the call would not compile. Message and command names do not always
// match, so look the pair up instead of deriving one from the other.
constexpr auto commandOf(const AnnouncementRequest&) { return RequestEnum_Command_GetAnnouncement; }
constexpr auto commandOf(const ArenaRequest&) { return RequestEnum_Command_ArenaService; }
constexpr auto commandOf(const BossRequest&) { return RequestEnum_Command_BossService; }
constexpr auto commandOf(const ChargeRequest&) { return RequestEnum_Command_ChargeService; }
constexpr auto commandOf(const ChatRequest&) { return RequestEnum_Command_Chat; }
constexpr auto commandOf(const ClimbTowerRequest&) { return RequestEnum_Command_ClimbTowerService; }
constexpr auto commandOf(const CliqueRequest&) { return RequestEnum_Command_CliqueService; }
constexpr auto commandOf(const ConsumeActivityRequest&) { return RequestEnum_Command_ConsumeActivityService; }
constexpr auto commandOf(const CustomerServiceSystemRequest&) { return RequestEnum_Command_CustomerService; }
#if GAME_DEVELOPER_TOOLS
// DebugRequest is declared by a header that is included under the same switch, so the include,
// this overload and encodeBattleDebugRequest must stay guarded together. Moving one of them
// outside breaks builds with the switch off.
constexpr auto commandOf(const DebugRequest&) { return RequestEnum_Command_DebugService; }
#endif
constexpr auto commandOf(const EmbattleRequest&) { return RequestEnum_Command_Embattle; }
constexpr auto commandOf(const EquipmentEnhanceRequest&) { return RequestEnum_Command_EquipmentEnhance; }
constexpr auto commandOf(const EquipmentInheriteRequest&) { return RequestEnum_Command_EquipmentInherite; }
constexpr auto commandOf(const EquipmentRequest&) { return RequestEnum_Command_Equipment; }
constexpr auto commandOf(const EquipmentSynthetizeRequest&) { return RequestEnum_Command_EquipmentSynthetize; }
constexpr auto commandOf(const FirstRechargeGiftRequest&) { return RequestEnum_Command_FirstRechargeGiftService; }
// Spellings such as this one belong to the generated protobuf names and have to be used as they
// stand; correcting one here alone would not compile.
constexpr auto commandOf(const FriendRequest&) { return RequestEnum_Command_FriendSerivice; }
constexpr auto commandOf(const GeneralActivityRequest&) { return RequestEnum_Command_GeneralActivityService; }
constexpr auto commandOf(const GiftRequest&) { return RequestEnum_Command_Gift; }
constexpr auto commandOf(const GodHeadRequest&) { return RequestEnum_Command_GodHead; }
constexpr auto commandOf(const GodSoulRequest&) { return RequestEnum_Command_GodSoulService; }
constexpr auto commandOf(const HeroDrugRequest&) { return RequestEnum_Command_HeroDrug; }
constexpr auto commandOf(const HeroInheritRequest&) { return RequestEnum_Command_HeroInheritService; }
constexpr auto commandOf(const HeroPracticeRequest&) { return RequestEnum_Command_HeroPracticeService; }
constexpr auto commandOf(const HeroRequest&) { return RequestEnum_Command_Hero; }
constexpr auto commandOf(const HeroTrainRequest&) { return RequestEnum_Command_HeroTrain; }
constexpr auto commandOf(const LoginRequest&) { return RequestEnum_Command_Login; }
constexpr auto commandOf(const MapRequest&) { return RequestEnum_Command_MapService; }
constexpr auto commandOf(const MatchRequest&) { return RequestEnum_Command_MatchService; }
constexpr auto commandOf(const MaterialRequest&) { return RequestEnum_Command_MaterialService; }
constexpr auto commandOf(const MessageRequest&) { return RequestEnum_Command_Message; }
constexpr auto commandOf(const MoneyCharmRequest&) { return RequestEnum_Command_MoneyCharmService; }
constexpr auto commandOf(const MysteriousShopRequest&) { return RequestEnum_Command_MysteriousShopService; }
constexpr auto commandOf(const PlatformRequest&) { return RequestEnum_Command_PlatformService; }
constexpr auto commandOf(const PreLoginRequest&) { return RequestEnum_Command_PreLoginService; }
constexpr auto commandOf(const RankRequest&) { return RequestEnum_Command_RankService; }
constexpr auto commandOf(const RealmRequest&) { return RequestEnum_Command_RealmService; }
constexpr auto commandOf(const RebateRequest&) { return RequestEnum_Command_RebateService; }
constexpr auto commandOf(const RechargeActivityRequest&) { return RequestEnum_Command_RechargeActivity; }
constexpr auto commandOf(const SelectCareerRequest&) { return RequestEnum_Command_SelectCareer; }
constexpr auto commandOf(const SessionRequest&) { return RequestEnum_Command_SessionService; }
constexpr auto commandOf(const ShopRequest&) { return RequestEnum_Command_ShopService; }
constexpr auto commandOf(const SkillRequest&) { return RequestEnum_Command_SkillService; }
constexpr auto commandOf(const StoreRequest&) { return RequestEnum_Command_Store; }
constexpr auto commandOf(const SythesisRequest&) { return RequestEnum_Command_SynthesisService; }
constexpr auto commandOf(const TaskRequest&) { return RequestEnum_Command_TaskService; }
// UnitList goes out bare under the battle command, with no request type set. Its one user here is
// encodeBattleMsgRequest.
constexpr auto commandOf(const UnitList&) { return RequestEnum_Command_BattleRound; }
constexpr auto commandOf(const VipRequest&) { return RequestEnum_Command_VipService; }

} // namespace

// Despite the name this transmits nothing; it turns a filled service request into an HttpMessage
// and returns it. The static type of the argument chooses the command, so pass the concrete
// generated class and not a reference to a protobuf base. Both flags are handed on unchanged, and
// callers that leave out the last one get the default from the declaration. The template body can
// live in this source file because the encoders below instantiate it here.
template <class Request>
HttpMessage* HttpMessageManager::send(const Request& request, bool needUserInfo, bool asynchronous)
{
    // SerializeAsString yields an independent string, so the request and the buffers it owns may
    // be destroyed as soon as this returns.
    return encodeHttpRequestBySContent(commandOf(request), request.SerializeAsString(), needUserInfo, asynchronous);
}

// Builds the outer envelope around service bytes that are already serialised. The content goes to
// three places: the header's cache key, the body's payload and the message key. Two requests with
// equal bytes therefore have equal keys even when different encoders made them, and a field set to
// another value gives another key. The player record and the data info must exist before the first
// call, for the login encoders too, because both are read here.
HttpMessage* HttpMessageManager::encodeHttpRequestBySContent(RequestEnum_Command command, const std::string& content,
                                                             bool needUserInfo, bool asynchronous)
{
    GameDataManager* hub = GameDataManager::shareManager();
    const UserInfo* player = hub->getPlayerInfo();
    Request request;
    RequestHeader* header = request.mutable_header();
    // Id and token are copied from the stored player record at the moment of encoding. A message
    // built before that record changes keeps the old values.
    header->set_userid(player->userId);
    header->set_token(player->token);
    header->set_url("url");
    header->set_command(command);
    header->set_client("1");
    header->set_needuerinfo(needUserInfo);
    header->set_iscompletedpack(hub->getDataInfo()->isFullRes());
    // The payload is written twice, here as the cache key and below as the body content, so 40
    // content bytes add at least 80 to the envelope.
    header->set_cachekey(content);
    header->set_asynchronous(asynchronous);
    // The user id also travels in the body as a key-value pair, besides its own header field. Keep
    // both in step when the source of the id changes.
    Kv* pair = request.mutable_body()->add_kvlist();
    pair->set_key("id");
    pair->set_value(player->userId);
    request.mutable_body()->set_serialized_content(content);

    // This must come after the last header and body field is set; whatever is put on the request
    // later would be missing from the message.
    const std::string bytes = request.SerializeAsString();
    // The message comes autoreleased, so a caller that wants it to outlive the current pool has to
    // retain it.
    HttpMessage* message = HttpMessage::create();
    // The length is passed along because protobuf output may contain zero bytes, where a plain C
    // string would end. setMessageData copies the range, so bytes can go out of scope on return.
    message->setMessageData(bytes.data(), static_cast<int>(bytes.size()));
    // The command is stored beside the key because protobuf bytes do not name their message class:
    // two services can produce the same short content, for instance when nothing but a request
    // type is set, and the command then tells them apart.
    message->setMessageKey(content.data(), static_cast<int>(content.size()), command);
    // The flag goes on the message as well as into the header, because the key bytes do not
    // contain it. A background and a foreground request with the same content have equal keys and
    // are told apart by this flag.
    message->setAsynchronous(asynchronous);
    return message;
}

// Account, login and session

HttpMessage* HttpMessageManager::encodeQuickLoginRequest()
{
    // Quick login sets no account or password; apart from the request type, the player's identity
    // comes from what the envelope adds.
    return send(typedRequest<PlatformRequest>(PlatformServiceEnum_PlatformRequestType_QUICKLOGIN), false);
}

// The account encoders write their strings as given, empty or malformed ones included, so checking
// what the player typed belongs to the caller.
HttpMessage* HttpMessageManager::encodeAccountLoginRequest(const std::string& account, const std::string& password)
{
    auto request = typedRequest<PlatformRequest>(PlatformServiceEnum_PlatformRequestType_ACCOUT_LOGIN);
    request.set_account(account);
    request.set_password(password);
    return send(request, false);
}

// Shares its request class with account login and differs by the request type and the extra phone
// number. Since the three arguments are all strings, a swapped order still compiles.
HttpMessage* HttpMessageManager::encodeRegisterRequest(const std::string& account, const std::string& password,
                                                       const std::string& phoneNo)
{
    auto request = typedRequest<PlatformRequest>(PlatformServiceEnum_PlatformRequestType_REGISTER);
    request.set_account(account);
    request.set_password(password);
    request.set_phoneno(phoneNo);
    return send(request, false);
}

// The current password goes in the same field that login and registration use; the replacement has
// a field of its own, so the argument order decides which is which.
HttpMessage* HttpMessageManager::encodePassChangeRequest(const std::string& account, const std::string& password,
                                                         const std::string& newPassword)
{
    auto request = typedRequest<PlatformRequest>(PlatformServiceEnum_PlatformRequestType_CHANGE_PASSWORD);
    request.set_account(account);
    request.set_password(password);
    request.set_newpassword(newPassword);
    return send(request, false);
}

// Takes ownership of phoneBuf. The request deletes it when this method returns, so it must come
// from new, must not be used or deleted by the caller afterwards and cannot be passed to a second
// call; null leaves the field unset. The oid and sid come from the stored player record, unlike in
// encodeOpenLoginRequest, where the caller supplies them. The channel id is the first of four
// string arguments.
HttpMessage* HttpMessageManager::encodeBindingRequest(const std::string& channelId, const std::string& account,
                                                      const std::string& newAccount, const std::string& newPassword,
                                                      PlatformPhoneBuf* phoneBuf)
{
    const UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
    auto request = typedRequest<PlatformRequest>(PlatformServiceEnum_PlatformRequestType_bindAccount);
    request.set_account(account);
    request.set_newaccount(newAccount);
    request.set_channelid(channelId);
    request.set_oid(player->oid);
    request.set_sid(player->sid);
    request.set_newpassword(newPassword);
    // The hand-over is sound in time because send serialises the buffer before the request is
    // destroyed; the message then holds its bytes and not the pointer.
    request.set_allocated_phonebuf(phoneBuf);
    return send(request, false);
}

HttpMessage* HttpMessageManager::encodePlatformIsBindRequest(const std::string& account)
{
    auto request = typedRequest<PlatformRequest>(PlatformServiceEnum_PlatformRequestType_IS_BINDED);
    request.set_account(account);
    return send(request, false);
}

// The user id and token given here go into the login request, while the envelope still takes its
// own pair from the player record, so the two can differ until that record is updated. Ownership
// of phoneBuf passes to the request on the same terms as in encodeBindingRequest, even if the
// caller later drops the returned message.
HttpMessage* HttpMessageManager::encodeOpenLoginRequest(const std::string& loginAccount, const std::string& userId,
                                                        const std::string& token, const std::string& oid,
                                                        const std::string& sid, const std::string& channelId,
                                                        bool isIphone, LoginPhoneBuf* phoneBuf)
{
    auto request = typedRequest<LoginRequest>(LoginEnum_LoginRequestType_OpenLogin);
    request.set_loginaccount(loginAccount);
    request.set_userid(userId);
    request.set_token(token);
    request.set_oid(oid);
    request.set_sid(sid);
    request.set_channelid(channelId);
    request.set_isiphone(isIphone);
    request.set_allocated_phonebuf(phoneBuf);
    return send(request, false);
}

// Takes the user id and token as arguments for the same reason as open login: the service request
// carries its own pair, independent of the one in the envelope.
HttpMessage* HttpMessageManager::encodeZoneListRequest(const std::string& userId, const std::string& token)
{
    auto request = typedRequest<LoginRequest>(LoginEnum_LoginRequestType_GET_ZONE_LIST);
    request.set_userid(userId);
    request.set_token(token);
    return send(request, false);
}

// Repeats the identity of the zone list request and adds the chosen zone. The zone id is written
// as given and is not compared with a list received earlier.
HttpMessage* HttpMessageManager::encodeZoneSelectRequest(const std::string& userId, const std::string& token,
                                                         int zoneId, bool isIphone)
{
    auto request = typedRequest<LoginRequest>(LoginEnum_LoginRequestType_SELECT_ZONE);
    request.set_userid(userId);
    request.set_token(token);
    request.set_zoneid(zoneId);
    request.set_isiphone(isIphone);
    return send(request, false);
}

// Checking an invite code is a login request type, so it goes out under the Login command and, in
// contrast to the zone requests, carries a user id but no token of its own.
HttpMessage* HttpMessageManager::encodeInviteCodeVerificationRequest(const std::string& userId,
                                                                     const std::string& inviteCode)
{
    auto request = typedRequest<LoginRequest>(LoginEnum_LoginRequestType_CHECK_INVITE_CODE);
    request.set_userid(userId);
    request.set_invitecode(inviteCode);
    return send(request, false);
}

#if GAME_DEVELOPER_TOOLS
// LoginRequest itself is available in all builds, but this encoder exists in those with the
// developer tools alone. Code that calls it needs the same guard.
HttpMessage* HttpMessageManager::encodeCSLoginProtoData(const std::string& userId, const std::string& csAccount,
                                                        const std::string& csPassword)
{
    auto request = typedRequest<LoginRequest>(LoginEnum_LoginRequestType_CSLogin);
    request.set_userid(userId);
    request.set_csaccount(csAccount);
    request.set_cspassword(csPassword);
    return send(request, false);
}
#endif

// The unnamed bool has no effect on the request, so calls that differ in it alone give the same
// bytes and the same key. As in the binding and open login encoders, phoneBuf passes to the
// request and is deleted when this method returns.
HttpMessage* HttpMessageManager::encodeCheckUpdateRequest(int versionId, const std::string& channelId, bool,
                                                          PreLoginPhoneBuf* phoneBuf)
{
    auto request = typedRequest<PreLoginRequest>(PreLoginEnum_PreLoginRequestType_CHECK_UPDATE);
    request.set_versionid(versionId);
    request.set_channelid(channelId);
    request.set_allocated_phonebuf(phoneBuf);
    return send(request, false);
}

// The caller chooses the request type, and the three strings are written whatever it is. Note the
// parameter order: pub comes before oid and sid, and a mix-up would still compile.
HttpMessage* HttpMessageManager::encodeSessionRequest(SessionEnum_SessionRequestType type, const std::string& pub,
                                                      const std::string& oid, const std::string& sid)
{
    auto request = typedRequest<SessionRequest>(type);
    request.set_session_oid(oid);
    request.set_session_sid(sid);
    request.set_pub(pub);
    return send(request, false);
}

// The gender is passed on as the plain number given, whereas the career is a protobuf enum, so the
// compiler checks the kind of value for the latter alone.
HttpMessage* HttpMessageManager::encodeCareerSelectRequest(int gender, const std::string& nick,
                                                           SelectCareerEnum_SelectCareerTypeBuf career)
{
    auto request = typedRequest<SelectCareerRequest>(SelectCareerEnum_SelectCareerRequestType_SELECT);
    request.set_careertypebuf(career);
    request.set_gender(gender);
    request.set_nick(nick);
    return send(request, false);
}

// Belongs to the gift service although it stands with the login encoders. It fixes the values that
// encodeGiftTakeRequest takes as arguments, sets no key id, and asks for user info, which the
// other encoders in this group do not.
HttpMessage* HttpMessageManager::encodeLoginLuckDrawPartnerRequest()
{
    auto request = typedRequest<GiftRequest>(GiftEnum_GiftRequestType_Take);
    request.set_gifttype(GiftEnum_GiftType_LoginLuckDraw);
    return send(request, true);
}

#if GAME_DEVELOPER_TOOLS
// The user id is part of the debug request itself, so it may name somebody other than the player
// whose id the envelope carries.
HttpMessage* HttpMessageManager::encodeBattleDebugRequest(const std::string& userId)
{
    auto request = typedRequest<DebugRequest>(DebugEnum_DebugRequestType_LAST_BATTLE);
    request.set_userid(userId);
    return send(request, false);
}
#endif

// Heroes, skills, god heads and realm

namespace {

// A shorthand for one instance of typedRequest. Both template arguments must be spelled out,
// because taking a function's address offers no call from which the enum type could be deduced.
constexpr auto heroRequest = typedRequest<HeroRequest, HeroEnum_HeroRequestType>;

} // namespace

HttpMessage* HttpMessageManager::encodeMainScenePartnerRequest()
{
    // This request and the detail request below ask for user info; the remaining hero requests
    // pass false.
    return send(heroRequest(HeroEnum_HeroRequestType_IndexListHero), true);
}

HttpMessage* HttpMessageManager::encodeMainDetailsRequest()
{
    return send(heroRequest(HeroEnum_HeroRequestType_Detail), true);
}

// Uses the same request type as the encoder below but sets no other user id. That one field is
// what separates the two lists, and it gives them different keys.
HttpMessage* HttpMessageManager::encodeGetHeroPartnerListRequest()
{
    return send(heroRequest(HeroEnum_HeroRequestType_ListHero), false);
}

// Call this for another player's heroes. The envelope still names the current player, so the other
// id has to be set in the request itself.
HttpMessage* HttpMessageManager::encodeGetHeroPartnerByOtherListRequest(const std::string& otherUserId)
{
    HeroRequest request = heroRequest(HeroEnum_HeroRequestType_ListHero);
    request.set_otheruserid(otherUserId);
    return send(request, false);
}

HttpMessage* HttpMessageManager::encodeHeroDropOutRequest(const std::string& heroId)
{
    HeroRequest request = heroRequest(HeroEnum_HeroRequestType_DropOut);
    request.set_heroid(heroId);
    return send(request, false);
}

// The type argument is ignored: the request is a GetRoleInfo whatever the caller passes. To send
// another type with a hero id, use an encoder that honours its argument, such as
// encodeHeroSoulRequest.
HttpMessage* HttpMessageManager::encodeHeroPartnerIndexRequest(HeroEnum_HeroRequestType, const std::string& heroId)
{
    HeroRequest request = heroRequest(HeroEnum_HeroRequestType_GetRoleInfo);
    request.set_heroid(heroId);
    return send(request, false);
}

// One id argument serves two fields, chosen by the request type. Inviting writes it as a hero
// model id and recalling as a hero id, while listing candidates drops it and uses the page
// instead. With type Invite, id "7" and page 3, the request holds the model id "7" and no page.
// Other types go out with the request type alone, so a new type needs its own line here before its
// arguments take effect.
HttpMessage* HttpMessageManager::encodeHeroSoulRequest(HeroEnum_HeroRequestType type, const std::string& id, int pageNo)
{
    HeroRequest request = heroRequest(type);
    if (type == HeroEnum_HeroRequestType_ListCandidates) request.set_pageno(pageNo);
    if (type == HeroEnum_HeroRequestType_Invite) request.set_heromodelid(id);
    if (type == HeroEnum_HeroRequestType_Recall) request.set_heroid(id);
    return send(request, false);
}

// The invitation type and the ten-times flag are written for whatever type is passed, so callers
// of types that do not need them should keep them constant; a stray difference gives the same
// request another key.
HttpMessage* HttpMessageManager::encodeHeroSoulGetSoulRequest(GodSoulEnum_RequestType type,
                                                              GodSoulEnum_InvinationType invinationType, bool tenTimes)
{
    auto request = typedRequest<GodSoulRequest>(type);
    request.set_invinationtype(invinationType);
    request.set_tentimes(tenTimes);
    return send(request, false);
}

HttpMessage* HttpMessageManager::encodeHeroTrainListRequest(HeroTrainEnum_HeroTrainRequestType type,
                                                            const std::string& heroId)
{
    auto request = typedRequest<HeroTrainRequest>(type);
    request.set_heroid(heroId);
    return send(request, false);
}

// Differs from encodeHeroTrainListRequest in the training type alone. Both leave the request type
// to the caller, so choosing the wrong one of the two shows up as a missing field and not as a
// compile error.
HttpMessage* HttpMessageManager::encodeHeroTrainRequest(HeroTrainEnum_HeroTrainRequestType type,
                                                        HeroTrainEnum_TrainType trainType, const std::string& heroId)
{
    auto request = typedRequest<HeroTrainRequest>(type);
    request.set_traintype(trainType);
    request.set_heroid(heroId);
    return send(request, false);
}

// Fixes the Index type, so no quality level is sent; the encoder below takes the request type from
// outside and writes the level as well.
HttpMessage* HttpMessageManager::encodeHeroPartnerDrugListRequest(HeroDrugEnum_HeroDrugType drugType,
                                                                  const std::string& heroId)
{
    auto request = typedRequest<HeroDrugRequest>(HeroDrugEnum_HeroDrugRequestType_Index);
    request.set_drugtype(drugType);
    request.set_heroid(heroId);
    return send(request, false);
}

// The quality level comes before the hero id in the parameter list. It is written for whatever
// request type is passed, with no case that leaves it out.
HttpMessage* HttpMessageManager::encodeHeroDrugUseRequest(HeroDrugEnum_HeroDrugRequestType type,
                                                          HeroDrugEnum_HeroDrugType drugType,
                                                          HeroDrugEnum_QualityLevel qualityLevel,
                                                          const std::string& heroId)
{
    auto request = typedRequest<HeroDrugRequest>(type);
    request.set_drugtype(drugType);
    request.set_heroid(heroId);
    request.set_qualitylevel(qualityLevel);
    return send(request, false);
}

// Optional arguments are marked by special values, and a field is left unset for each one not
// given: a negative inheritance type, a null hero id, or a page of 0 or less. For example, type 0
// with a first hero "a1", a null second hero and page 0 sets the inheritance type and the first
// hero only. An empty string is not null, so it is still written.
HttpMessage* HttpMessageManager::encodeHeroInheritanceProtoData(HeroInheritEnum_HeroInheritRequestType type,
                                                                HeroInheritEnum_HeroInheritTyep inheritType,
                                                                const char* heroIdA, const char* heroIdB, int pageNo)
{
    auto request = typedRequest<HeroInheritRequest>(type);
    if (inheritType >= 0) request.set_inherittyep(inheritType);
    if (heroIdA) request.set_heroida(heroIdA);
    if (heroIdB) request.set_heroidb(heroIdB);
    // Page 0 counts as not given here, while encodeGetHeroPartnerEquitListRequest does send a page
    // 0. Do not merge the two checks.
    if (pageNo > 0) request.set_pageno(pageNo);
    return send(request, false);
}

// Moves one protobuf buffer out of the record into the request, chosen by the record's request
// type. The record is used up in that respect: to send again, the caller has to give it a fresh
// buffer. A null record is logged and gives a null return, so callers must test the result before
// passing it on.
HttpMessage* HttpMessageManager::encodeHeroPracticeRequest(HeroPracticeRequestData* record)
{
    if (!record) {
        engine::log("HttpMessageManager: practice request without its record, nothing sent");
        return nullptr;
    }
    auto request = typedRequest<HeroPracticeRequest>(record->getRequestType());
    // The cases come in pairs because a first step and its follow-up carry the same kind of
    // buffer. A new request type with a payload must be added to the matching pair, or it would go
    // out with no more than its type.
    switch (record->getRequestType()) {
    case HeroPracticeEnum_HeroPracticeRequestType_PRACTICE_TYPE:
    case HeroPracticeEnum_HeroPracticeRequestType_PRACTICE:
        // The request becomes the owner and deletes the buffer when this method returns. A missing
        // buffer does not stop the request; the field just stays unset.
        if (record->getPractice()) request.set_allocated_practice(record->getPractice());
        // Has to follow the hand-over, which still reads the pointer. Without this step the record
        // would go on holding a buffer that the request is about to delete.
        record->setPracticeNULL();
        break;
    case HeroPracticeEnum_HeroPracticeRequestType_TO_CLEAR_CD:
    case HeroPracticeEnum_HeroPracticeRequestType_CONFIRM_CLEAR_CD:
        // Same hand-over for the cooldown buffer: first the request takes it, then the record
        // gives it up. Swapping the two lines would lose the payload.
        if (record->getCleanTeam()) request.set_allocated_clearcooldowntips(record->getCleanTeam());
        record->setCleanTeamNULL();
        break;
    case HeroPracticeEnum_HeroPracticeRequestType_TO_UNLOCK_VACANCY:
    case HeroPracticeEnum_HeroPracticeRequestType_CONFIRM_UNLOCK_VACANCY:
        // The unlock buffer follows the same order and ownership as the two above; only the field
        // differs.
        if (record->getUnLock()) request.set_allocated_unlockvacancytips(record->getUnLock());
        record->setUnLockNULL();
        break;
    // Other types send the request type by itself, and buffers the record may hold for them stay
    // where they are.
    default:
        break;
    }
    return send(request, false);
}

// The request type comes from the caller and the skill id is written for all types, so the meaning
// of the id depends on the type.
HttpMessage* HttpMessageManager::encodeStuntRequest(SkillEnum_SkillRequestType type, const std::string& skillId)
{
    auto request = typedRequest<SkillRequest>(type);
    request.set_skillid(skillId);
    return send(request, false);
}

// The id means something different for each of three request types and is stored in a different
// field for each: a hunt id, the wrapper's unique id, or a configuration id. Hunt with "3" sets
// the hunt id to "3" and nothing else. For other types the id is dropped without notice. User info
// is asked for in every case.
HttpMessage* HttpMessageManager::encodeGodHeadRequest(GodHeadEnum_GodHeadRequestType type, const std::string& id)
{
    auto request = typedRequest<GodHeadRequest>(type);
    if (type == GodHeadEnum_GodHeadRequestType_Hunt) request.set_huntid(id);
    if (type == GodHeadEnum_GodHeadRequestType_AddToPackage) request.set_godheadwraperuuid(id);
    if (type == GodHeadEnum_GodHeadRequestType_ExchangeGodhead) request.set_godheadcfgid(id);
    return send(request, true);
}

// isOneKey is an int and is passed on as such, not reduced to true or false. User info is the
// caller's choice here, in contrast to encodeGodHeadRequest.
HttpMessage* HttpMessageManager::encodeGodHeadOneKeyRequest(GodHeadEnum_GodHeadRequestType type, int isOneKey,
                                                            bool needUserInfo)
{
    auto request = typedRequest<GodHeadRequest>(type);
    request.set_isonekey(isOneKey);
    return send(request, needUserInfo);
}

// The list may belong to another player, hence the separate target id; the envelope keeps naming
// the current one.
HttpMessage* HttpMessageManager::encodeHeroInfoGodHeadRequest(const std::string& targetUserId)
{
    auto request = typedRequest<GodHeadRequest>(GodHeadEnum_GodHeadRequestType_RoleGodheadList);
    request.set_targetuserid(targetUserId);
    return send(request, false);
}

// The one place number goes into one of two fields, selected by toPackage: a nonzero value means a
// place in the package, zero a slot on the hero. Place 4 with toPackage 1 sets index to 4 and
// leaves rolegodheadindex unset; with toPackage 0 it is the other way round. The request type does
// not influence this choice, so the caller must pass a type and a flag that fit together.
HttpMessage* HttpMessageManager::encodeGodHeadMoveOrInOrOutlayRequest(GodHeadEnum_GodHeadRequestType type,
                                                                      const std::string& wearerId,
                                                                      const std::string& sourceId, int placeIndex,
                                                                      int toPackage)
{
    auto request = typedRequest<GodHeadRequest>(type);
    request.set_wearerid(wearerId);
    request.set_godheadsourceuuid(sourceId);
    // A package place or a hero's slot.
    if (toPackage != 0) {
        request.set_index(placeIndex);
    } else {
        request.set_rolegodheadindex(placeIndex);
    }
    return send(request, false);
}

// Source and target are both unique ids of the same string type, so the argument order alone tells
// which is which. In this parameter list the wearer comes first.
HttpMessage* HttpMessageManager::encodeGodHeadUpgradeRequest(GodHeadEnum_GodHeadRequestType type,
                                                             const std::string& wearerId, const std::string& sourceId,
                                                             const std::string& targetId)
{
    auto request = typedRequest<GodHeadRequest>(type);
    request.set_wearerid(wearerId);
    request.set_godheadsourceuuid(sourceId);
    request.set_godheadtargeteuuid(targetId);
    return send(request, false);
}

// Fixes the index type and sets no role; use the encoder below for actions on a given role.
HttpMessage* HttpMessageManager::encodeRealmRequest()
{
    return send(typedRequest<RealmRequest>(RealmEnum_RealmRequestType_REALMINDEX), false);
}

// The helper is written for two types, choosing a helper and crossing the disaster. For the others
// it is left out, so a leftover helper id in the caller does not change the bytes or the key.
HttpMessage* HttpMessageManager::encodeRealmTypeRequest(RealmEnum_RealmRequestType type, const std::string& roleId,
                                                        const std::string& helpRoleId)
{
    auto request = typedRequest<RealmRequest>(type);
    request.set_roleid(roleId);
    if (type == RealmEnum_RealmRequestType_SELECTHELPER || type == RealmEnum_RealmRequestType_CROSSINGDISASTER) {
        request.set_helproleid(helpRoleId);
    }
    return send(request, false);
}

// Bag, equipment, shops and recharge

namespace {

// The same shorthand as heroRequest, here for the store service, with the enum type named for the
// same reason.
constexpr auto storeRequest = typedRequest<StoreRequest, StoreEnum_StoreRequestType>;

} // namespace

// The goods type matters for List alone, while the page is written for every type. A call with
// another type and a different goods type gives identical bytes.
HttpMessage* HttpMessageManager::encodeStoreProtoListRequest(StoreEnum_StoreRequestType type,
                                                             StoreEnum_StoreGoodsType goodsType, int pageNo)
{
    StoreRequest request = storeRequest(type);
    if (type == StoreEnum_StoreRequestType_List) request.set_storegoodstype(goodsType);
    request.set_pageno(pageNo);
    return send(request, false);
}

// The temporary store has a request type of its own and takes no goods type.
HttpMessage* HttpMessageManager::encodeTempStoreRequest(int pageNo)
{
    StoreRequest request = storeRequest(StoreEnum_StoreRequestType_TempStoreIndex);
    request.set_pageno(pageNo);
    return send(request, false);
}

HttpMessage* HttpMessageManager::encodeStoreCleanRequest()
{
    return send(storeRequest(StoreEnum_StoreRequestType_Sort), false);
}

// The number of extensions is sent with the Extend type only. A different type, such as one that
// just asks about extending, gives the same bytes whatever times holds.
HttpMessage* HttpMessageManager::encodeStoreExtendRequest(StoreEnum_StoreRequestType type, int times)
{
    StoreRequest request = storeRequest(type);
    if (type == StoreEnum_StoreRequestType_Extend) request.set_extendtimes(times);
    return send(request, false);
}

// Recycling and the other actions place the id differently. Recycle adds it to a repeated field,
// the one encodeEquipmentSaleRequest fills with many ids, while other types use the single id
// field. The count goes out for OpenBox and Recycle and is otherwise ignored. So OpenBox with id
// "9" and count 5 sets id and count, Recycle puts "9" in the list with count 5, and a third type
// sends the id without a count.
HttpMessage* HttpMessageManager::encodeStoreMsgRequest(StoreEnum_StoreRequestType type,
                                                       StoreEnum_GoodsTypeBuf goodsType, const std::string& goodsId,
                                                       int count)
{
    StoreRequest request = storeRequest(type);
    request.set_goodstypebuf(goodsType);
    if (type == StoreEnum_StoreRequestType_OpenBox || type == StoreEnum_StoreRequestType_Recycle) {
        request.set_count(count);
    }
    // Kept apart from the count test above because OpenBox shares the count with Recycle but not
    // the place of the id.
    if (type == StoreEnum_StoreRequestType_Recycle) {
        request.add_shellid(goodsId);
    } else {
        request.set_id(goodsId);
    }
    return send(request, false);
}

// UsePowerTool addresses goods by model id, the other types by the id of the owned item, so the
// caller must pass the kind of id that fits the type. The count is written in all cases, unlike in
// encodeStoreMsgRequest.
HttpMessage* HttpMessageManager::encodeStoreWithIDRequest(StoreEnum_StoreRequestType type, const std::string& id,
                                                          int count)
{
    StoreRequest request = storeRequest(type);
    if (type == StoreEnum_StoreRequestType_UsePowerTool) {
        request.set_modelid(id);
    } else {
        request.set_id(id);
    }
    request.set_count(count);
    return send(request, false);
}

// Uses goodstypebuf, while encodeHeroCardStoreRequest below fills storegoodstype. The two fields
// have different enum types, so the encoders cannot be exchanged for one another.
HttpMessage* HttpMessageManager::encodeHeroPartnerEquipIndexRequest(StoreEnum_StoreRequestType type,
                                                                    StoreEnum_GoodsTypeBuf goodsType,
                                                                    const std::string& goodsId)
{
    StoreRequest request = storeRequest(type);
    request.set_goodstypebuf(goodsType);
    request.set_id(goodsId);
    return send(request, false);
}

// Mind the parameter order: the id comes first and the request type last, the reverse of the store
// encoder above. The enum types keep a swap from compiling.
HttpMessage* HttpMessageManager::encodeHeroCardStoreRequest(const std::string& id, StoreEnum_StoreGoodsType goodsType,
                                                            StoreEnum_StoreRequestType type)
{
    StoreRequest request = storeRequest(type);
    request.set_storegoodstype(goodsType);
    request.set_id(id);
    return send(request, false);
}

// Builds one recycle request for a whole list of equipment and empties the caller's array as a
// side effect. Entries of another class are logged and skipped, but are removed from the array
// like the rest. With two equipments and one other object the request carries two ids and the
// array ends up empty. A null or empty array still gives a request, one without ids, so callers
// should check for an empty selection first. No count is set; the number of ids stands for it.
HttpMessage* HttpMessageManager::encodeEquipmentSaleRequest(engine::Array* equipments)
{
    StoreRequest request = storeRequest(StoreEnum_StoreRequestType_Recycle);
    request.set_goodstypebuf(StoreEnum_GoodsTypeBuf_EQUIPMENT);
    if (equipments) {
        for (engine::Ref* entry : *equipments) {
            // A null entry also fails this cast and takes the logging branch.
            if (const auto* equipment = dynamic_cast<const Equipment*>(entry)) {
                request.add_shellid(equipment->id);
            } else {
                engine::log("HttpMessageManager: a sale entry that is no equipment is left out");
            }
        }
        // Clearing waits until the loop is over, because removing entries while iterating would
        // upset the iteration and could release an equipment before its id is copied.
        equipments->removeAllObjects();
    }
    return send(request, false);
}

// Which arguments are used depends on the type. The page query takes the equipment type, the hero
// and a page; putting on, stripping and buying take the equipment id instead of the page. For
// other types the arguments are all ignored and the request type goes out alone.
HttpMessage* HttpMessageManager::encodeGetHeroPartnerEquitListRequest(EquipmentEnum_RequestType type,
                                                                      EquipmentEnum_EquipmentTypeBuf equipmentType,
                                                                      const std::string& equipmentId,
                                                                      const std::string& heroId, int pageNo)
{
    auto request = typedRequest<EquipmentRequest>(type);
    switch (type) {
    case EquipmentEnum_RequestType_EquipmentPage:
        // Page 0 is a real page and is sent; a negative number leaves the field unset.
        if (pageNo >= 0) request.set_pageno(pageNo);
        request.set_equipmenttype(equipmentType);
        request.set_heroid(heroId);
        break;
    case EquipmentEnum_RequestType_TO_EQUIP:
    case EquipmentEnum_RequestType_STRIP:
    case EquipmentEnum_RequestType_BUY_EQUIP:
        request.set_equipmenttype(equipmentType);
        request.set_equipmentid(equipmentId);
        request.set_heroid(heroId);
        break;
    default:
        break;
    }
    return send(request, false);
}

// needUserInfo stands first in this list and in the one below, whereas elsewhere it comes last.
// Since bools, enums and ints convert among each other to some extent, take care with the argument
// order.
HttpMessage* HttpMessageManager::encodeEquipmentListRequest(bool needUserInfo, EquipmentEnum_EquipmentListType listType,
                                                            int pageNo)
{
    auto request = typedRequest<EquipmentRequest>(EquipmentEnum_RequestType_List);
    request.set_listtype(listType);
    request.set_pageno(pageNo);
    return send(request, needUserInfo);
}

// The same List request as above with an equipment id added, which marks the item the targets are
// for. It travels under the Equipment command and not under the inheritance one.
HttpMessage* HttpMessageManager::encodeEquipmentInheriteTargetListRequest(bool needUserInfo,
                                                                          EquipmentEnum_EquipmentListType listType,
                                                                          const std::string& equipmentId, int pageNo)
{
    auto request = typedRequest<EquipmentRequest>(EquipmentEnum_RequestType_List);
    request.set_equipmentid(equipmentId);
    request.set_listtype(listType);
    request.set_pageno(pageNo);
    return send(request, needUserInfo);
}

HttpMessage* HttpMessageManager::encodeEquipmentEnhanceListRequest(const std::string& equipmentId)
{
    auto request = typedRequest<EquipmentEnhanceRequest>(EquipmentEnhanceEnum_RequestType_EnhanceIndex);
    request.set_equipmentid(equipmentId);
    return send(request, false);
}

// The item id is the only thing it shares with the index request above; the number of enhancements
// is sent as given, with no lower bound applied here.
HttpMessage* HttpMessageManager::encodeEquipmentEnhanceRequest(const std::string& equipmentId, int count,
                                                               bool needUserInfo)
{
    auto request = typedRequest<EquipmentEnhanceRequest>(EquipmentEnhanceEnum_RequestType_Enhance);
    request.set_equipmentid(equipmentId);
    request.set_enhancecount(count);
    return send(request, needUserInfo);
}

// The request type is the last argument, and the item id is written for all types.
HttpMessage* HttpMessageManager::encodeEquipmentSynthetizeRequest(const std::string& equipmentId,
                                                                  EquipmentSynthetizeEnum_RequestType type)
{
    auto request = typedRequest<EquipmentSynthetizeRequest>(type);
    request.set_equipmentid(equipmentId);
    return send(request, false);
}

HttpMessage* HttpMessageManager::encodeEquipmentInheriteIndexRequest()
{
    auto request = typedRequest<EquipmentInheriteRequest>(EquipmentInheriteEnum_RequestType_Index);
    request.set_sourceequipid("");
    return send(request, false);
}

// Source and target are adjacent strings, so a swap compiles and would turn the inheritance round.
// Both are written for whatever type is passed.
HttpMessage* HttpMessageManager::encodeEquipmentInheriteRequest(EquipmentInheriteEnum_RequestType type,
                                                                const std::string& sourceId,
                                                                const std::string& targetId)
{
    auto request = typedRequest<EquipmentInheriteRequest>(type);
    request.set_sourceequipid(sourceId);
    request.set_targetequipid(targetId);
    return send(request, false);
}

// Expects the model id of the goods, which is shared by all items of a kind, and not the id of an
// owned item.
HttpMessage* HttpMessageManager::encodeMaterialIndexRequest(const std::string& goodsModelId)
{
    auto request = typedRequest<MaterialRequest>(MaterialEnum_MaterialRequestType_ObtainPlace);
    request.set_goodmodelid(goodsModelId);
    return send(request, false);
}

// All three values are written whatever the type. Callers should pass constant values where one
// has no meaning, since an accidental difference in the page also changes the key.
HttpMessage* HttpMessageManager::encodeSynthesisRequest(SythesisEnum_SythesisRequestType type,
                                                        SythesisEnum_SynthetizeTypeBuf synthetizeType,
                                                        const std::string& synthesisId, int pageNo)
{
    auto request = typedRequest<SythesisRequest>(type);
    request.set_synthetizetype(synthetizeType);
    request.set_synthesisid(synthesisId);
    request.set_pageno(pageNo);
    return send(request, false);
}

// The item type is a plain int in this request, so the compiler does not check it against an enum.
HttpMessage* HttpMessageManager::encodeShopListRequest(int shopItemType, int pageNo)
{
    auto request = typedRequest<ShopRequest>(ShopEnum_ShopRequestType_INDEX);
    request.set_shopitemtype(shopItemType);
    request.set_pageno(pageNo);
    return send(request, false);
}

// The caller decides whether the reply should bring user info; the flag sits in the envelope
// header, so it changes the data but not the key.
HttpMessage* HttpMessageManager::encodeShopBuyRequest(const std::string& salesItemId, int count, bool needUserInfo)
{
    auto request = typedRequest<ShopRequest>(ShopEnum_ShopRequestType_BUY);
    request.set_salesitemid(salesItemId);
    request.set_count(count);
    return send(request, needUserInfo);
}

// No item id is set, because the request type alone says what is bought.
HttpMessage* HttpMessageManager::encodeShopBuyPowerRequest(ShopEnum_ShopRequestType type, int count, bool needUserInfo)
{
    auto request = typedRequest<ShopRequest>(type);
    request.set_count(count);
    return send(request, needUserInfo);
}

// One of two encoders that ask for background handling. The flag is spelled out as the third
// argument, and the message is marked so that its stored reply is kept apart from a foreground one
// with the same key.
HttpMessage* HttpMessageManager::encodeShopGetPowerRequestAsyn()
{
    return send(typedRequest<ShopRequest>(ShopEnum_ShopRequestType_GET_CURRENT_POWER), false, true);
}

// The sales item id is written for all types, so a request that concerns no single item needs a
// neutral value from the caller.
HttpMessage* HttpMessageManager::encodeMysteryMallRequest(MysteriousShopEnum_MysteriousShopRequestType type,
                                                          const std::string& salesItemId)
{
    auto request = typedRequest<MysteriousShopRequest>(type);
    request.set_salesitemid(salesItemId);
    return send(request, false);
}

HttpMessage* HttpMessageManager::encodeChargeLitRequest()
{
    return send(typedRequest<ChargeRequest>(ChargeEnum_ChargeRequestType_GET_CHARGE_LIST), false);
}

// The item id is written whether or not the type refers to an item; keep it the same across calls
// that should share a key.
HttpMessage* HttpMessageManager::encodeVipListRequest(VipEnum_VipRequestType type, const std::string& vipItemId)
{
    auto request = typedRequest<VipRequest>(type);
    request.set_vipitemid(vipItemId);
    return send(request, false);
}

// Dungeons, formation, arena, boss, tower, duel and ranks

HttpMessage* HttpMessageManager::encodeCopyMapNormalRequest(MapEnum_MapRequestType type)
{
    return send(typedRequest<MapRequest>(type), false);
}

// The request type gives the two strings and the number their meaning, so read the case before
// changing a caller. The first string may be a rival, a map, an army or a map node; the second a
// map or a node. With NORMALCOPY_ONHOOK, first "12", second "3" and number 5, the request gets
// rival "12" and an on-hook count of 5, and "3" is dropped. User info is asked for in every case.
HttpMessage* HttpMessageManager::encodeCopyMapNormalIndexRequest(MapEnum_MapRequestType type, const std::string& first,
                                                                 const std::string& second, int number)
{
    auto request = typedRequest<MapRequest>(type);
    switch (type) {
    case MapEnum_MapRequestType_NORMALCOPY_FIGHT:
    case MapEnum_MapRequestType_ELITECOPY_TO_RESET:
        request.set_rivalid(first);
        request.set_mapnodeid(second);
        break;
    // Elite fights pair the rival with a map, normal fights with a map node. That is why the two
    // fight types cannot share a case.
    case MapEnum_MapRequestType_ELITECOPY_FIGHT:
        request.set_rivalid(first);
        request.set_mapid(second);
        break;
    case MapEnum_MapRequestType_ELITECOPY_MAP_INDEX:
    case MapEnum_MapRequestType_ELITECOPY_ONHOOK:
    case MapEnum_MapRequestType_BEFORE__BUY_AWARD_TIMES:
        request.set_mapid(first);
        request.set_mapnodeid(second);
        break;
    case MapEnum_MapRequestType_ARMYCOPY_BUILD:
    case MapEnum_MapRequestType_ARMYCOPY_RANDO_JOIN_ARMY:
        request.set_mapid(first);
        break;
    // Dismissing sends no arguments at all. The empty case is needed to keep this type from
    // reaching the default, which would set a map node.
    case MapEnum_MapRequestType_ARMYCOPY_DISMISS:
        break;
    case MapEnum_MapRequestType_ARMYCOPY_JOIN:
    case MapEnum_MapRequestType_ARMYCOPY_REFRESH_ARMY:
        request.set_armyid(first);
        request.set_mapid(second);
        break;
    // The number is a repeat count here and a page in the army map index; in the remaining cases
    // it is ignored.
    case MapEnum_MapRequestType_NORMALCOPY_ONHOOK:
        request.set_rivalid(first);
        request.set_onhookcount(number);
        break;
    case MapEnum_MapRequestType_ELITECOPY_RESET:
        request.set_rivalid(first);
        break;
    case MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX:
        request.set_mapid(first);
        request.set_pageno(number);
        break;
    // A type not listed above is taken to concern a map node, so a new type whose first argument
    // means something else needs a case of its own.
    default:
        request.set_mapnodeid(first);
        break;
    }
    return send(request, true);
}

// The army id arrives as an int but the field holds text, so 42 is sent as "42". The other army
// encoders already receive it as a string.
HttpMessage* HttpMessageManager::encodeCopyAutoBeginRequest(MapEnum_MapRequestType type, int armyId, bool autoBegin)
{
    auto request = typedRequest<MapRequest>(type);
    request.set_armyid(std::to_string(armyId));
    request.set_autobegin(autoBegin);
    return send(request, true);
}

// Names both the army and the player to remove, as neither can be taken from the envelope, which
// holds the current player.
HttpMessage* HttpMessageManager::encodeCopyMapKickRequest(MapEnum_MapRequestType type, const std::string& armyId,
                                                          const std::string& playerId)
{
    auto request = typedRequest<MapRequest>(type);
    request.set_armyid(armyId);
    request.set_playerid(playerId);
    return send(request, false);
}

HttpMessage* HttpMessageManager::encodeEmBattleIndexRequest()
{
    return send(typedRequest<EmbattleRequest>(EmbattleEnum_EmbattleRequestType_Index), false);
}

// Sends the formation as one entry per hero that has a place, in the order of the array. Null
// entries, objects of another class and heroes without a place are skipped silently. Three heroes
// of whom one has no place give two entries. The array is left as it was, unlike in
// encodeEquipmentSaleRequest, and a null array gives a request with no entries.
HttpMessage* HttpMessageManager::encodeEmBattleRequest(const engine::Array* heroes)
{
    auto request = typedRequest<EmbattleRequest>(EmbattleEnum_EmbattleRequestType_Embattle);
    if (heroes) {
        for (const engine::Ref* entry : *heroes) {
            const auto* hero = dynamic_cast<const EmBattleIndex*>(entry);
            // The cast result is tested before placeIndex is read; the order of the two conditions
            // matters.
            if (!hero || hero->placeIndex == EmBattleIndex::kNoPlace) continue;
            // The entry belongs to the request, so it must not be deleted here, and the pointer is
            // good only while the request lives.
            EmbattleBuf* place = request.add_embattlebuf();
            place->set_id(hero->id);
            place->set_index(hero->placeIndex);
            // A hero counts as taken down only when the reserve index equals the special value
            // kTakenDown; any other value means up. The place index is still sent for a hero taken
            // down.
            place->set_upordown(hero->reserveIndex == EmBattleIndex::kTakenDown ? EmbattleBuf_UpOrDown_DOWN
                                                                                 : EmbattleBuf_UpOrDown_UP);
        }
    }
    return send(request, false);
}

// The page is used by the ranking alone; for the other types it is dropped and has no influence on
// the key.
HttpMessage* HttpMessageManager::encodeArenaRequest(ArenaEnum_ArenaRequestType type, int pageNo)
{
    auto request = typedRequest<ArenaRequest>(type);
    if (type == ArenaEnum_ArenaRequestType_RANK) request.set_pageno(pageNo);
    return send(request, false);
}

// The rival id comes from the caller, and so does the choice whether user info returns with the
// fight.
HttpMessage* HttpMessageManager::encodeArenaFightRequest(const std::string& rivalId, bool needUserInfo)
{
    auto request = typedRequest<ArenaRequest>(ArenaEnum_ArenaRequestType_FIGHT);
    request.set_rivalid(rivalId);
    return send(request, needUserInfo);
}

// Match requests from this encoder ask for user info, but the fight below does not.
HttpMessage* HttpMessageManager::encodeMatchRequest(MatchEnum_MatchRequestType type)
{
    return send(typedRequest<MatchRequest>(type), true);
}

HttpMessage* HttpMessageManager::encodeMatchFightRequest(const std::string& rivalId)
{
    auto request = typedRequest<MatchRequest>(MatchEnum_MatchRequestType_MATCH_FIGHT);
    request.set_rivalid(rivalId);
    return send(request, false);
}

namespace {

// The same kind of shorthand as heroRequest. The six boss encoders below set nothing beyond the
// request type, so the same encoder gives the same content each time.
constexpr auto bossRequest = typedRequest<BossRequest, BossEnum_BossRequestType>;

} // namespace

HttpMessage* HttpMessageManager::encodeBossIndexDataRequest()
{
    return send(bossRequest(BossEnum_BossRequestType_INDEX), false);
}

HttpMessage* HttpMessageManager::encodeBossFightRequest()
{
    return send(bossRequest(BossEnum_BossRequestType_FIGHT), false);
}

// Revival here and rebirth below are known to the protocol as the normal and the advanced attack
// enhancement. Search for those enum names when following the request further.
HttpMessage* HttpMessageManager::encodeBossRevivalRequest()
{
    return send(bossRequest(BossEnum_BossRequestType_ATTACK_ENHANCE_NORMAL), false);
}

HttpMessage* HttpMessageManager::encodeBossRebirthRequest()
{
    return send(bossRequest(BossEnum_BossRequestType_ATTACK_ENHANCE_ADVANCE), false);
}

// Asks for the index of rewards and takes nothing; encodeTakeBossHarmAwardRequest is the one that
// claims them.
HttpMessage* HttpMessageManager::encodeBossHarmAwardDetailRequest()
{
    return send(bossRequest(BossEnum_BossRequestType_REWARDS_INDEX), false);
}

HttpMessage* HttpMessageManager::encodeTakeBossHarmAwardRequest()
{
    return send(bossRequest(BossEnum_BossRequestType_REWARD_TAKE), false);
}

// Id and page are both written for all types, so an unused one still becomes part of the bytes and
// the key.
HttpMessage* HttpMessageManager::encodeClimbTowerRequest(ClimbTowerEnum_ClimbTowerRequestType type,
                                                         const std::string& id, int pageNo)
{
    auto request = typedRequest<ClimbTowerRequest>(type);
    request.set_id(id);
    request.set_pageno(pageNo);
    return send(request, false);
}

HttpMessage* HttpMessageManager::encodeRankRequest(RankEnum_RankRequestType type, int pageNo)
{
    auto request = typedRequest<RankRequest>(type);
    request.set_pageno(pageNo);
    return send(request, false);
}

// Encodes one fixed sample unit and takes no input, so its content is the same on each call. It is
// the single encoder whose message carries no request type.
HttpMessage* HttpMessageManager::encodeBattleMsgRequest()
{
    UnitList units;
    Unit* unit = units.add_unit();
    unit->set_id("1");
    unit->set_name("test unit");
    unit->set_hp(100);
    unit->set_level(5);
    unit->set_status(State_Normal);
    return send(units, false);
}

// Friends, mail, chat, announcements, guild and customer service

namespace {

FriendRequest friendRequest(FriendEnum_FriendRequestType type)
{
    return typedRequest<FriendRequest>(type);
}

// Builds on the overload above and adds a user id, so a change there reaches the friend requests
// of all three helpers.
FriendRequest friendRequest(FriendEnum_FriendRequestType type, const std::string& userId)
{
    FriendRequest request = friendRequest(type);
    request.set_userid(userId);
    return request;
}

FriendRequest friendPageRequest(FriendEnum_FriendRequestType type, int pageNo)
{
    FriendRequest request = friendRequest(type);
    request.set_pageno(pageNo);
    return request;
}

// The message type is set for every mail request, and the overload with an id starts from this
// one.
MessageRequest messageRequest(MessageEnum_RequestType type, MessageEnum_MessageType messageType)
{
    auto request = typedRequest<MessageRequest>(type);
    request.set_messagetype(messageType);
    return request;
}

MessageRequest messageRequest(MessageEnum_RequestType type, MessageEnum_MessageType messageType,
                              const std::string& id)
{
    MessageRequest request = messageRequest(type, messageType);
    request.set_id(id);
    return request;
}

// Shorthand for guild requests, used by the three clique encoders below.
constexpr auto cliqueRequest = typedRequest<CliqueRequest, CliqueEnum_CliqueRequestType>;

} // namespace

HttpMessage* HttpMessageManager::encodeFriendListRequest(int pageNo)
{
    return send(friendPageRequest(FriendEnum_FriendRequestType_LIST, pageNo),
                false);
}

HttpMessage* HttpMessageManager::encodeFriendBlackListRequest(int pageNo)
{
    return send(friendPageRequest(FriendEnum_FriendRequestType_BLACKLIST_INDEX, pageNo), false);
}

// ADD_FRIEND accepts two ways of naming the person: a numeric serial id here, or a user id in the
// encoder below. Each sets its own field and leaves the other unset.
HttpMessage* HttpMessageManager::encodeFriendAddByIDRequest(int serialId)
{
    FriendRequest request = friendRequest(FriendEnum_FriendRequestType_ADD_FRIEND);
    request.set_serialid(serialId);
    return send(request, false);
}

HttpMessage* HttpMessageManager::encodeFriendAddByUserIdRequest(const std::string& userId)
{
    return send(friendRequest(FriendEnum_FriendRequestType_ADD_FRIEND, userId),
                false);
}

// Adds one repeated entry per id in the order given, and duplicates are kept. An empty vector
// still gives a request, one without ids, so check for that before calling.
HttpMessage* HttpMessageManager::encodeFriendAddByListRequest(const std::vector<std::string>& userIds)
{
    FriendRequest request = friendRequest(FriendEnum_FriendRequestType_BATCH_ADD_FRIENDS);
    for (const std::string& userId : userIds) request.add_fuserid(userId);
    return send(request, false);
}

HttpMessage* HttpMessageManager::encodeFriendRecommendListRequest()
{
    return send(friendRequest(FriendEnum_FriendRequestType_RECOMMAND_FRIENDS),
                false);
}

HttpMessage* HttpMessageManager::encodeFriendInfoByUserID(const std::string& userId)
{
    return send(friendRequest(FriendEnum_FriendRequestType_GET_FRIEND_INDEX, userId), false);
}

// A friend request under the friend service's command, although it is meant for ranks; RankRequest
// is not involved.
HttpMessage* HttpMessageManager::encodeRankUserInfoRequest(const std::string& userId)
{
    return send(friendRequest(FriendEnum_FriendRequestType_RANK_DETAIL_DATA, userId), false);
}

HttpMessage* HttpMessageManager::encodeBlackListByUserIdRequest(const std::string& userId)
{
    return send(friendRequest(FriendEnum_FriendRequestType_ADDTO_BLACKLIST, userId), false);
}

// Undoes encodeBlackListByUserIdRequest for the same user id; the two differ in the request type
// alone.
HttpMessage* HttpMessageManager::encodeCancelBlackListByUserIdRequest(const std::string& userId)
{
    return send(friendRequest(FriendEnum_FriendRequestType_REMOVEOUT_BLACKLIST, userId), false);
}

HttpMessage* HttpMessageManager::encodeDeleteFriendByUserIdRequest(const std::string& userId)
{
    return send(friendRequest(FriendEnum_FriendRequestType_DELETE_FRIEND, userId),
                false);
}

// The signature travels in the general content field of the friend request.
HttpMessage* HttpMessageManager::encodeSignatureChangeRequest(const std::string& signature)
{
    FriendRequest request = friendRequest(FriendEnum_FriendRequestType_UPDATE_SIGNATURE);
    request.set_content(signature);
    return send(request, false);
}

// Takes the ranking type from the caller and reuses the paging helper, so flower ranks belong to
// the friend service too.
HttpMessage* HttpMessageManager::encodeFlowerRankRequest(FriendEnum_FriendRequestType type, int pageNo)
{
    return send(friendPageRequest(type, pageNo), false);
}

HttpMessage* HttpMessageManager::encodeFlowerSelectRoleRequest(const std::string& userId)
{
    return send(friendRequest(FriendEnum_FriendRequestType_SELECT_GIVE_FLOWER_TARGET, userId), false);
}

// Starts from the helper that sets the receiver's id, then adds the flower. Both are written for
// whatever type is passed.
HttpMessage* HttpMessageManager::encodeFlowerGiveRequest(FriendEnum_FriendRequestType type, const std::string& userId,
                                                         const std::string& flowerId)
{
    FriendRequest request = friendRequest(type, userId);
    request.set_flowerid(flowerId);
    return send(request, false);
}

// Handles a mail through the friend service and by a numeric mail id, whereas the encoders for
// MessageRequest below use string ids. The two kinds are not interchangeable.
HttpMessage* HttpMessageManager::encodeMessageHandleRequest(FriendEnum_FriendRequestType type, int mailId)
{
    FriendRequest request = friendRequest(type);
    request.set_mailid(mailId);
    return send(request, false);
}

HttpMessage* HttpMessageManager::encodeMessageAddRequest(FriendEnum_FriendRequestType type, const std::string& userId)
{
    return send(friendRequest(type, userId), false);
}

// The page takes the place of the id that the following mail encoders send.
HttpMessage* HttpMessageManager::encodeMessageListRequest(MessageEnum_RequestType type,
                                                          MessageEnum_MessageType messageType, int pageNo)
{
    MessageRequest request = messageRequest(type, messageType);
    request.set_pageno(pageNo);
    return send(request, false);
}

// This encoder and those for getting, battle and deleting have the same body. The type argument
// alone decides what is asked, so equal arguments give equal bytes and keys through any of the
// four.
HttpMessage* HttpMessageManager::encodeMessageListWithOneRequest(MessageEnum_RequestType type,
                                                                 MessageEnum_MessageType messageType,
                                                                 const std::string& id)
{
    return send(messageRequest(type, messageType, id), false);
}

HttpMessage* HttpMessageManager::encodeMessageGetRequest(MessageEnum_RequestType type,
                                                         MessageEnum_MessageType messageType, const std::string& id)
{
    return send(messageRequest(type, messageType, id), false);
}

HttpMessage* HttpMessageManager::encodeMessageBattleRequest(MessageEnum_RequestType type,
                                                            MessageEnum_MessageType messageType, const std::string& id)
{
    return send(messageRequest(type, messageType, id), false);
}

// Writes the message type twice, once on the request through the helper and once on the nested
// message; a change must reach both. The sender comes before the receiver in the parameter list,
// and both are strings.
HttpMessage* HttpMessageManager::encodeMessageSaveRequest(MessageEnum_RequestType type,
                                                          MessageEnum_MessageType messageType,
                                                          const std::string& senderId, const std::string& receiver,
                                                          const std::string& content)
{
    MessageRequest request = messageRequest(type, messageType);
    // mutable_message creates the nested message inside the request, which owns it, so unlike the
    // set_allocated fields there is nothing to hand over or release.
    MessageBuf* message = request.mutable_message();
    message->set_receiver(receiver);
    message->set_senderid(senderId);
    message->set_content(content);
    message->set_type(messageType);
    return send(request, false);
}

HttpMessage* HttpMessageManager::encodeMessageDeleteRequest(MessageEnum_RequestType type,
                                                            MessageEnum_MessageType messageType, const std::string& id)
{
    return send(messageRequest(type, messageType, id), false);
}

// A new start time gives new bytes and so a new key, which means that two polls share a key only
// when they ask from the same time.
HttpMessage* HttpMessageManager::encodeChatListRequest(ChatEnum_ChatType chatType, long long fromTime)
{
    auto request = typedRequest<ChatRequest>(ChatEnum_ChatRequestType_Get);
    request.set_chattype(chatType);
    request.set_fromtime(fromTime);
    return send(request, false);
}

// The time goes into the same field that the list request uses as its starting point. The text and
// nickname sit in the nested chat entry, the chat type on the request itself.
HttpMessage* HttpMessageManager::encodeChatSaveRequest(ChatEnum_ChatType chatType, const std::string& nickName,
                                                       const std::string& content, long long time)
{
    auto request = typedRequest<ChatRequest>(ChatEnum_ChatRequestType_Save);
    request.set_fromtime(time);
    request.set_chattype(chatType);
    ChatBuf* chat = request.mutable_chatbuf();
    chat->set_content(content);
    chat->set_nickname(nickName);
    return send(request, false);
}

// The two situations use different services: before login the request goes out under the pre-login
// command, afterwards under the announcement command. The unnamed string has no effect on either.
HttpMessage* HttpMessageManager::encodeAnnoucementRequest(const std::string&, bool atLogin)
{
    if (atLogin) {
        return send(typedRequest<PreLoginRequest>(PreLoginEnum_PreLoginRequestType_GetAnnouncement), false);
    }
    return send(typedRequest<AnnouncementRequest>(AnnouncementEnum_AnnouncementRequestType_INDEX), false);
}

HttpMessage* HttpMessageManager::encodeAnnoucementDetailRequest(const std::string& announcementId)
{
    auto request = typedRequest<AnnouncementRequest>(AnnouncementEnum_AnnouncementRequestType_BROWSE);
    request.set_announcementid(announcementId);
    return send(request, false);
}

// Writes all nine arguments into the request without looking at the type. Callers need neutral
// values for what a type does not use, and should use the same ones each time: two calls for the
// same page that differ in an unused count produce different bytes and therefore different keys.
HttpMessage* HttpMessageManager::encodeCliqueRequest(CliqueEnum_CliqueRequestType type,
                                                     CliqueEnum_CliqueExploitType exploitType,
                                                     CliqueEnum_CliqueMammonType mammonType,
                                                     CliqueEnum_CliqueRankTypeBuf rankType,
                                                     CliqueEnum_CliqueSoulBuildingBuf soulBuildingType,
                                                     const std::string& id, const std::string& content, int count,
                                                     int pageNo)
{
    CliqueRequest request = cliqueRequest(type);
    request.set_exploittype(exploitType);
    request.set_mammontype(mammonType);
    request.set_cliqueranktype(rankType);
    request.set_soulbuildingtype(soulBuildingType);
    request.set_id(id);
    request.set_content(content);
    request.set_count(count);
    request.set_pageno(pageNo);
    return send(request, false);
}

// Sends the bare type and leaves all other fields unset, so its bytes differ from those of
// encodeCliqueRequest with the same type and neutral arguments.
HttpMessage* HttpMessageManager::encodeCliqueUpgradeRequest(CliqueEnum_CliqueRequestType type)
{
    return send(cliqueRequest(type), false);
}

// The member goes into the general id field, the same one that encodeCliqueRequest fills, and the
// new position into a field used by this encoder alone.
HttpMessage* HttpMessageManager::encodeCliquePositionRequest(CliqueEnum_CliqueRequestType type,
                                                             CliqueEnum_CliquePositionTypeBuf positionType,
                                                             const std::string& memberId)
{
    CliqueRequest request = cliqueRequest(type);
    request.set_cliquepositiontype(positionType);
    request.set_id(memberId);
    return send(request, false);
}

// Works like encodeHeroPracticeRequest: the record's type selects which buffer moves into the
// request, the record then gives it up, and a null record is logged and returns null. The caller
// must test for that null, and has to put a fresh buffer into the record before submitting again.
HttpMessage* HttpMessageManager::encodeCustomerSymRequest(CustomerSymReqData* record)
{
    if (!record) {
        engine::log("HttpMessageManager: customer-service request without its record, nothing sent");
        return nullptr;
    }
    auto request = typedRequest<CustomerServiceSystemRequest>(record->getRequestType());
    switch (record->getRequestType()) {
    case CustomerServiceSystemEnum_CustomerServiceSystemRequestType_SUBMIT:
        // Ownership passes to the request, which deletes the question after it has been
        // serialised; the line below makes the record let go of it first.
        if (record->getQuestion()) request.set_allocated_question(record->getQuestion());
        record->setQuestionNULL();
        break;
    case CustomerServiceSystemEnum_CustomerServiceSystemRequestType_EVALUATE:
        if (record->getEvaluate()) request.set_allocated_evaluate(record->getEvaluate());
        record->setEvaluateNULL();
        break;
    case CustomerServiceSystemEnum_CustomerServiceSystemRequestType_VIEW_QUESTIONS_LIST:
        // The list needs a page and no buffer, so the record stays unchanged and can be used again
        // for the next page.
        request.set_pageno(record->getPageNo());
        break;
    case CustomerServiceSystemEnum_CustomerServiceSystemRequestType_VIEW_QUESTION_DETAIL:
        if (record->getQuestion()) request.set_allocated_question(record->getQuestion());
        // The question is given up here as well, so paging through the details of one question
        // needs the buffer set again for each page.
        record->setQuestionNULL();
        request.set_pageno(record->getPageNo());
        break;
    default:
        break;
    }
    return send(request, false);
}

// Activities, gifts and tasks

namespace {

// Shared by the three general activity encoders, so equal arguments give the same content through
// all of them.
GeneralActivityRequest generalActivityRequest(GeneralActivityEnum_GeneralActivityRequestType type,
                                              const std::string& activityCfgId)
{
    auto request = typedRequest<GeneralActivityRequest>(type);
    request.set_generalactivitycfgid(activityCfgId);
    return request;
}

} // namespace

// User info is asked for with all activity types here, whereas the general activity requests below
// pass false.
HttpMessage* HttpMessageManager::encodeActivityRequest(ActivityEnum_ActivityRequestType type)
{
    return send(typedRequest<ActivityRequest>(type), true);
}

HttpMessage* HttpMessageManager::encodeMoneyCharmRequest(MoneyCharmEnum_MoneyCharmRequestType type, bool needUserInfo)
{
    return send(typedRequest<MoneyCharmRequest>(type), needUserInfo);
}

HttpMessage* HttpMessageManager::encodeGiftListRequest()
{
    return send(typedRequest<GiftRequest>(GiftEnum_GiftRequestType_Get), false);
}

// Take and other gift actions share this form. The parameter order is key, gift type, request
// type, and the different enum types catch a swap of the last two.
HttpMessage* HttpMessageManager::encodeGiftTakeRequest(const std::string& keyId, GiftEnum_GiftType giftType,
                                                       GiftEnum_GiftRequestType type)
{
    auto request = typedRequest<GiftRequest>(type);
    request.set_gifttype(giftType);
    request.set_keyid(keyId);
    return send(request, false);
}

// Addresses the gift by its configuration id, not by the key id used for taking it, and fixes the
// gift type to RUSH.
HttpMessage* HttpMessageManager::encodeRushLevelGiftDetailRequest(const std::string& giftCfgId)
{
    auto request = typedRequest<GiftRequest>(GiftEnum_GiftRequestType_DETAIL);
    request.set_gifttype(GiftEnum_GiftType_RUSH);
    request.set_giftcfgid(giftCfgId);
    return send(request, false);
}

// Rush level gifts of this form belong to the general activity service, while the detail request
// above goes to the gift service.
HttpMessage* HttpMessageManager::encodeRushLevelGiftRequest(GeneralActivityEnum_GeneralActivityRequestType type,
                                                            const std::string& activityCfgId)
{
    return send(generalActivityRequest(type, activityCfgId), false);
}

HttpMessage* HttpMessageManager::encodeActivityGiftRequest(GeneralActivityEnum_GeneralActivityRequestType type,
                                                           const std::string& activityCfgId)
{
    return send(generalActivityRequest(type, activityCfgId), false);
}

// The background counterpart of encodeActivityGiftRequest. Both produce the same content and key
// for the same arguments, and the asynchronous flag keeps their replies apart. The unnamed bool is
// ignored: the request is in the background whatever it says.
HttpMessage* HttpMessageManager::encodeActivityGiftRequestAsyn(GeneralActivityEnum_GeneralActivityRequestType type,
                                                               const std::string& activityCfgId, bool)
{
    return send(generalActivityRequest(type, activityCfgId), false, true);
}

HttpMessage* HttpMessageManager::encodeReChargeActivityRequest(RechargeActivityEnum_RechargeActivityRequestType type,
                                                               int giftId)
{
    RechargeActivityRequest request;
    // The type field is called request in this message, so typedRequest cannot fill it and the
    // type is set by hand.
    request.set_request(type);
    request.set_giftid(giftId);
    return send(request, false);
}

HttpMessage* HttpMessageManager::encodeConsumeActivityRequest(ConsumeActivityEnum_ConsumeActivityRequestType type,
                                                              int consumeIndex)
{
    ConsumeActivityRequest request;
    // Set directly for the same reason as in the recharge request; leaving this out would send a
    // request without its type.
    request.set_request(type);
    request.set_consumeindex(consumeIndex);
    return send(request, false);
}

HttpMessage* HttpMessageManager::encodeFirstChargeRequest(FirstRechargeGiftEnum_FirstRechargeGiftRequestType type)
{
    return send(typedRequest<FirstRechargeGiftRequest>(type), false);
}

// Goes to the rebate service, and the rebate id is written for all types.
HttpMessage* HttpMessageManager::encodeTreasureBowlRequest(RebateEnum_RebateRequestType type,
                                                           const std::string& rebateId)
{
    auto request = typedRequest<RebateRequest>(type);
    request.set_rebateid(rebateId);
    return send(request, false);
}

// All arguments are written for every type, but user info is asked for only with the type TASK.
// Another type that changes what the player owns would need to be added to the comparison below if
// its reply should bring user info as well.
HttpMessage* HttpMessageManager::encodeTaskRequest(TaskEnum_TaskRequestType type, TaskEnum_TaskTypeBuf taskType,
                                                   const std::string& taskId, int pageNo)
{
    auto request = typedRequest<TaskRequest>(type);
    request.set_tasktype(taskType);
    request.set_taskid(taskId);
    request.set_pageno(pageNo);
    return send(request, type == TaskEnum_TaskRequestType_TASK);
}
