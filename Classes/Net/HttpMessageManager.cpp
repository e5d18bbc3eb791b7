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
#include "DebugService.pb.h"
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
#include "requestheader.pb.h"
#include "SelectCareerService.pb.h"
#include "SessionService.pb.h"
#include "ShopService.pb.h"
#include "SkillService.pb.h"
#include "storeService.pb.h"
#include "SynthesisService.pb.h"
#include "TaskService.pb.h"
#include "VipService.pb.h"

#include <google/protobuf/message_lite.h>

namespace {

// A request message with only its request type set; the encoders fill in the rest.
template <class Request, class Type>
Request typedRequest(Type type)
{
    Request request;
    request.set_requesttype(type);
    return request;
}

} // namespace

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

#if GAME_DEVELOPER_TOOLS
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
#endif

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

#if GAME_DEVELOPER_TOOLS
HttpMessage* HttpMessageManager::encodeBattleDebugRequest(const std::string& userId)
{
    DebugRequest request;
    request.set_requesttype(DebugEnum_DebugRequestType_LAST_BATTLE);
    request.set_userid(userId);
    return wrap(RequestEnum_Command_DebugService, request, false);
}
#endif

// Heroes, skills, god heads and realm

namespace {

constexpr auto heroRequest = typedRequest<HeroRequest, HeroEnum_HeroRequestType>;

} // namespace

HttpMessage* HttpMessageManager::encodeMainScenePartnerRequest()
{
    return wrap(RequestEnum_Command_Hero, heroRequest(HeroEnum_HeroRequestType_IndexListHero), true);
}

HttpMessage* HttpMessageManager::encodeMainDetailsRequest()
{
    return wrap(RequestEnum_Command_Hero, heroRequest(HeroEnum_HeroRequestType_Detail), true);
}

HttpMessage* HttpMessageManager::encodeGetHeroPartnerListRequest()
{
    return wrap(RequestEnum_Command_Hero, heroRequest(HeroEnum_HeroRequestType_ListHero), false);
}

HttpMessage* HttpMessageManager::encodeGetHeroPartnerByOtherListRequest(const std::string& otherUserId)
{
    HeroRequest request = heroRequest(HeroEnum_HeroRequestType_ListHero);
    request.set_otheruserid(otherUserId);
    return wrap(RequestEnum_Command_Hero, request, false);
}

HttpMessage* HttpMessageManager::encodeHeroDropOutRequest(const std::string& heroId)
{
    HeroRequest request = heroRequest(HeroEnum_HeroRequestType_DropOut);
    request.set_heroid(heroId);
    return wrap(RequestEnum_Command_Hero, request, false);
}

HttpMessage* HttpMessageManager::encodeHeroPartnerIndexRequest(HeroEnum_HeroRequestType, const std::string& heroId)
{
    HeroRequest request = heroRequest(HeroEnum_HeroRequestType_GetRoleInfo);
    request.set_heroid(heroId);
    return wrap(RequestEnum_Command_Hero, request, false);
}

HttpMessage* HttpMessageManager::encodeHeroSoulRequest(HeroEnum_HeroRequestType type, const std::string& id, int pageNo)
{
    HeroRequest request = heroRequest(type);
    if (type == HeroEnum_HeroRequestType_ListCandidates) request.set_pageno(pageNo);
    if (type == HeroEnum_HeroRequestType_Invite) request.set_heromodelid(id);
    if (type == HeroEnum_HeroRequestType_Recall) request.set_heroid(id);
    return wrap(RequestEnum_Command_Hero, request, false);
}

HttpMessage* HttpMessageManager::encodeHeroSoulGetSoulRequest(GodSoulEnum_RequestType type,
                                                              GodSoulEnum_InvinationType invinationType, bool tenTimes)
{
    GodSoulRequest request;
    request.set_requesttype(type);
    request.set_invinationtype(invinationType);
    request.set_tentimes(tenTimes);
    return wrap(RequestEnum_Command_GodSoulService, request, false);
}

HttpMessage* HttpMessageManager::encodeHeroTrainListRequest(HeroTrainEnum_HeroTrainRequestType type,
                                                            const std::string& heroId)
{
    HeroTrainRequest request;
    request.set_requesttype(type);
    request.set_heroid(heroId);
    return wrap(RequestEnum_Command_HeroTrain, request, false);
}

HttpMessage* HttpMessageManager::encodeHeroTrainRequest(HeroTrainEnum_HeroTrainRequestType type,
                                                        HeroTrainEnum_TrainType trainType, const std::string& heroId)
{
    HeroTrainRequest request;
    request.set_requesttype(type);
    request.set_traintype(trainType);
    request.set_heroid(heroId);
    return wrap(RequestEnum_Command_HeroTrain, request, false);
}

HttpMessage* HttpMessageManager::encodeHeroPartnerDrugListRequest(HeroDrugEnum_HeroDrugType drugType,
                                                                  const std::string& heroId)
{
    HeroDrugRequest request;
    request.set_requesttype(HeroDrugEnum_HeroDrugRequestType_Index);
    request.set_drugtype(drugType);
    request.set_heroid(heroId);
    return wrap(RequestEnum_Command_HeroDrug, request, false);
}

HttpMessage* HttpMessageManager::encodeHeroDrugUseRequest(HeroDrugEnum_HeroDrugRequestType type,
                                                          HeroDrugEnum_HeroDrugType drugType,
                                                          HeroDrugEnum_QualityLevel qualityLevel,
                                                          const std::string& heroId)
{
    HeroDrugRequest request;
    request.set_requesttype(type);
    request.set_drugtype(drugType);
    request.set_heroid(heroId);
    request.set_qualitylevel(qualityLevel);
    return wrap(RequestEnum_Command_HeroDrug, request, false);
}

HttpMessage* HttpMessageManager::encodeHeroInheritanceProtoData(HeroInheritEnum_HeroInheritRequestType type,
                                                                HeroInheritEnum_HeroInheritTyep inheritType,
                                                                const char* heroIdA, const char* heroIdB, int pageNo)
{
    HeroInheritRequest request;
    request.set_requesttype(type);
    if (inheritType >= 0) request.set_inherittyep(inheritType);
    if (heroIdA) request.set_heroida(heroIdA);
    if (heroIdB) request.set_heroidb(heroIdB);
    if (pageNo > 0) request.set_pageno(pageNo);
    return wrap(RequestEnum_Command_HeroInheritService, request, false);
}

HttpMessage* HttpMessageManager::encodeHeroPracticeRequest(HeroPracticeRequestData* record)
{
    if (!record) {
        engine::log("HttpMessageManager: practice request without its record, nothing sent");
        return nullptr;
    }
    HeroPracticeRequest request;
    request.set_requesttype(record->getRequestType());
    switch (record->getRequestType()) {
    case HeroPracticeEnum_HeroPracticeRequestType_PRACTICE_TYPE:
    case HeroPracticeEnum_HeroPracticeRequestType_PRACTICE:
        if (record->getPractice()) request.set_allocated_practice(record->getPractice());
        record->setPracticeNULL();
        break;
    case HeroPracticeEnum_HeroPracticeRequestType_TO_CLEAR_CD:
    case HeroPracticeEnum_HeroPracticeRequestType_CONFIRM_CLEAR_CD:
        if (record->getCleanTeam()) request.set_allocated_clearcooldowntips(record->getCleanTeam());
        record->setCleanTeamNULL();
        break;
    case HeroPracticeEnum_HeroPracticeRequestType_TO_UNLOCK_VACANCY:
    case HeroPracticeEnum_HeroPracticeRequestType_CONFIRM_UNLOCK_VACANCY:
        if (record->getUnLock()) request.set_allocated_unlockvacancytips(record->getUnLock());
        record->setUnLockNULL();
        break;
    default:
        break;
    }
    return wrap(RequestEnum_Command_HeroPracticeService, request, false);
}

HttpMessage* HttpMessageManager::encodeStuntRequest(SkillEnum_SkillRequestType type, const std::string& skillId)
{
    SkillRequest request;
    request.set_requesttype(type);
    request.set_skillid(skillId);
    return wrap(RequestEnum_Command_SkillService, request, false);
}

HttpMessage* HttpMessageManager::encodeGodHeadRequest(GodHeadEnum_GodHeadRequestType type, const std::string& id)
{
    GodHeadRequest request;
    request.set_requesttype(type);
    if (type == GodHeadEnum_GodHeadRequestType_Hunt) request.set_huntid(id);
    if (type == GodHeadEnum_GodHeadRequestType_AddToPackage) request.set_godheadwraperuuid(id);
    if (type == GodHeadEnum_GodHeadRequestType_ExchangeGodhead) request.set_godheadcfgid(id);
    return wrap(RequestEnum_Command_GodHead, request, true);
}

HttpMessage* HttpMessageManager::encodeGodHeadOneKeyRequest(GodHeadEnum_GodHeadRequestType type, int isOneKey,
                                                            bool needUserInfo)
{
    GodHeadRequest request;
    request.set_requesttype(type);
    request.set_isonekey(isOneKey);
    return wrap(RequestEnum_Command_GodHead, request, needUserInfo);
}

HttpMessage* HttpMessageManager::encodeHeroInfoGodHeadRequest(const std::string& targetUserId)
{
    GodHeadRequest request;
    request.set_requesttype(GodHeadEnum_GodHeadRequestType_RoleGodheadList);
    request.set_targetuserid(targetUserId);
    return wrap(RequestEnum_Command_GodHead, request, false);
}

HttpMessage* HttpMessageManager::encodeGodHeadMoveOrInOrOutlayRequest(GodHeadEnum_GodHeadRequestType type,
                                                                      const std::string& wearerId,
                                                                      const std::string& sourceId, int placeIndex,
                                                                      int toPackage)
{
    GodHeadRequest request;
    request.set_requesttype(type);
    request.set_wearerid(wearerId);
    request.set_godheadsourceuuid(sourceId);
    // A package place or a hero's slot.
    if (toPackage != 0) {
        request.set_index(placeIndex);
    } else {
        request.set_rolegodheadindex(placeIndex);
    }
    return wrap(RequestEnum_Command_GodHead, request, false);
}

HttpMessage* HttpMessageManager::encodeGodHeadUpgradeRequest(GodHeadEnum_GodHeadRequestType type,
                                                             const std::string& wearerId, const std::string& sourceId,
                                                             const std::string& targetId)
{
    GodHeadRequest request;
    request.set_requesttype(type);
    request.set_wearerid(wearerId);
    request.set_godheadsourceuuid(sourceId);
    request.set_godheadtargeteuuid(targetId);
    return wrap(RequestEnum_Command_GodHead, request, false);
}

HttpMessage* HttpMessageManager::encodeRealmRequest()
{
    RealmRequest request;
    request.set_requesttype(RealmEnum_RealmRequestType_REALMINDEX);
    return wrap(RequestEnum_Command_RealmService, request, false);
}

HttpMessage* HttpMessageManager::encodeRealmTypeRequest(RealmEnum_RealmRequestType type, const std::string& roleId,
                                                        const std::string& helpRoleId)
{
    RealmRequest request;
    request.set_requesttype(type);
    request.set_roleid(roleId);
    if (type == RealmEnum_RealmRequestType_SELECTHELPER || type == RealmEnum_RealmRequestType_CROSSINGDISASTER) {
        request.set_helproleid(helpRoleId);
    }
    return wrap(RequestEnum_Command_RealmService, request, false);
}

// Bag, equipment, shops and recharge

namespace {

constexpr auto storeRequest = typedRequest<StoreRequest, StoreEnum_StoreRequestType>;

} // namespace

HttpMessage* HttpMessageManager::encodeStoreProtoListRequest(StoreEnum_StoreRequestType type,
                                                             StoreEnum_StoreGoodsType goodsType, int pageNo)
{
    StoreRequest request = storeRequest(type);
    if (type == StoreEnum_StoreRequestType_List) request.set_storegoodstype(goodsType);
    request.set_pageno(pageNo);
    return wrap(RequestEnum_Command_Store, request, false);
}

HttpMessage* HttpMessageManager::encodeTempStoreRequest(int pageNo)
{
    StoreRequest request = storeRequest(StoreEnum_StoreRequestType_TempStoreIndex);
    request.set_pageno(pageNo);
    return wrap(RequestEnum_Command_Store, request, false);
}

HttpMessage* HttpMessageManager::encodeStoreCleanRequest()
{
    return wrap(RequestEnum_Command_Store, storeRequest(StoreEnum_StoreRequestType_Sort), false);
}

HttpMessage* HttpMessageManager::encodeStoreExtendRequest(StoreEnum_StoreRequestType type, int times)
{
    StoreRequest request = storeRequest(type);
    if (type == StoreEnum_StoreRequestType_Extend) request.set_extendtimes(times);
    return wrap(RequestEnum_Command_Store, request, false);
}

HttpMessage* HttpMessageManager::encodeStoreMsgRequest(StoreEnum_StoreRequestType type,
                                                       StoreEnum_GoodsTypeBuf goodsType, const std::string& goodsId,
                                                       int count)
{
    StoreRequest request = storeRequest(type);
    request.set_goodstypebuf(goodsType);
    if (type == StoreEnum_StoreRequestType_OpenBox || type == StoreEnum_StoreRequestType_Recycle) {
        request.set_count(count);
    }
    if (type == StoreEnum_StoreRequestType_Recycle) {
        request.add_shellid(goodsId);
    } else {
        request.set_id(goodsId);
    }
    return wrap(RequestEnum_Command_Store, request, false);
}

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
    return wrap(RequestEnum_Command_Store, request, false);
}

HttpMessage* HttpMessageManager::encodeHeroPartnerEquipIndexRequest(StoreEnum_StoreRequestType type,
                                                                    StoreEnum_GoodsTypeBuf goodsType,
                                                                    const std::string& goodsId)
{
    StoreRequest request = storeRequest(type);
    request.set_goodstypebuf(goodsType);
    request.set_id(goodsId);
    return wrap(RequestEnum_Command_Store, request, false);
}

HttpMessage* HttpMessageManager::encodeHeroCardStoreRequest(const std::string& id, StoreEnum_StoreGoodsType goodsType,
                                                            StoreEnum_StoreRequestType type)
{
    StoreRequest request = storeRequest(type);
    request.set_storegoodstype(goodsType);
    request.set_id(id);
    return wrap(RequestEnum_Command_Store, request, false);
}

HttpMessage* HttpMessageManager::encodeEquipmentSaleRequest(engine::Array* equipments)
{
    StoreRequest request = storeRequest(StoreEnum_StoreRequestType_Recycle);
    request.set_goodstypebuf(StoreEnum_GoodsTypeBuf_EQUIPMENT);
    if (equipments) {
        for (engine::Ref* entry : *equipments) {
            if (const auto* equipment = dynamic_cast<const Equipment*>(entry)) {
                request.add_shellid(equipment->id);
            } else {
                engine::log("HttpMessageManager: a sale entry that is no equipment is left out");
            }
        }
        equipments->removeAllObjects();
    }
    return wrap(RequestEnum_Command_Store, request, false);
}

HttpMessage* HttpMessageManager::encodeGetHeroPartnerEquitListRequest(EquipmentEnum_RequestType type,
                                                                      EquipmentEnum_EquipmentTypeBuf equipmentType,
                                                                      const std::string& equipmentId,
                                                                      const std::string& heroId, int pageNo)
{
    EquipmentRequest request;
    request.set_requesttype(type);
    switch (type) {
    case EquipmentEnum_RequestType_EquipmentPage:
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
    return wrap(RequestEnum_Command_Equipment, request, false);
}

HttpMessage* HttpMessageManager::encodeEquipmentListRequest(bool needUserInfo, EquipmentEnum_EquipmentListType listType,
                                                            int pageNo)
{
    EquipmentRequest request;
    request.set_requesttype(EquipmentEnum_RequestType_List);
    request.set_listtype(listType);
    request.set_pageno(pageNo);
    return wrap(RequestEnum_Command_Equipment, request, needUserInfo);
}

HttpMessage* HttpMessageManager::encodeEquipmentInheriteTargetListRequest(bool needUserInfo,
                                                                          EquipmentEnum_EquipmentListType listType,
                                                                          const std::string& equipmentId, int pageNo)
{
    EquipmentRequest request;
    request.set_requesttype(EquipmentEnum_RequestType_List);
    request.set_equipmentid(equipmentId);
    request.set_listtype(listType);
    request.set_pageno(pageNo);
    return wrap(RequestEnum_Command_Equipment, request, needUserInfo);
}

HttpMessage* HttpMessageManager::encodeEquipmentEnhanceListRequest(const std::string& equipmentId)
{
    EquipmentEnhanceRequest request;
    request.set_requesttype(EquipmentEnhanceEnum_RequestType_EnhanceIndex);
    request.set_equipmentid(equipmentId);
    return wrap(RequestEnum_Command_EquipmentEnhance, request, false);
}

HttpMessage* HttpMessageManager::encodeEquipmentEnhanceRequest(const std::string& equipmentId, int count,
                                                               bool needUserInfo)
{
    EquipmentEnhanceRequest request;
    request.set_requesttype(EquipmentEnhanceEnum_RequestType_Enhance);
    request.set_equipmentid(equipmentId);
    request.set_enhancecount(count);
    return wrap(RequestEnum_Command_EquipmentEnhance, request, needUserInfo);
}

HttpMessage* HttpMessageManager::encodeEquipmentSynthetizeRequest(const std::string& equipmentId,
                                                                  EquipmentSynthetizeEnum_RequestType type)
{
    EquipmentSynthetizeRequest request;
    request.set_requesttype(type);
    request.set_equipmentid(equipmentId);
    return wrap(RequestEnum_Command_EquipmentSynthetize, request, false);
}

HttpMessage* HttpMessageManager::encodeEquipmentInheriteIndexRequest()
{
    EquipmentInheriteRequest request;
    request.set_requesttype(EquipmentInheriteEnum_RequestType_Index);
    request.set_sourceequipid("");
    return wrap(RequestEnum_Command_EquipmentInherite, request, false);
}

HttpMessage* HttpMessageManager::encodeEquipmentInheriteRequest(EquipmentInheriteEnum_RequestType type,
                                                                const std::string& sourceId,
                                                                const std::string& targetId)
{
    EquipmentInheriteRequest request;
    request.set_requesttype(type);
    request.set_sourceequipid(sourceId);
    request.set_targetequipid(targetId);
    return wrap(RequestEnum_Command_EquipmentInherite, request, false);
}

HttpMessage* HttpMessageManager::encodeMaterialIndexRequest(const std::string& goodsModelId)
{
    MaterialRequest request;
    request.set_requesttype(MaterialEnum_MaterialRequestType_ObtainPlace);
    request.set_goodmodelid(goodsModelId);
    return wrap(RequestEnum_Command_MaterialService, request, false);
}

HttpMessage* HttpMessageManager::encodeSynthesisRequest(SythesisEnum_SythesisRequestType type,
                                                        SythesisEnum_SynthetizeTypeBuf synthetizeType,
                                                        const std::string& synthesisId, int pageNo)
{
    SythesisRequest request;
    request.set_requesttype(type);
    request.set_synthetizetype(synthetizeType);
    request.set_synthesisid(synthesisId);
    request.set_pageno(pageNo);
    return wrap(RequestEnum_Command_SynthesisService, request, false);
}

HttpMessage* HttpMessageManager::encodeShopListRequest(int shopItemType, int pageNo)
{
    ShopRequest request;
    request.set_requesttype(ShopEnum_ShopRequestType_INDEX);
    request.set_shopitemtype(shopItemType);
    request.set_pageno(pageNo);
    return wrap(RequestEnum_Command_ShopService, request, false);
}

HttpMessage* HttpMessageManager::encodeShopBuyRequest(const std::string& salesItemId, int count, bool needUserInfo)
{
    ShopRequest request;
    request.set_requesttype(ShopEnum_ShopRequestType_BUY);
    request.set_salesitemid(salesItemId);
    request.set_count(count);
    return wrap(RequestEnum_Command_ShopService, request, needUserInfo);
}

HttpMessage* HttpMessageManager::encodeShopBuyPowerRequest(ShopEnum_ShopRequestType type, int count, bool needUserInfo)
{
    ShopRequest request;
    request.set_requesttype(type);
    request.set_count(count);
    return wrap(RequestEnum_Command_ShopService, request, needUserInfo);
}

HttpMessage* HttpMessageManager::encodeShopGetPowerRequestAsyn()
{
    ShopRequest request;
    request.set_requesttype(ShopEnum_ShopRequestType_GET_CURRENT_POWER);
    return wrap(RequestEnum_Command_ShopService, request, false, true);
}

HttpMessage* HttpMessageManager::encodeMysteryMallRequest(MysteriousShopEnum_MysteriousShopRequestType type,
                                                          const std::string& salesItemId)
{
    MysteriousShopRequest request;
    request.set_requesttype(type);
    request.set_salesitemid(salesItemId);
    return wrap(RequestEnum_Command_MysteriousShopService, request, false);
}

HttpMessage* HttpMessageManager::encodeChargeLitRequest()
{
    ChargeRequest request;
    request.set_requesttype(ChargeEnum_ChargeRequestType_GET_CHARGE_LIST);
    return wrap(RequestEnum_Command_ChargeService, request, false);
}

HttpMessage* HttpMessageManager::encodeVipListRequest(VipEnum_VipRequestType type, const std::string& vipItemId)
{
    VipRequest request;
    request.set_requesttype(type);
    request.set_vipitemid(vipItemId);
    return wrap(RequestEnum_Command_VipService, request, false);
}

// Dungeons, formation, arena, boss, tower, duel and ranks

HttpMessage* HttpMessageManager::encodeCopyMapNormalRequest(MapEnum_MapRequestType type)
{
    MapRequest request;
    request.set_requesttype(type);
    return wrap(RequestEnum_Command_MapService, request, false);
}

HttpMessage* HttpMessageManager::encodeCopyMapNormalIndexRequest(MapEnum_MapRequestType type, const std::string& first,
                                                                 const std::string& second, int number)
{
    MapRequest request;
    request.set_requesttype(type);
    switch (type) {
    case MapEnum_MapRequestType_NORMALCOPY_FIGHT:
    case MapEnum_MapRequestType_ELITECOPY_TO_RESET:
        request.set_rivalid(first);
        request.set_mapnodeid(second);
        break;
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
    case MapEnum_MapRequestType_ARMYCOPY_DISMISS:
        break;
    case MapEnum_MapRequestType_ARMYCOPY_JOIN:
    case MapEnum_MapRequestType_ARMYCOPY_REFRESH_ARMY:
        request.set_armyid(first);
        request.set_mapid(second);
        break;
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
    default:
        request.set_mapnodeid(first);
        break;
    }
    return wrap(RequestEnum_Command_MapService, request, true);
}

HttpMessage* HttpMessageManager::encodeCopyAutoBeginRequest(MapEnum_MapRequestType type, int armyId, bool autoBegin)
{
    MapRequest request;
    request.set_requesttype(type);
    request.set_armyid(std::to_string(armyId));
    request.set_autobegin(autoBegin);
    return wrap(RequestEnum_Command_MapService, request, true);
}

HttpMessage* HttpMessageManager::encodeCopyMapKickRequest(MapEnum_MapRequestType type, const std::string& armyId,
                                                          const std::string& playerId)
{
    MapRequest request;
    request.set_requesttype(type);
    request.set_armyid(armyId);
    request.set_playerid(playerId);
    return wrap(RequestEnum_Command_MapService, request, false);
}

HttpMessage* HttpMessageManager::encodeEmBattleIndexRequest()
{
    EmbattleRequest request;
    request.set_requesttype(EmbattleEnum_EmbattleRequestType_Index);
    return wrap(RequestEnum_Command_Embattle, request, false);
}

HttpMessage* HttpMessageManager::encodeEmBattleRequest(const engine::Array* heroes)
{
    EmbattleRequest request;
    request.set_requesttype(EmbattleEnum_EmbattleRequestType_Embattle);
    if (heroes) {
        for (const engine::Ref* entry : *heroes) {
            const auto* hero = dynamic_cast<const EmBattleIndex*>(entry);
            if (!hero || hero->placeIndex == EmBattleIndex::kNoPlace) continue;
            EmbattleBuf* place = request.add_embattlebuf();
            place->set_id(hero->id);
            place->set_index(hero->placeIndex);
            place->set_upordown(hero->reserveIndex == EmBattleIndex::kTakenDown ? EmbattleBuf_UpOrDown_DOWN
                                                                                 : EmbattleBuf_UpOrDown_UP);
        }
    }
    return wrap(RequestEnum_Command_Embattle, request, false);
}

HttpMessage* HttpMessageManager::encodeArenaRequest(ArenaEnum_ArenaRequestType type, int pageNo)
{
    ArenaRequest request;
    request.set_requesttype(type);
    if (type == ArenaEnum_ArenaRequestType_RANK) request.set_pageno(pageNo);
    return wrap(RequestEnum_Command_ArenaService, request, false);
}

HttpMessage* HttpMessageManager::encodeArenaFightRequest(const std::string& rivalId, bool needUserInfo)
{
    ArenaRequest request;
    request.set_requesttype(ArenaEnum_ArenaRequestType_FIGHT);
    request.set_rivalid(rivalId);
    return wrap(RequestEnum_Command_ArenaService, request, needUserInfo);
}

HttpMessage* HttpMessageManager::encodeMatchRequest(MatchEnum_MatchRequestType type)
{
    MatchRequest request;
    request.set_requesttype(type);
    return wrap(RequestEnum_Command_MatchService, request, true);
}

HttpMessage* HttpMessageManager::encodeMatchFightRequest(const std::string& rivalId)
{
    MatchRequest request;
    request.set_requesttype(MatchEnum_MatchRequestType_MATCH_FIGHT);
    request.set_rivalid(rivalId);
    return wrap(RequestEnum_Command_MatchService, request, false);
}

namespace {

constexpr auto bossRequest = typedRequest<BossRequest, BossEnum_BossRequestType>;

} // namespace

HttpMessage* HttpMessageManager::encodeBossIndexDataRequest()
{
    return wrap(RequestEnum_Command_BossService, bossRequest(BossEnum_BossRequestType_INDEX), false);
}

HttpMessage* HttpMessageManager::encodeBossFightRequest()
{
    return wrap(RequestEnum_Command_BossService, bossRequest(BossEnum_BossRequestType_FIGHT), false);
}

HttpMessage* HttpMessageManager::encodeBossRevivalRequest()
{
    return wrap(RequestEnum_Command_BossService, bossRequest(BossEnum_BossRequestType_ATTACK_ENHANCE_NORMAL), false);
}

HttpMessage* HttpMessageManager::encodeBossRebirthRequest()
{
    return wrap(RequestEnum_Command_BossService, bossRequest(BossEnum_BossRequestType_ATTACK_ENHANCE_ADVANCE), false);
}

HttpMessage* HttpMessageManager::encodeBossHarmAwardDetailRequest()
{
    return wrap(RequestEnum_Command_BossService, bossRequest(BossEnum_BossRequestType_REWARDS_INDEX), false);
}

HttpMessage* HttpMessageManager::encodeTakeBossHarmAwardRequest()
{
    return wrap(RequestEnum_Command_BossService, bossRequest(BossEnum_BossRequestType_REWARD_TAKE), false);
}

HttpMessage* HttpMessageManager::encodeClimbTowerRequest(ClimbTowerEnum_ClimbTowerRequestType type,
                                                         const std::string& id, int pageNo)
{
    ClimbTowerRequest request;
    request.set_requesttype(type);
    request.set_id(id);
    request.set_pageno(pageNo);
    return wrap(RequestEnum_Command_ClimbTowerService, request, false);
}

HttpMessage* HttpMessageManager::encodeRankRequest(RankEnum_RankRequestType type, int pageNo)
{
    RankRequest request;
    request.set_requesttype(type);
    request.set_pageno(pageNo);
    return wrap(RequestEnum_Command_RankService, request, false);
}

HttpMessage* HttpMessageManager::encodeBattleMsgRequest()
{
    UnitList units;
    Unit* unit = units.add_unit();
    unit->set_id("1");
    unit->set_name("test unit");
    unit->set_hp(100);
    unit->set_level(5);
    unit->set_status(State_Normal);
    return wrap(RequestEnum_Command_BattleRound, units, false);
}

// Friends, mail, chat, announcements, guild and customer service

namespace {

FriendRequest friendRequest(FriendEnum_FriendRequestType type)
{
    return typedRequest<FriendRequest>(type);
}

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

MessageRequest messageRequest(MessageEnum_RequestType type, MessageEnum_MessageType messageType)
{
    MessageRequest request;
    request.set_requesttype(type);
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

constexpr auto cliqueRequest = typedRequest<CliqueRequest, CliqueEnum_CliqueRequestType>;

} // namespace

HttpMessage* HttpMessageManager::encodeFriendListRequest(int pageNo)
{
    return wrap(RequestEnum_Command_FriendSerivice, friendPageRequest(FriendEnum_FriendRequestType_LIST, pageNo),
                false);
}

HttpMessage* HttpMessageManager::encodeFriendBlackListRequest(int pageNo)
{
    return wrap(RequestEnum_Command_FriendSerivice,
                friendPageRequest(FriendEnum_FriendRequestType_BLACKLIST_INDEX, pageNo), false);
}

HttpMessage* HttpMessageManager::encodeFriendAddByIDRequest(int serialId)
{
    FriendRequest request = friendRequest(FriendEnum_FriendRequestType_ADD_FRIEND);
    request.set_serialid(serialId);
    return wrap(RequestEnum_Command_FriendSerivice, request, false);
}

HttpMessage* HttpMessageManager::encodeFriendAddByUserIdRequest(const std::string& userId)
{
    return wrap(RequestEnum_Command_FriendSerivice, friendRequest(FriendEnum_FriendRequestType_ADD_FRIEND, userId),
                false);
}

HttpMessage* HttpMessageManager::encodeFriendAddByListRequest(const std::vector<std::string>& userIds)
{
    FriendRequest request = friendRequest(FriendEnum_FriendRequestType_BATCH_ADD_FRIENDS);
    for (const std::string& userId : userIds) request.add_fuserid(userId);
    return wrap(RequestEnum_Command_FriendSerivice, request, false);
}

HttpMessage* HttpMessageManager::encodeFriendRecommendListRequest()
{
    return wrap(RequestEnum_Command_FriendSerivice, friendRequest(FriendEnum_FriendRequestType_RECOMMAND_FRIENDS),
                false);
}

HttpMessage* HttpMessageManager::encodeFriendInfoByUserID(const std::string& userId)
{
    return wrap(RequestEnum_Command_FriendSerivice,
                friendRequest(FriendEnum_FriendRequestType_GET_FRIEND_INDEX, userId), false);
}

HttpMessage* HttpMessageManager::encodeRankUserInfoRequest(const std::string& userId)
{
    return wrap(RequestEnum_Command_FriendSerivice,
                friendRequest(FriendEnum_FriendRequestType_RANK_DETAIL_DATA, userId), false);
}

HttpMessage* HttpMessageManager::encodeBlackListByUserIdRequest(const std::string& userId)
{
    return wrap(RequestEnum_Command_FriendSerivice,
                friendRequest(FriendEnum_FriendRequestType_ADDTO_BLACKLIST, userId), false);
}

HttpMessage* HttpMessageManager::encodeCancelBlackListByUserIdRequest(const std::string& userId)
{
    return wrap(RequestEnum_Command_FriendSerivice,
                friendRequest(FriendEnum_FriendRequestType_REMOVEOUT_BLACKLIST, userId), false);
}

HttpMessage* HttpMessageManager::encodeDeleteFriendByUserIdRequest(const std::string& userId)
{
    return wrap(RequestEnum_Command_FriendSerivice, friendRequest(FriendEnum_FriendRequestType_DELETE_FRIEND, userId),
                false);
}

HttpMessage* HttpMessageManager::encodeSignatureChangeRequest(const std::string& signature)
{
    FriendRequest request = friendRequest(FriendEnum_FriendRequestType_UPDATE_SIGNATURE);
    request.set_content(signature);
    return wrap(RequestEnum_Command_FriendSerivice, request, false);
}

HttpMessage* HttpMessageManager::encodeFlowerRankRequest(FriendEnum_FriendRequestType type, int pageNo)
{
    return wrap(RequestEnum_Command_FriendSerivice, friendPageRequest(type, pageNo), false);
}

HttpMessage* HttpMessageManager::encodeFlowerSelectRoleRequest(const std::string& userId)
{
    return wrap(RequestEnum_Command_FriendSerivice,
                friendRequest(FriendEnum_FriendRequestType_SELECT_GIVE_FLOWER_TARGET, userId), false);
}

HttpMessage* HttpMessageManager::encodeFlowerGiveRequest(FriendEnum_FriendRequestType type, const std::string& userId,
                                                         const std::string& flowerId)
{
    FriendRequest request = friendRequest(type, userId);
    request.set_flowerid(flowerId);
    return wrap(RequestEnum_Command_FriendSerivice, request, false);
}

HttpMessage* HttpMessageManager::encodeMessageHandleRequest(FriendEnum_FriendRequestType type, int mailId)
{
    FriendRequest request = friendRequest(type);
    request.set_mailid(mailId);
    return wrap(RequestEnum_Command_FriendSerivice, request, false);
}

HttpMessage* HttpMessageManager::encodeMessageAddRequest(FriendEnum_FriendRequestType type, const std::string& userId)
{
    return wrap(RequestEnum_Command_FriendSerivice, friendRequest(type, userId), false);
}

HttpMessage* HttpMessageManager::encodeMessageListRequest(MessageEnum_RequestType type,
                                                          MessageEnum_MessageType messageType, int pageNo)
{
    MessageRequest request = messageRequest(type, messageType);
    request.set_pageno(pageNo);
    return wrap(RequestEnum_Command_Message, request, false);
}

HttpMessage* HttpMessageManager::encodeMessageListWithOneRequest(MessageEnum_RequestType type,
                                                                 MessageEnum_MessageType messageType,
                                                                 const std::string& id)
{
    return wrap(RequestEnum_Command_Message, messageRequest(type, messageType, id), false);
}

HttpMessage* HttpMessageManager::encodeMessageGetRequest(MessageEnum_RequestType type,
                                                         MessageEnum_MessageType messageType, const std::string& id)
{
    return wrap(RequestEnum_Command_Message, messageRequest(type, messageType, id), false);
}

HttpMessage* HttpMessageManager::encodeMessageBattleRequest(MessageEnum_RequestType type,
                                                            MessageEnum_MessageType messageType, const std::string& id)
{
    return wrap(RequestEnum_Command_Message, messageRequest(type, messageType, id), false);
}

HttpMessage* HttpMessageManager::encodeMessageSaveRequest(MessageEnum_RequestType type,
                                                          MessageEnum_MessageType messageType,
                                                          const std::string& senderId, const std::string& receiver,
                                                          const std::string& content)
{
    MessageRequest request = messageRequest(type, messageType);
    MessageBuf* message = request.mutable_message();
    message->set_receiver(receiver);
    message->set_senderid(senderId);
    message->set_content(content);
    message->set_type(messageType);
    return wrap(RequestEnum_Command_Message, request, false);
}

HttpMessage* HttpMessageManager::encodeMessageDeleteRequest(MessageEnum_RequestType type,
                                                            MessageEnum_MessageType messageType, const std::string& id)
{
    return wrap(RequestEnum_Command_Message, messageRequest(type, messageType, id), false);
}

HttpMessage* HttpMessageManager::encodeChatListRequest(ChatEnum_ChatType chatType, long long fromTime)
{
    ChatRequest request;
    request.set_requesttype(ChatEnum_ChatRequestType_Get);
    request.set_chattype(chatType);
    request.set_fromtime(fromTime);
    return wrap(RequestEnum_Command_Chat, request, false);
}

HttpMessage* HttpMessageManager::encodeChatSaveRequest(ChatEnum_ChatType chatType, const std::string& nickName,
                                                       const std::string& content, long long time)
{
    ChatRequest request;
    request.set_requesttype(ChatEnum_ChatRequestType_Save);
    request.set_fromtime(time);
    request.set_chattype(chatType);
    ChatBuf* chat = request.mutable_chatbuf();
    chat->set_content(content);
    chat->set_nickname(nickName);
    return wrap(RequestEnum_Command_Chat, request, false);
}

HttpMessage* HttpMessageManager::encodeAnnoucementRequest(const std::string&, bool atLogin)
{
    if (atLogin) {
        PreLoginRequest request;
        request.set_requesttype(PreLoginEnum_PreLoginRequestType_GetAnnouncement);
        return wrap(RequestEnum_Command_PreLoginService, request, false);
    }
    AnnouncementRequest request;
    request.set_requesttype(AnnouncementEnum_AnnouncementRequestType_INDEX);
    return wrap(RequestEnum_Command_GetAnnouncement, request, false);
}

HttpMessage* HttpMessageManager::encodeAnnoucementDetailRequest(const std::string& announcementId)
{
    AnnouncementRequest request;
    request.set_requesttype(AnnouncementEnum_AnnouncementRequestType_BROWSE);
    request.set_announcementid(announcementId);
    return wrap(RequestEnum_Command_GetAnnouncement, request, false);
}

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
    return wrap(RequestEnum_Command_CliqueService, request, false);
}

HttpMessage* HttpMessageManager::encodeCliqueUpgradeRequest(CliqueEnum_CliqueRequestType type)
{
    return wrap(RequestEnum_Command_CliqueService, cliqueRequest(type), false);
}

HttpMessage* HttpMessageManager::encodeCliquePositionRequest(CliqueEnum_CliqueRequestType type,
                                                             CliqueEnum_CliquePositionTypeBuf positionType,
                                                             const std::string& memberId)
{
    CliqueRequest request = cliqueRequest(type);
    request.set_cliquepositiontype(positionType);
    request.set_id(memberId);
    return wrap(RequestEnum_Command_CliqueService, request, false);
}

HttpMessage* HttpMessageManager::encodeCustomerSymRequest(CustomerSymReqData* record)
{
    if (!record) {
        engine::log("HttpMessageManager: customer-service request without its record, nothing sent");
        return nullptr;
    }
    CustomerServiceSystemRequest request;
    request.set_requesttype(record->getRequestType());
    switch (record->getRequestType()) {
    case CustomerServiceSystemEnum_CustomerServiceSystemRequestType_SUBMIT:
        if (record->getQuestion()) request.set_allocated_question(record->getQuestion());
        record->setQuestionNULL();
        break;
    case CustomerServiceSystemEnum_CustomerServiceSystemRequestType_EVALUATE:
        if (record->getEvaluate()) request.set_allocated_evaluate(record->getEvaluate());
        record->setEvaluateNULL();
        break;
    case CustomerServiceSystemEnum_CustomerServiceSystemRequestType_VIEW_QUESTIONS_LIST:
        request.set_pageno(record->getPageNo());
        break;
    case CustomerServiceSystemEnum_CustomerServiceSystemRequestType_VIEW_QUESTION_DETAIL:
        if (record->getQuestion()) request.set_allocated_question(record->getQuestion());
        record->setQuestionNULL();
        request.set_pageno(record->getPageNo());
        break;
    default:
        break;
    }
    return wrap(RequestEnum_Command_CustomerService, request, false);
}

// Activities, gifts and tasks

namespace {

GeneralActivityRequest generalActivityRequest(GeneralActivityEnum_GeneralActivityRequestType type,
                                              const std::string& activityCfgId)
{
    GeneralActivityRequest request;
    request.set_requesttype(type);
    request.set_generalactivitycfgid(activityCfgId);
    return request;
}

} // namespace

HttpMessage* HttpMessageManager::encodeActivityRequest(ActivityEnum_ActivityRequestType type)
{
    ActivityRequest request;
    request.set_requesttype(type);
    return wrap(RequestEnum_Command_ActivityService, request, true);
}

HttpMessage* HttpMessageManager::encodeMoneyCharmRequest(MoneyCharmEnum_MoneyCharmRequestType type, bool needUserInfo)
{
    MoneyCharmRequest request;
    request.set_requesttype(type);
    return wrap(RequestEnum_Command_MoneyCharmService, request, needUserInfo);
}

HttpMessage* HttpMessageManager::encodeGiftListRequest()
{
    GiftRequest request;
    request.set_requesttype(GiftEnum_GiftRequestType_Get);
    return wrap(RequestEnum_Command_Gift, request, false);
}

HttpMessage* HttpMessageManager::encodeGiftTakeRequest(const std::string& keyId, GiftEnum_GiftType giftType,
                                                       GiftEnum_GiftRequestType type)
{
    GiftRequest request;
    request.set_requesttype(type);
    request.set_gifttype(giftType);
    request.set_keyid(keyId);
    return wrap(RequestEnum_Command_Gift, request, false);
}

HttpMessage* HttpMessageManager::encodeRushLevelGiftDetailRequest(const std::string& giftCfgId)
{
    GiftRequest request;
    request.set_requesttype(GiftEnum_GiftRequestType_DETAIL);
    request.set_gifttype(GiftEnum_GiftType_RUSH);
    request.set_giftcfgid(giftCfgId);
    return wrap(RequestEnum_Command_Gift, request, false);
}

HttpMessage* HttpMessageManager::encodeRushLevelGiftRequest(GeneralActivityEnum_GeneralActivityRequestType type,
                                                            const std::string& activityCfgId)
{
    return wrap(RequestEnum_Command_GeneralActivityService, generalActivityRequest(type, activityCfgId), false);
}

HttpMessage* HttpMessageManager::encodeActivityGiftRequest(GeneralActivityEnum_GeneralActivityRequestType type,
                                                           const std::string& activityCfgId)
{
    return wrap(RequestEnum_Command_GeneralActivityService, generalActivityRequest(type, activityCfgId), false);
}

HttpMessage* HttpMessageManager::encodeActivityGiftRequestAsyn(GeneralActivityEnum_GeneralActivityRequestType type,
                                                               const std::string& activityCfgId, bool)
{
    return wrap(RequestEnum_Command_GeneralActivityService, generalActivityRequest(type, activityCfgId), false, true);
}

HttpMessage* HttpMessageManager::encodeReChargeActivityRequest(RechargeActivityEnum_RechargeActivityRequestType type,
                                                               int giftId)
{
    RechargeActivityRequest request;
    request.set_request(type);
    request.set_giftid(giftId);
    return wrap(RequestEnum_Command_RechargeActivity, request, false);
}

HttpMessage* HttpMessageManager::encodeConsumeActivityRequest(ConsumeActivityEnum_ConsumeActivityRequestType type,
                                                              int consumeIndex)
{
    ConsumeActivityRequest request;
    request.set_request(type);
    request.set_consumeindex(consumeIndex);
    return wrap(RequestEnum_Command_ConsumeActivityService, request, false);
}

HttpMessage* HttpMessageManager::encodeFirstChargeRequest(FirstRechargeGiftEnum_FirstRechargeGiftRequestType type)
{
    FirstRechargeGiftRequest request;
    request.set_requesttype(type);
    return wrap(RequestEnum_Command_FirstRechargeGiftService, request, false);
}

HttpMessage* HttpMessageManager::encodeTreasureBowlRequest(RebateEnum_RebateRequestType type,
                                                           const std::string& rebateId)
{
    RebateRequest request;
    request.set_requesttype(type);
    request.set_rebateid(rebateId);
    return wrap(RequestEnum_Command_RebateService, request, false);
}

HttpMessage* HttpMessageManager::encodeTaskRequest(TaskEnum_TaskRequestType type, TaskEnum_TaskTypeBuf taskType,
                                                   const std::string& taskId, int pageNo)
{
    TaskRequest request;
    request.set_requesttype(type);
    request.set_tasktype(taskType);
    request.set_taskid(taskId);
    request.set_pageno(pageNo);
    return wrap(RequestEnum_Command_TaskService, request, type == TaskEnum_TaskRequestType_TASK);
}

HttpMessage* HttpMessageManager::wrap(RequestEnum_Command command, const google::protobuf::MessageLite& request,
                                      bool needUserInfo, bool asynchronous)
{
    return encodeHttpRequestBySContent(command, request.SerializeAsString(), needUserInfo, asynchronous);
}
