#include "NetFixture.h"

#include "Net/HttpConnectManager.h"

#include "RequestMessages.h"

#include "Data/CustomerSymReqData.h"
#include "Data/EmBattleIndex.h"
#include "Data/Equipment.h"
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
#include "SelectCareerService.pb.h"
#include "SessionService.pb.h"
#include "ShopService.pb.h"
#include "SkillService.pb.h"
#include "storeService.pb.h"
#include "SynthesisService.pb.h"
#include "TaskService.pb.h"
#include "VipService.pb.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"

#include <google/protobuf/util/message_differencer.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using google::protobuf::Message;
using nettest::NetFixture;
using nettest::RecordingDelegate;

UserInfo* player()
{
    return GameDataManager::shareManager()->getPlayerInfo();
}

// A device record with some fields set, one of them from empty text.
template <class Phone>
void fillPhone(Phone* phone, const char* imei)
{
    phone->set_pub("pkg-7");
    phone->set_imei(imei);
    phone->set_version("");
}

// A new device record for a send operation to take over.
template <class Phone>
Phone* phoneRecord(const char* imei)
{
    auto* phone = new Phone;
    fillPhone(phone, imei);
    return phone;
}

// Sends a practice record as the practice screens do: built, sent, released.
void sendPractice(HttpConnectManager& facade, HttpDelegate* screen, HeroPracticeEnum_HeroPracticeRequestType type)
{
    auto* record = new HeroPracticeRequestData("hero-5", 3, type, HeroPracticeEnum_HeroPracticeType_MONEY,
                                               HeroPracticeEnum_HeroPracticeModeType_STRENGTHEN);
    facade.sendHeroPracticeRequest(screen, record);
    record->release();
}

// The sale screen's selection: one equipment per id, in order.
engine::Array* selection(std::initializer_list<const char*> ids)
{
    engine::Array* equipments = engine::Array::create();
    for (const char* id : ids) {
        Equipment* equipment = Equipment::create();
        equipment->id = id;
        equipments->addObject(equipment);
    }
    return equipments;
}

// One formation hero.
EmBattleIndex* formationHero(const char* id, int placeIndex, int reserveIndex)
{
    EmBattleIndex* hero = EmBattleIndex::create();
    hero->id = id;
    hero->placeIndex = placeIndex;
    hero->reserveIndex = reserveIndex;
    return hero;
}

// Sends a customer-service record as the ticket screens do: built, sent, released.
void sendTicket(HttpConnectManager& facade, HttpDelegate* screen,
                CustomerServiceSystemEnum_CustomerServiceSystemRequestType type, const char* key)
{
    auto* record = new CustomerSymReqData(type, CustomerServiceSystemEnum_QuestionType_LOSE,
                                          CustomerServiceSystemEnum_EvaluateType_GENERAL, key, "text", 4);
    facade.sendCustomerSymRequest(screen, record);
    record->release();
}

// The service request a send operation must produce, built field by field.
using ExpectedRequest = std::function<std::unique_ptr<Message>()>;

template <class T>
ExpectedRequest request(std::function<void(T&)> fill)
{
    return [fill] {
        auto message = std::make_unique<T>();
        fill(*message);
        return std::unique_ptr<Message>(std::move(message));
    };
}

// A map request of the type with the fields the test names.
ExpectedRequest mapRequest(MapEnum_MapRequestType type, std::function<void(MapRequest&)> fill = {})
{
    return request<MapRequest>([type, fill](MapRequest& r) {
        r.set_requesttype(type);
        if (fill) fill(r);
    });
}

// The map-index send with the ids "first" and "second" and the number 7.
std::function<void(HttpConnectManager&, HttpDelegate*)> mapIndex(MapEnum_MapRequestType type)
{
    return [type](HttpConnectManager& f, HttpDelegate* d) {
        f.sendCopyMapNormalIndexRequest(d, type, "first", "second", 7);
    };
}

// A friend request of the type with the fields the test names.
ExpectedRequest friendRequest(FriendEnum_FriendRequestType type, std::function<void(FriendRequest&)> fill = {})
{
    return request<FriendRequest>([type, fill](FriendRequest& r) {
        r.set_requesttype(type);
        if (fill) fill(r);
    });
}

// A mail request of the type and kind with the fields the test names.
ExpectedRequest mailRequest(MessageEnum_RequestType type, MessageEnum_MessageType kind,
                            std::function<void(MessageRequest&)> fill)
{
    return request<MessageRequest>([type, kind, fill](MessageRequest& r) {
        r.set_requesttype(type);
        r.set_messagetype(kind);
        fill(r);
    });
}

// One send operation with its arguments and what must reach the server.
struct SendCase {
    const char* name;
    std::function<void(HttpConnectManager& facade, HttpDelegate* screen)> send;
    RequestEnum_Command command;
    bool needUserInfo;
    ExpectedRequest expected;
    // A background request: the envelope says so and the slot keeps its holder.
    bool asynchronous = false;
};

void PrintTo(const SendCase& row, std::ostream* out)
{
    *out << row.name;
}

// Rows are grouped by service area in the order of the facade's declarations.
const SendCase kSendCases[] = {
    // Account, login and session
    {"QuickLogin", [](HttpConnectManager& f, HttpDelegate* d) { f.sendQuickLoginRequest(d); },
     RequestEnum_Command_PlatformService, false, request<PlatformRequest>([](PlatformRequest& r) {
         r.set_requesttype(PlatformServiceEnum_PlatformRequestType_QUICKLOGIN);
     })},
    {"AccountLoginWithEmptyPassword",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendAccountLoginRequest("acc", "", d); },
     RequestEnum_Command_PlatformService, false, request<PlatformRequest>([](PlatformRequest& r) {
         r.set_requesttype(PlatformServiceEnum_PlatformRequestType_ACCOUT_LOGIN);
         r.set_account("acc");
         r.set_password("");
     })},
    {"Register", [](HttpConnectManager& f, HttpDelegate* d) { f.sendRegisterRequest("acc", "pw", "139", d); },
     RequestEnum_Command_PlatformService, false, request<PlatformRequest>([](PlatformRequest& r) {
         r.set_requesttype(PlatformServiceEnum_PlatformRequestType_REGISTER);
         r.set_account("acc");
         r.set_password("pw");
         r.set_phoneno("139");
     })},
    {"PassChange", [](HttpConnectManager& f, HttpDelegate* d) { f.sendPassChangeRequest("acc", "old", "new", d); },
     RequestEnum_Command_PlatformService, false, request<PlatformRequest>([](PlatformRequest& r) {
         r.set_requesttype(PlatformServiceEnum_PlatformRequestType_CHANGE_PASSWORD);
         r.set_account("acc");
         r.set_password("old");
         r.set_newpassword("new");
     })},
    {"BindingTakesTheSessionFromThePlayerRecord",
     [](HttpConnectManager& f, HttpDelegate* d) {
         player()->oid = "oid-3";
         player()->sid = "";
         f.sendBindingRequest("ch-1", "acc", "acc2", "pw2", phoneRecord<PlatformPhoneBuf>("imei-b"), d);
     },
     RequestEnum_Command_PlatformService, false, request<PlatformRequest>([](PlatformRequest& r) {
         r.set_requesttype(PlatformServiceEnum_PlatformRequestType_bindAccount);
         r.set_account("acc");
         r.set_newaccount("acc2");
         r.set_channelid("ch-1");
         r.set_oid("oid-3");
         r.set_sid("");
         r.set_newpassword("pw2");
         fillPhone(r.mutable_phonebuf(), "imei-b");
     })},
    {"PlatformIsBind", [](HttpConnectManager& f, HttpDelegate* d) { f.sendPlatformIsBindRequest("acc", d); },
     RequestEnum_Command_PlatformService, false, request<PlatformRequest>([](PlatformRequest& r) {
         r.set_requesttype(PlatformServiceEnum_PlatformRequestType_IS_BINDED);
         r.set_account("acc");
     })},
    {"OpenLogin",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendOpenLoginRequest("login", "u-1", "tok", "oid", "sid", "ch", true, phoneRecord<LoginPhoneBuf>("imei-l"),
                                d);
     },
     RequestEnum_Command_Login, false, request<LoginRequest>([](LoginRequest& r) {
         r.set_requesttype(LoginEnum_LoginRequestType_OpenLogin);
         r.set_loginaccount("login");
         r.set_userid("u-1");
         r.set_token("tok");
         r.set_oid("oid");
         r.set_sid("sid");
         r.set_channelid("ch");
         r.set_isiphone(true);
         fillPhone(r.mutable_phonebuf(), "imei-l");
     })},
    {"OpenLoginWithoutDeviceRecord",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendOpenLoginRequest("", "", "", "", "", "", false, nullptr, d); },
     RequestEnum_Command_Login, false, request<LoginRequest>([](LoginRequest& r) {
         r.set_requesttype(LoginEnum_LoginRequestType_OpenLogin);
         r.set_loginaccount("");
         r.set_userid("");
         r.set_token("");
         r.set_oid("");
         r.set_sid("");
         r.set_channelid("");
         r.set_isiphone(false);
     })},
    {"ZoneList", [](HttpConnectManager& f, HttpDelegate* d) { f.sendZoneListRequest("u-1", "tok", d); },
     RequestEnum_Command_Login, false, request<LoginRequest>([](LoginRequest& r) {
         r.set_requesttype(LoginEnum_LoginRequestType_GET_ZONE_LIST);
         r.set_userid("u-1");
         r.set_token("tok");
     })},
    {"ZoneSelect", [](HttpConnectManager& f, HttpDelegate* d) { f.sendZoneSelectRequest("u-1", "tok", 0, false, d); },
     RequestEnum_Command_Login, false, request<LoginRequest>([](LoginRequest& r) {
         r.set_requesttype(LoginEnum_LoginRequestType_SELECT_ZONE);
         r.set_userid("u-1");
         r.set_token("tok");
         r.set_zoneid(0);
         r.set_isiphone(false);
     })},
    {"InviteCodeVerification",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendInviteCodeVerificationRequest("u-1", "code", d); },
     RequestEnum_Command_Login, false, request<LoginRequest>([](LoginRequest& r) {
         r.set_requesttype(LoginEnum_LoginRequestType_CHECK_INVITE_CODE);
         r.set_userid("u-1");
         r.set_invitecode("code");
     })},
#if GAME_DEVELOPER_TOOLS
    {"CSLogin", [](HttpConnectManager& f, HttpDelegate* d) { f.sendCSLoginRequest("u-1", "agent", "secret", d); },
     RequestEnum_Command_Login, false, request<LoginRequest>([](LoginRequest& r) {
         r.set_requesttype(LoginEnum_LoginRequestType_CSLogin);
         r.set_userid("u-1");
         r.set_csaccount("agent");
         r.set_cspassword("secret");
     })},
#endif
    {"CheckUpdate",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendCheckUpdateRequest(12, "ch", true, phoneRecord<PreLoginPhoneBuf>("imei-u"), d);
     },
     RequestEnum_Command_PreLoginService, false, request<PreLoginRequest>([](PreLoginRequest& r) {
         r.set_requesttype(PreLoginEnum_PreLoginRequestType_CHECK_UPDATE);
         r.set_versionid(12);
         r.set_channelid("ch");
         fillPhone(r.mutable_phonebuf(), "imei-u");
     })},
    {"SessionRefreshCarriesThePackageId",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendSessionRequest(SessionEnum_SessionRequestType_REFRESH_SESSION, "pkg-7", "oid", "sid", d);
     },
     RequestEnum_Command_SessionService, false, request<SessionRequest>([](SessionRequest& r) {
         r.set_requesttype(SessionEnum_SessionRequestType_REFRESH_SESSION);
         r.set_session_oid("oid");
         r.set_session_sid("sid");
         r.set_pub("pkg-7");
     })},
    {"SessionCheck",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendSessionRequest(SessionEnum_SessionRequestType_CHECK_SESSION, "", "", "", d);
     },
     RequestEnum_Command_SessionService, false, request<SessionRequest>([](SessionRequest& r) {
         r.set_requesttype(SessionEnum_SessionRequestType_CHECK_SESSION);
         r.set_session_oid("");
         r.set_session_sid("");
         r.set_pub("");
     })},
    {"CareerSelect",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendCareerSelectRequest(1, "nick", SelectCareerEnum_SelectCareerTypeBuf_YU_SHENG, d);
     },
     RequestEnum_Command_SelectCareer, false, request<SelectCareerRequest>([](SelectCareerRequest& r) {
         r.set_requesttype(SelectCareerEnum_SelectCareerRequestType_SELECT);
         r.set_careertypebuf(SelectCareerEnum_SelectCareerTypeBuf_YU_SHENG);
         r.set_gender(1);
         r.set_nick("nick");
     })},
    {"LoginLuck", [](HttpConnectManager& f, HttpDelegate* d) { f.sendLoginLuckRequest(d); }, RequestEnum_Command_Gift,
     true, request<GiftRequest>([](GiftRequest& r) {
         r.set_requesttype(GiftEnum_GiftRequestType_Take);
         r.set_gifttype(GiftEnum_GiftType_LoginLuckDraw);
     })},
#if GAME_DEVELOPER_TOOLS
    {"BattleDebug", [](HttpConnectManager& f, HttpDelegate* d) { f.sendBattleDebugRequest("u-2", d); },
     RequestEnum_Command_DebugService, false, request<DebugRequest>([](DebugRequest& r) {
         r.set_requesttype(DebugEnum_DebugRequestType_LAST_BATTLE);
         r.set_userid("u-2");
     })},
#endif

    // Heroes, skills, god heads and realm
    {"MainScenePartner", [](HttpConnectManager& f, HttpDelegate* d) { f.sendMainScenePartnerRequest(d); },
     RequestEnum_Command_Hero, true,
     request<HeroRequest>([](HeroRequest& r) { r.set_requesttype(HeroEnum_HeroRequestType_IndexListHero); })},
    {"MainDetails", [](HttpConnectManager& f, HttpDelegate* d) { f.sendMainDetailsRequest(d); },
     RequestEnum_Command_Hero, true,
     request<HeroRequest>([](HeroRequest& r) { r.set_requesttype(HeroEnum_HeroRequestType_Detail); })},
    {"HeroPartnerList", [](HttpConnectManager& f, HttpDelegate* d) { f.sendHeroPartnerListRequest(d); },
     RequestEnum_Command_Hero, false,
     request<HeroRequest>([](HeroRequest& r) { r.set_requesttype(HeroEnum_HeroRequestType_ListHero); })},
    {"HeroPartnerListByOther",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendHeroPartnerListByOtherRequest(d, "u-8"); },
     RequestEnum_Command_Hero, false, request<HeroRequest>([](HeroRequest& r) {
         r.set_requesttype(HeroEnum_HeroRequestType_ListHero);
         r.set_otheruserid("u-8");
     })},
    {"HeroDropOut", [](HttpConnectManager& f, HttpDelegate* d) { f.sendHeroDropOutRequest("h-1", d); },
     RequestEnum_Command_Hero, false, request<HeroRequest>([](HeroRequest& r) {
         r.set_requesttype(HeroEnum_HeroRequestType_DropOut);
         r.set_heroid("h-1");
     })},
    {"HeroPartnerIndexAlwaysAsksForTheRole",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendHeroPartnerIndexRequest(d, HeroEnum_HeroRequestType_ListHero, "h-1");
     },
     RequestEnum_Command_Hero, false, request<HeroRequest>([](HeroRequest& r) {
         r.set_requesttype(HeroEnum_HeroRequestType_GetRoleInfo);
         r.set_heroid("h-1");
     })},
    {"HeroSoulCandidatesCarryThePage",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendHeroSoulRequest(d, HeroEnum_HeroRequestType_ListCandidates, "x", 0);
     },
     RequestEnum_Command_Hero, false, request<HeroRequest>([](HeroRequest& r) {
         r.set_requesttype(HeroEnum_HeroRequestType_ListCandidates);
         r.set_pageno(0);
     })},
    {"HeroSoulInviteCarriesTheModel",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendHeroSoulRequest(d, HeroEnum_HeroRequestType_Invite, "m-4", 2);
     },
     RequestEnum_Command_Hero, false, request<HeroRequest>([](HeroRequest& r) {
         r.set_requesttype(HeroEnum_HeroRequestType_Invite);
         r.set_heromodelid("m-4");
     })},
    {"HeroSoulRecallCarriesTheHero",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendHeroSoulRequest(d, HeroEnum_HeroRequestType_Recall, "h-4", 2);
     },
     RequestEnum_Command_Hero, false, request<HeroRequest>([](HeroRequest& r) {
         r.set_requesttype(HeroEnum_HeroRequestType_Recall);
         r.set_heroid("h-4");
     })},
    {"HeroSoulDropOutCarriesTheTypeAlone",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendHeroSoulRequest(d, HeroEnum_HeroRequestType_DropOut, "card", 0);
     },
     RequestEnum_Command_Hero, false,
     request<HeroRequest>([](HeroRequest& r) { r.set_requesttype(HeroEnum_HeroRequestType_DropOut); })},
    {"HeroSoulGetSoul",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendHeroSoulGetSoulRequest(d, GodSoulEnum_RequestType_DIVINATION, GodSoulEnum_InvinationType_HIGHER, false);
     },
     RequestEnum_Command_GodSoulService, false, request<GodSoulRequest>([](GodSoulRequest& r) {
         r.set_requesttype(GodSoulEnum_RequestType_DIVINATION);
         r.set_invinationtype(GodSoulEnum_InvinationType_HIGHER);
         r.set_tentimes(false);
     })},
    {"HeroTrainList",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendHeroTrainListRequest(d, HeroTrainEnum_HeroTrainRequestType_Save, "");
     },
     RequestEnum_Command_HeroTrain, false, request<HeroTrainRequest>([](HeroTrainRequest& r) {
         r.set_requesttype(HeroTrainEnum_HeroTrainRequestType_Save);
         r.set_heroid("");
     })},
    {"HeroTrain",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendHeroTrainRequest(d, HeroTrainEnum_HeroTrainRequestType_Train, HeroTrainEnum_TrainType_Diamond, "h-2");
     },
     RequestEnum_Command_HeroTrain, false, request<HeroTrainRequest>([](HeroTrainRequest& r) {
         r.set_requesttype(HeroTrainEnum_HeroTrainRequestType_Train);
         r.set_traintype(HeroTrainEnum_TrainType_Diamond);
         r.set_heroid("h-2");
     })},
    {"HeroPartnerDrugList",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendHeroPartnerDrugListRequest(d, HeroDrugEnum_HeroDrugType_Spell, "h-2");
     },
     RequestEnum_Command_HeroDrug, false, request<HeroDrugRequest>([](HeroDrugRequest& r) {
         r.set_requesttype(HeroDrugEnum_HeroDrugRequestType_Index);
         r.set_drugtype(HeroDrugEnum_HeroDrugType_Spell);
         r.set_heroid("h-2");
     })},
    {"HeroDrugUse",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendHeroDrugUseRequest(d, HeroDrugEnum_HeroDrugRequestType_Use, HeroDrugEnum_HeroDrugType_Trick,
                                  HeroDrugEnum_QualityLevel_Seven, "h-2");
     },
     RequestEnum_Command_HeroDrug, false, request<HeroDrugRequest>([](HeroDrugRequest& r) {
         r.set_requesttype(HeroDrugEnum_HeroDrugRequestType_Use);
         r.set_drugtype(HeroDrugEnum_HeroDrugType_Trick);
         r.set_heroid("h-2");
         r.set_qualitylevel(HeroDrugEnum_QualityLevel_Seven);
     })},
    {"HeroInheritanceWithoutKindIdsOrPage",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendHeroInheritanceRequest(d, HeroInheritEnum_HeroInheritRequestType_HEROLIST,
                                      static_cast<HeroInheritEnum_HeroInheritTyep>(-1), nullptr, nullptr, 0);
     },
     RequestEnum_Command_HeroInheritService, false, request<HeroInheritRequest>([](HeroInheritRequest& r) {
         r.set_requesttype(HeroInheritEnum_HeroInheritRequestType_HEROLIST);
     })},
    {"HeroInheritanceSendsAnEmptyIdButNotANullOne",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendHeroInheritanceRequest(d, HeroInheritEnum_HeroInheritRequestType_SELECT,
                                      HeroInheritEnum_HeroInheritTyep_LOWE, "", nullptr, 1);
     },
     RequestEnum_Command_HeroInheritService, false, request<HeroInheritRequest>([](HeroInheritRequest& r) {
         r.set_requesttype(HeroInheritEnum_HeroInheritRequestType_SELECT);
         r.set_inherittyep(HeroInheritEnum_HeroInheritTyep_LOWE);
         r.set_heroida("");
         r.set_pageno(1);
     })},
    {"HeroInheritanceWithBothHeroes",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendHeroInheritanceRequest(d, HeroInheritEnum_HeroInheritRequestType_INHERIT,
                                      HeroInheritEnum_HeroInheritTyep_HIGH, "a", "b", -2);
     },
     RequestEnum_Command_HeroInheritService, false, request<HeroInheritRequest>([](HeroInheritRequest& r) {
         r.set_requesttype(HeroInheritEnum_HeroInheritRequestType_INHERIT);
         r.set_inherittyep(HeroInheritEnum_HeroInheritTyep_HIGH);
         r.set_heroida("a");
         r.set_heroidb("b");
     })},
    {"HeroPracticeIndexCarriesTheTypeAlone",
     [](HttpConnectManager& f, HttpDelegate* d) { sendPractice(f, d, HeroPracticeEnum_HeroPracticeRequestType_INDEX); },
     RequestEnum_Command_HeroPracticeService, false, request<HeroPracticeRequest>([](HeroPracticeRequest& r) {
         r.set_requesttype(HeroPracticeEnum_HeroPracticeRequestType_INDEX);
     })},
    {"HeroPracticeCarriesThePracticeAction",
     [](HttpConnectManager& f, HttpDelegate* d) {
         sendPractice(f, d, HeroPracticeEnum_HeroPracticeRequestType_PRACTICE);
     },
     RequestEnum_Command_HeroPracticeService, false, request<HeroPracticeRequest>([](HeroPracticeRequest& r) {
         r.set_requesttype(HeroPracticeEnum_HeroPracticeRequestType_PRACTICE);
         r.mutable_practice()->set_practicetype(HeroPracticeEnum_HeroPracticeType_MONEY);
         r.mutable_practice()->set_heroid("hero-5");
         r.mutable_practice()->set_modetype(HeroPracticeEnum_HeroPracticeModeType_STRENGTHEN);
     })},
    {"HeroPracticeClearCarriesTheCooldownTips",
     [](HttpConnectManager& f, HttpDelegate* d) {
         sendPractice(f, d, HeroPracticeEnum_HeroPracticeRequestType_TO_CLEAR_CD);
     },
     RequestEnum_Command_HeroPracticeService, false, request<HeroPracticeRequest>([](HeroPracticeRequest& r) {
         r.set_requesttype(HeroPracticeEnum_HeroPracticeRequestType_TO_CLEAR_CD);
         r.mutable_clearcooldowntips()->set_order(3);
     })},
    {"HeroPracticeUnlockCarriesTheUnlockTips",
     [](HttpConnectManager& f, HttpDelegate* d) {
         sendPractice(f, d, HeroPracticeEnum_HeroPracticeRequestType_CONFIRM_UNLOCK_VACANCY);
     },
     RequestEnum_Command_HeroPracticeService, false, request<HeroPracticeRequest>([](HeroPracticeRequest& r) {
         r.set_requesttype(HeroPracticeEnum_HeroPracticeRequestType_CONFIRM_UNLOCK_VACANCY);
         r.mutable_unlockvacancytips()->set_order(3);
     })},
    {"Stunt",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendStuntRequest(SkillEnum_SkillRequestType_COMPREHEND_SKILL, "s-1", d);
     },
     RequestEnum_Command_SkillService, false, request<SkillRequest>([](SkillRequest& r) {
         r.set_requesttype(SkillEnum_SkillRequestType_COMPREHEND_SKILL);
         r.set_skillid("s-1");
     })},
    {"GodHeadHunt",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendGodHeadRequest(GodHeadEnum_GodHeadRequestType_Hunt, "hunt", d);
     },
     RequestEnum_Command_GodHead, true, request<GodHeadRequest>([](GodHeadRequest& r) {
         r.set_requesttype(GodHeadEnum_GodHeadRequestType_Hunt);
         r.set_huntid("hunt");
     })},
    {"GodHeadAddToPackage",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendGodHeadRequest(GodHeadEnum_GodHeadRequestType_AddToPackage, "w", d);
     },
     RequestEnum_Command_GodHead, true, request<GodHeadRequest>([](GodHeadRequest& r) {
         r.set_requesttype(GodHeadEnum_GodHeadRequestType_AddToPackage);
         r.set_godheadwraperuuid("w");
     })},
    {"GodHeadExchange",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendGodHeadRequest(GodHeadEnum_GodHeadRequestType_ExchangeGodhead, "c", d);
     },
     RequestEnum_Command_GodHead, true, request<GodHeadRequest>([](GodHeadRequest& r) {
         r.set_requesttype(GodHeadEnum_GodHeadRequestType_ExchangeGodhead);
         r.set_godheadcfgid("c");
     })},
    {"GodHeadExchangeIndexCarriesTheTypeAlone",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendGodHeadRequest(GodHeadEnum_GodHeadRequestType_ExchangeIndex, "c", d);
     },
     RequestEnum_Command_GodHead, true,
     request<GodHeadRequest>([](GodHeadRequest& r) {
         r.set_requesttype(GodHeadEnum_GodHeadRequestType_ExchangeIndex);
     })},
    {"GodHeadOneKey",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendGodHeadOneKeyRequest(GodHeadEnum_GodHeadRequestType_OneKeyHunt, d, 1, true);
     },
     RequestEnum_Command_GodHead, true, request<GodHeadRequest>([](GodHeadRequest& r) {
         r.set_requesttype(GodHeadEnum_GodHeadRequestType_OneKeyHunt);
         r.set_isonekey(1);
     })},
    {"GodHeadOneKeyWithoutPlayerValues",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendGodHeadOneKeyRequest(GodHeadEnum_GodHeadRequestType_HuntIndex, d, 0, false);
     },
     RequestEnum_Command_GodHead, false, request<GodHeadRequest>([](GodHeadRequest& r) {
         r.set_requesttype(GodHeadEnum_GodHeadRequestType_HuntIndex);
         r.set_isonekey(0);
     })},
    {"HeroInfoGodHead", [](HttpConnectManager& f, HttpDelegate* d) { f.sendHeroInfoGodHeadRequest("u-3", d); },
     RequestEnum_Command_GodHead, false, request<GodHeadRequest>([](GodHeadRequest& r) {
         r.set_requesttype(GodHeadEnum_GodHeadRequestType_RoleGodheadList);
         r.set_targetuserid("u-3");
     })},
    {"GodHeadMoveToAPackagePlace",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendGodHeadMoveRequest(GodHeadEnum_GodHeadRequestType_Move, "wearer", "src", 4, 1, d);
     },
     RequestEnum_Command_GodHead, false, request<GodHeadRequest>([](GodHeadRequest& r) {
         r.set_requesttype(GodHeadEnum_GodHeadRequestType_Move);
         r.set_wearerid("wearer");
         r.set_godheadsourceuuid("src");
         r.set_index(4);
     })},
    {"GodHeadInlayIntoAHeroSlot",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendGodHeadMoveRequest(GodHeadEnum_GodHeadRequestType_Inlay, "wearer", "src", 0, 0, d);
     },
     RequestEnum_Command_GodHead, false, request<GodHeadRequest>([](GodHeadRequest& r) {
         r.set_requesttype(GodHeadEnum_GodHeadRequestType_Inlay);
         r.set_wearerid("wearer");
         r.set_godheadsourceuuid("src");
         r.set_rolegodheadindex(0);
     })},
    {"GodHeadUpgrade",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendGodHeadUpgradeRequest(GodHeadEnum_GodHeadRequestType_Upgrade, "wearer", "src", "dst", d);
     },
     RequestEnum_Command_GodHead, false, request<GodHeadRequest>([](GodHeadRequest& r) {
         r.set_requesttype(GodHeadEnum_GodHeadRequestType_Upgrade);
         r.set_wearerid("wearer");
         r.set_godheadsourceuuid("src");
         r.set_godheadtargeteuuid("dst");
     })},
    {"Realm", [](HttpConnectManager& f, HttpDelegate* d) { f.sendRealmRequest(d); }, RequestEnum_Command_RealmService,
     false, request<RealmRequest>([](RealmRequest& r) { r.set_requesttype(RealmEnum_RealmRequestType_REALMINDEX); })},
    {"RealmUpgradeCarriesTheRoleAlone",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendRealmTypeRequest(d, RealmEnum_RealmRequestType_UPGRADE, "r-1", "helper");
     },
     RequestEnum_Command_RealmService, false, request<RealmRequest>([](RealmRequest& r) {
         r.set_requesttype(RealmEnum_RealmRequestType_UPGRADE);
         r.set_roleid("r-1");
     })},
    {"RealmSelectHelperCarriesBothRoles",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendRealmTypeRequest(d, RealmEnum_RealmRequestType_SELECTHELPER, "r-1", "helper");
     },
     RequestEnum_Command_RealmService, false, request<RealmRequest>([](RealmRequest& r) {
         r.set_requesttype(RealmEnum_RealmRequestType_SELECTHELPER);
         r.set_roleid("r-1");
         r.set_helproleid("helper");
     })},

    // Bag, equipment, shops and recharge
    {"GoodsListOfABagTab",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendGoodsListRequest(StoreEnum_StoreRequestType_List, StoreEnum_StoreGoodsType_ALL_TYPE, 2, d);
     },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_List);
         r.set_storegoodstype(StoreEnum_StoreGoodsType_ALL_TYPE);
         r.set_pageno(2);
     })},
    {"GoodsListOfTheTemporaryStoreCarriesNoTab",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendGoodsListRequest(StoreEnum_StoreRequestType_TempStoreIndex, StoreEnum_StoreGoodsType_HERO_Type, 3, d);
     },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_TempStoreIndex);
         r.set_pageno(3);
     })},
    {"TempStore",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendTempStoreRequest(1, d); }, RequestEnum_Command_Store,
     false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_TempStoreIndex);
         r.set_pageno(1);
     })},
    {"GoodsClean",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendGoodsCleanRequest(d); }, RequestEnum_Command_Store,
     false, request<StoreRequest>([](StoreRequest& r) { r.set_requesttype(StoreEnum_StoreRequestType_Sort); })},
    {"GoodsExtendIndexCarriesTheTypeAlone",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendGoodsExtendRequest(StoreEnum_StoreRequestType_ExtendIndex, 4, d);
     },
     RequestEnum_Command_Store, false,
     request<StoreRequest>([](StoreRequest& r) { r.set_requesttype(StoreEnum_StoreRequestType_ExtendIndex); })},
    {"GoodsExtendCarriesTheTimes",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendGoodsExtendRequest(StoreEnum_StoreRequestType_Extend, 4, d); },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_Extend);
         r.set_extendtimes(4);
     })},
    {"GoodsDetailCarriesNoCount",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendGoodsRequest(StoreEnum_StoreRequestType_GetDetail, StoreEnum_GoodsTypeBuf_TOOL, "g-1", 5, d);
     },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_GetDetail);
         r.set_goodstypebuf(StoreEnum_GoodsTypeBuf_TOOL);
         r.set_id("g-1");
     })},
    {"GoodsRecycleSendsTheIdAsShell",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendGoodsRequest(StoreEnum_StoreRequestType_Recycle, StoreEnum_GoodsTypeBuf_DRUG, "g-1", 5, d);
     },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_Recycle);
         r.set_goodstypebuf(StoreEnum_GoodsTypeBuf_DRUG);
         r.set_count(5);
         r.add_shellid("g-1");
     })},
    {"GoodsOpenBoxCarriesTheCount",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendGoodsRequest(StoreEnum_StoreRequestType_OpenBox, StoreEnum_GoodsTypeBuf_ACTIVITY, "box", 0, d);
     },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_OpenBox);
         r.set_goodstypebuf(StoreEnum_GoodsTypeBuf_ACTIVITY);
         r.set_count(0);
         r.set_id("box");
     })},
    {"StoreWithIdUsePowerToolSendsTheModel",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendStoreWithIDRequest(StoreEnum_StoreRequestType_UsePowerTool, "m-1", 0, d);
     },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_UsePowerTool);
         r.set_modelid("m-1");
         r.set_count(0);
     })},
    {"StoreWithIdAddToStoreSendsTheId",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendStoreWithIDRequest(StoreEnum_StoreRequestType_AddToStore, "t-1", 2, d);
     },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_AddToStore);
         r.set_id("t-1");
         r.set_count(2);
     })},
    {"HeroPartnerEquipIndex",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendHeroPartnerEquipIndexRequest(d, StoreEnum_StoreRequestType_GetDetail, StoreEnum_GoodsTypeBuf_HERO,
                                            "g-2");
     },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_GetDetail);
         r.set_goodstypebuf(StoreEnum_GoodsTypeBuf_HERO);
         r.set_id("g-2");
     })},
    {"HeroCardStore",
     [](HttpConnectManager& f, HttpDelegate* d) {
         const StoreEnum_StoreGoodsType tab = StoreEnum_StoreGoodsType_HERO_Type;
         const StoreEnum_StoreRequestType type = StoreEnum_StoreRequestType_RECRUIT_HERO;
         f.sendHeroCardStoreRequest(d, "card", tab, type);
     },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_RECRUIT_HERO);
         r.set_storegoodstype(StoreEnum_StoreGoodsType_HERO_Type);
         r.set_id("card");
     })},
    {"EquipmentSaleSellsTheSelectionInOrderAndEmptiesIt",
     [](HttpConnectManager& f, HttpDelegate* d) {
         engine::Array* chosen = selection({"e-3", "e-1", "e-2"});
         f.sendEquipmentSaleRequest(chosen, d);
         EXPECT_EQ(0u, chosen->count());
     },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_Recycle);
         r.set_goodstypebuf(StoreEnum_GoodsTypeBuf_EQUIPMENT);
         r.add_shellid("e-3");
         r.add_shellid("e-1");
         r.add_shellid("e-2");
     })},
    {"EquipmentSaleOfNothing", [](HttpConnectManager& f, HttpDelegate* d) { f.sendEquipmentSaleRequest(nullptr, d); },
     RequestEnum_Command_Store, false, request<StoreRequest>([](StoreRequest& r) {
         r.set_requesttype(StoreEnum_StoreRequestType_Recycle);
         r.set_goodstypebuf(StoreEnum_GoodsTypeBuf_EQUIPMENT);
     })},
    {"HeroPartnerEquitPageLeavesANegativePageOut",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendHeroPartnerEquitListRequest(d, EquipmentEnum_RequestType_EquipmentPage,
                                           EquipmentEnum_EquipmentTypeBuf_HEAD, "e-1", "h-1", -1);
     },
     RequestEnum_Command_Equipment, false, request<EquipmentRequest>([](EquipmentRequest& r) {
         r.set_requesttype(EquipmentEnum_RequestType_EquipmentPage);
         r.set_equipmenttype(EquipmentEnum_EquipmentTypeBuf_HEAD);
         r.set_heroid("h-1");
     })},
    {"HeroPartnerEquitPageZeroIsSent",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendHeroPartnerEquitListRequest(d, EquipmentEnum_RequestType_EquipmentPage,
                                           EquipmentEnum_EquipmentTypeBuf_HAND, "e-1", "h-1", 0);
     },
     RequestEnum_Command_Equipment, false, request<EquipmentRequest>([](EquipmentRequest& r) {
         r.set_requesttype(EquipmentEnum_RequestType_EquipmentPage);
         r.set_pageno(0);
         r.set_equipmenttype(EquipmentEnum_EquipmentTypeBuf_HAND);
         r.set_heroid("h-1");
     })},
    {"HeroPartnerEquitToEquip",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendHeroPartnerEquitListRequest(d, EquipmentEnum_RequestType_TO_EQUIP, EquipmentEnum_EquipmentTypeBuf_FOOT,
                                           "e-1", "h-1", 4);
     },
     RequestEnum_Command_Equipment, false, request<EquipmentRequest>([](EquipmentRequest& r) {
         r.set_requesttype(EquipmentEnum_RequestType_TO_EQUIP);
         r.set_equipmenttype(EquipmentEnum_EquipmentTypeBuf_FOOT);
         r.set_equipmentid("e-1");
         r.set_heroid("h-1");
     })},
    {"HeroPartnerEquitOtherTypeCarriesTheTypeAlone",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendHeroPartnerEquitListRequest(d, EquipmentEnum_RequestType_List, EquipmentEnum_EquipmentTypeBuf_FOOT,
                                           "e-1", "h-1", 4);
     },
     RequestEnum_Command_Equipment, false,
     request<EquipmentRequest>([](EquipmentRequest& r) { r.set_requesttype(EquipmentEnum_RequestType_List); })},
    {"EquipmentList",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendEquipmentListRequest(d, true, EquipmentEnum_EquipmentListType_ONSOLD, 1);
     },
     RequestEnum_Command_Equipment, true, request<EquipmentRequest>([](EquipmentRequest& r) {
         r.set_requesttype(EquipmentEnum_RequestType_List);
         r.set_listtype(EquipmentEnum_EquipmentListType_ONSOLD);
         r.set_pageno(1);
     })},
    {"EquipmentInheriteTargetList",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendEquipmentInheriteTargetListRequest(d, false, EquipmentEnum_EquipmentListType_INHERITE_TARGET, "e-5", 2);
     },
     RequestEnum_Command_Equipment, false, request<EquipmentRequest>([](EquipmentRequest& r) {
         r.set_requesttype(EquipmentEnum_RequestType_List);
         r.set_equipmentid("e-5");
         r.set_listtype(EquipmentEnum_EquipmentListType_INHERITE_TARGET);
         r.set_pageno(2);
     })},
    {"EquipmentEnhanceList",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendEquipmentEnhanceListRequest("e-5", d); },
     RequestEnum_Command_EquipmentEnhance, false, request<EquipmentEnhanceRequest>([](EquipmentEnhanceRequest& r) {
         r.set_requesttype(EquipmentEnhanceEnum_RequestType_EnhanceIndex);
         r.set_equipmentid("e-5");
     })},
    {"EquipmentEnhance",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendEquipmentEnhanceRequest("e-5", 10, true, d); },
     RequestEnum_Command_EquipmentEnhance, true, request<EquipmentEnhanceRequest>([](EquipmentEnhanceRequest& r) {
         r.set_requesttype(EquipmentEnhanceEnum_RequestType_Enhance);
         r.set_equipmentid("e-5");
         r.set_enhancecount(10);
     })},
    {"EquipmentSynthetize",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendEquipmentSynthetizeRequest("e-6", EquipmentSynthetizeEnum_RequestType_Synthetize, d);
     },
     RequestEnum_Command_EquipmentSynthetize, false,
     request<EquipmentSynthetizeRequest>([](EquipmentSynthetizeRequest& r) {
         r.set_requesttype(EquipmentSynthetizeEnum_RequestType_Synthetize);
         r.set_equipmentid("e-6");
     })},
    {"EquipmentInheriteIndexCarriesAnEmptySource",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendEquipmentInheriteIndexRequest(d); },
     RequestEnum_Command_EquipmentInherite, false, request<EquipmentInheriteRequest>([](EquipmentInheriteRequest& r) {
         r.set_requesttype(EquipmentInheriteEnum_RequestType_Index);
         r.set_sourceequipid("");
     })},
    {"EquipmentInherite",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendEquipmentInheriteRequest(EquipmentInheriteEnum_RequestType_InheritBySM, "src", "dst", d);
     },
     RequestEnum_Command_EquipmentInherite, false, request<EquipmentInheriteRequest>([](EquipmentInheriteRequest& r) {
         r.set_requesttype(EquipmentInheriteEnum_RequestType_InheritBySM);
         r.set_sourceequipid("src");
         r.set_targetequipid("dst");
     })},
    {"MaterialIndex", [](HttpConnectManager& f, HttpDelegate* d) { f.sendMaterialIndexRequest("model", d); },
     RequestEnum_Command_MaterialService, false, request<MaterialRequest>([](MaterialRequest& r) {
         r.set_requesttype(MaterialEnum_MaterialRequestType_ObtainPlace);
         r.set_goodmodelid("model");
     })},
    {"SynthesisCarriesPageZero",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendSynthesisRequest(d, SythesisEnum_SythesisRequestType_JADE_INDEX,
                                SythesisEnum_SynthetizeTypeBuf_JADE_WHITE, "", 0);
     },
     RequestEnum_Command_SynthesisService, false, request<SythesisRequest>([](SythesisRequest& r) {
         r.set_requesttype(SythesisEnum_SythesisRequestType_JADE_INDEX);
         r.set_synthetizetype(SythesisEnum_SynthetizeTypeBuf_JADE_WHITE);
         r.set_synthesisid("");
         r.set_pageno(0);
     })},
    {"ShopList",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendShopListRequest(3, d, 1); }, RequestEnum_Command_ShopService,
     false, request<ShopRequest>([](ShopRequest& r) {
         r.set_requesttype(ShopEnum_ShopRequestType_INDEX);
         r.set_shopitemtype(3);
         r.set_pageno(1);
     })},
    {"ShopBuy", [](HttpConnectManager& f, HttpDelegate* d) { f.sendShopBuyRequest("item", 2, true, d); },
     RequestEnum_Command_ShopService, true, request<ShopRequest>([](ShopRequest& r) {
         r.set_requesttype(ShopEnum_ShopRequestType_BUY);
         r.set_salesitemid("item");
         r.set_count(2);
     })},
    {"ShopBuyPower",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendShopBuyPowerRequest(ShopEnum_ShopRequestType_BUY_POWER_INDEX, 1, false, d);
     },
     RequestEnum_Command_ShopService, false, request<ShopRequest>([](ShopRequest& r) {
         r.set_requesttype(ShopEnum_ShopRequestType_BUY_POWER_INDEX);
         r.set_count(1);
     })},
    {"ShopGetPowerInTheBackground", [](HttpConnectManager& f, HttpDelegate*) { f.sendShopGetPowerRequestAsyn(); },
     RequestEnum_Command_ShopService, false,
     request<ShopRequest>([](ShopRequest& r) { r.set_requesttype(ShopEnum_ShopRequestType_GET_CURRENT_POWER); }), true},
    {"MysteryMallCarriesAnEmptyItem",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendMysteryMallRequest(MysteriousShopEnum_MysteriousShopRequestType_REFRESH_ALL, "", d);
     },
     RequestEnum_Command_MysteriousShopService, false, request<MysteriousShopRequest>([](MysteriousShopRequest& r) {
         r.set_requesttype(MysteriousShopEnum_MysteriousShopRequestType_REFRESH_ALL);
         r.set_salesitemid("");
     })},
    {"ChargeList",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendChargeListRequest(d); }, RequestEnum_Command_ChargeService,
     false, request<ChargeRequest>([](ChargeRequest& r) {
         r.set_requesttype(ChargeEnum_ChargeRequestType_GET_CHARGE_LIST);
     })},
    {"VipList",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendVipListRequest(d, VipEnum_VipRequestType_INDEX, ""); },
     RequestEnum_Command_VipService, false, request<VipRequest>([](VipRequest& r) {
         r.set_requesttype(VipEnum_VipRequestType_INDEX);
         r.set_vipitemid("");
     })},

    // Dungeons, formation, arena, boss, tower, duel and ranks
    {"CopyMapNormal",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendCopyMapNormalRequest(d, MapEnum_MapRequestType_ELITECOPY_MAP_LIST);
     },
     RequestEnum_Command_MapService, false, mapRequest(MapEnum_MapRequestType_ELITECOPY_MAP_LIST)},
    {"CopyIndexNormalFight", mapIndex(MapEnum_MapRequestType_NORMALCOPY_FIGHT), RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_NORMALCOPY_FIGHT, [](MapRequest& r) {
         r.set_rivalid("first");
         r.set_mapnodeid("second");
     })},
    {"CopyIndexEliteToReset", mapIndex(MapEnum_MapRequestType_ELITECOPY_TO_RESET), RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_ELITECOPY_TO_RESET, [](MapRequest& r) {
         r.set_rivalid("first");
         r.set_mapnodeid("second");
     })},
    {"CopyIndexEliteFight", mapIndex(MapEnum_MapRequestType_ELITECOPY_FIGHT), RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_ELITECOPY_FIGHT, [](MapRequest& r) {
         r.set_rivalid("first");
         r.set_mapid("second");
     })},
    {"CopyIndexEliteMapIndex",
     mapIndex(MapEnum_MapRequestType_ELITECOPY_MAP_INDEX), RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_ELITECOPY_MAP_INDEX, [](MapRequest& r) {
         r.set_mapid("first");
         r.set_mapnodeid("second");
     })},
    {"CopyIndexArmyBuild", mapIndex(MapEnum_MapRequestType_ARMYCOPY_BUILD), RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_ARMYCOPY_BUILD, [](MapRequest& r) { r.set_mapid("first"); })},
    {"CopyIndexArmyRandomJoin",
     mapIndex(MapEnum_MapRequestType_ARMYCOPY_RANDO_JOIN_ARMY), RequestEnum_Command_MapService,
     true, mapRequest(MapEnum_MapRequestType_ARMYCOPY_RANDO_JOIN_ARMY, [](MapRequest& r) { r.set_mapid("first"); })},
    {"CopyIndexArmyDismissCarriesTheTypeAlone", mapIndex(MapEnum_MapRequestType_ARMYCOPY_DISMISS),
     RequestEnum_Command_MapService, true, mapRequest(MapEnum_MapRequestType_ARMYCOPY_DISMISS)},
    {"CopyIndexArmyJoin", mapIndex(MapEnum_MapRequestType_ARMYCOPY_JOIN), RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_ARMYCOPY_JOIN, [](MapRequest& r) {
         r.set_armyid("first");
         r.set_mapid("second");
     })},
    {"CopyIndexArmyRefresh",
     mapIndex(MapEnum_MapRequestType_ARMYCOPY_REFRESH_ARMY), RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_ARMYCOPY_REFRESH_ARMY, [](MapRequest& r) {
         r.set_armyid("first");
         r.set_mapid("second");
     })},
    {"CopyIndexNormalOnHook", mapIndex(MapEnum_MapRequestType_NORMALCOPY_ONHOOK), RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_NORMALCOPY_ONHOOK, [](MapRequest& r) {
         r.set_rivalid("first");
         r.set_onhookcount(7);
     })},
    {"CopyIndexEliteReset", mapIndex(MapEnum_MapRequestType_ELITECOPY_RESET), RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_ELITECOPY_RESET, [](MapRequest& r) { r.set_rivalid("first"); })},
    {"CopyIndexEliteOnHook", mapIndex(MapEnum_MapRequestType_ELITECOPY_ONHOOK), RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_ELITECOPY_ONHOOK, [](MapRequest& r) {
         r.set_mapid("first");
         r.set_mapnodeid("second");
     })},
    {"CopyIndexBeforeBuyAwardTimes",
     mapIndex(MapEnum_MapRequestType_BEFORE__BUY_AWARD_TIMES), RequestEnum_Command_MapService,
     true, mapRequest(MapEnum_MapRequestType_BEFORE__BUY_AWARD_TIMES, [](MapRequest& r) {
         r.set_mapid("first");
         r.set_mapnodeid("second");
     })},
    {"CopyIndexArmyMapIndexCarriesThePage", mapIndex(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX),
     RequestEnum_Command_MapService, true, mapRequest(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, [](MapRequest& r) {
         r.set_mapid("first");
         r.set_pageno(7);
     })},
    {"CopyIndexNormalMapIndexSendsTheFirstIdAsNode", mapIndex(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX),
     RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX, [](MapRequest& r) { r.set_mapnodeid("first"); })},
    {"CopyIndexArmyLeaveSendsTheFirstIdAsNode", mapIndex(MapEnum_MapRequestType_ARMYCOPY_LEAVE),
     RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_ARMYCOPY_LEAVE, [](MapRequest& r) { r.set_mapnodeid("first"); })},
    {"CopyAutoBeginWritesTheArmyAsDecimalText",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendCopyAutoBeginRequest(d, MapEnum_MapRequestType_ARMYCOPY_SET_AUTO_BEGIN, -42, false);
     },
     RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_ARMYCOPY_SET_AUTO_BEGIN, [](MapRequest& r) {
         r.set_armyid("-42");
         r.set_autobegin(false);
     })},
    {"CopyMapKick",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendCopyMapKickRequest(d, MapEnum_MapRequestType_ARMYCOPY_KICK, "army", "p-1");
     },
     RequestEnum_Command_MapService, false, mapRequest(MapEnum_MapRequestType_ARMYCOPY_KICK, [](MapRequest& r) {
         r.set_armyid("army");
         r.set_playerid("p-1");
     })},
    {"EmBattleIndex",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendEmBattleIndexRequest(d); }, RequestEnum_Command_Embattle,
     false, request<EmbattleRequest>([](EmbattleRequest& r) {
         r.set_requesttype(EmbattleEnum_EmbattleRequestType_Index);
     })},
    {"EmBattleSendsThePlacedHeroesUpOrDown",
     [](HttpConnectManager& f, HttpDelegate* d) {
         engine::Array* heroes = engine::Array::create();
         heroes->addObject(formationHero("placed", 2, -1));
         heroes->addObject(formationHero("free", EmBattleIndex::kNoPlace, 0));
         heroes->addObject(formationHero("down", 4, EmBattleIndex::kTakenDown));
         f.sendEmBattleRequest(d, heroes);
         EXPECT_EQ(3u, heroes->count());
     },
     RequestEnum_Command_Embattle, false, request<EmbattleRequest>([](EmbattleRequest& r) {
         r.set_requesttype(EmbattleEnum_EmbattleRequestType_Embattle);
         EmbattleBuf* placed = r.add_embattlebuf();
         placed->set_id("placed");
         placed->set_index(2);
         placed->set_upordown(EmbattleBuf_UpOrDown_UP);
         EmbattleBuf* down = r.add_embattlebuf();
         down->set_id("down");
         down->set_index(4);
         down->set_upordown(EmbattleBuf_UpOrDown_DOWN);
     })},
    {"EmBattleOfNobody", [](HttpConnectManager& f, HttpDelegate* d) { f.sendEmBattleRequest(d, nullptr); },
     RequestEnum_Command_Embattle, false,
     request<EmbattleRequest>([](EmbattleRequest& r) {
         r.set_requesttype(EmbattleEnum_EmbattleRequestType_Embattle);
     })},
    {"ArenaCarriesNoPage",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendArenaRequest(ArenaEnum_ArenaRequestType_INDEX, d); },
     RequestEnum_Command_ArenaService, false,
     request<ArenaRequest>([](ArenaRequest& r) { r.set_requesttype(ArenaEnum_ArenaRequestType_INDEX); })},
    {"ArenaRankCarriesThePage",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendArenaRankRequest(ArenaEnum_ArenaRequestType_RANK, 3, d); },
     RequestEnum_Command_ArenaService, false, request<ArenaRequest>([](ArenaRequest& r) {
         r.set_requesttype(ArenaEnum_ArenaRequestType_RANK);
         r.set_pageno(3);
     })},
    {"ArenaRankOfAnotherTypeCarriesNoPage",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendArenaRankRequest(ArenaEnum_ArenaRequestType_RECEIVE_RANK_AWARD, 3, d);
     },
     RequestEnum_Command_ArenaService, false,
     request<ArenaRequest>([](ArenaRequest& r) { r.set_requesttype(ArenaEnum_ArenaRequestType_RECEIVE_RANK_AWARD); })},
    {"ArenaFight", [](HttpConnectManager& f, HttpDelegate* d) { f.sendArenaFightRequest("rival-9", d, true); },
     RequestEnum_Command_ArenaService, true, request<ArenaRequest>([](ArenaRequest& r) {
         r.set_requesttype(ArenaEnum_ArenaRequestType_FIGHT);
         r.set_rivalid("rival-9");
     })},
    {"Match",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendMatchRequest(MatchEnum_MatchRequestType_MATCH_HIGH_GRADE_INDEX, d);
     },
     RequestEnum_Command_MatchService, true,
     request<MatchRequest>([](MatchRequest& r) {
         r.set_requesttype(MatchEnum_MatchRequestType_MATCH_HIGH_GRADE_INDEX);
     })},
    {"MatchFight", [](HttpConnectManager& f, HttpDelegate* d) { f.sendMatchFightRequest("rival", d); },
     RequestEnum_Command_MatchService, false, request<MatchRequest>([](MatchRequest& r) {
         r.set_requesttype(MatchEnum_MatchRequestType_MATCH_FIGHT);
         r.set_rivalid("rival");
     })},
    {"BossIndex",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendBossIndexRequest(d); }, RequestEnum_Command_BossService,
     false, request<BossRequest>([](BossRequest& r) { r.set_requesttype(BossEnum_BossRequestType_INDEX); })},
    {"BossFight",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendBossFightRequest(d); }, RequestEnum_Command_BossService,
     false, request<BossRequest>([](BossRequest& r) { r.set_requesttype(BossEnum_BossRequestType_FIGHT); })},
    {"BossRevival",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendBossRevivalRequest(d); }, RequestEnum_Command_BossService,
     false, request<BossRequest>([](BossRequest& r) {
         r.set_requesttype(BossEnum_BossRequestType_ATTACK_ENHANCE_NORMAL);
     })},
    {"BossRebirth",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendBossRebirthRequest(d); }, RequestEnum_Command_BossService,
     false, request<BossRequest>([](BossRequest& r) {
         r.set_requesttype(BossEnum_BossRequestType_ATTACK_ENHANCE_ADVANCE);
     })},
    {"BossHarmAwardDetail", [](HttpConnectManager& f, HttpDelegate* d) { f.sendBossHarmAwardDetailRequest(d); },
     RequestEnum_Command_BossService, false,
     request<BossRequest>([](BossRequest& r) { r.set_requesttype(BossEnum_BossRequestType_REWARDS_INDEX); })},
    {"TakeBossHarmAward", [](HttpConnectManager& f, HttpDelegate* d) { f.sendTakeBossHarmAwardRequest(d); },
     RequestEnum_Command_BossService, false,
     request<BossRequest>([](BossRequest& r) { r.set_requesttype(BossEnum_BossRequestType_REWARD_TAKE); })},
    {"ClimbTowerCarriesAnEmptyIdAndPageZero",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendClimbTowerRequest(d, ClimbTowerEnum_ClimbTowerRequestType_INDEX, "", 0);
     },
     RequestEnum_Command_ClimbTowerService, false, request<ClimbTowerRequest>([](ClimbTowerRequest& r) {
         r.set_requesttype(ClimbTowerEnum_ClimbTowerRequestType_INDEX);
         r.set_id("");
         r.set_pageno(0);
     })},
    {"Rank",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendRankRequest(RankEnum_RankRequestType_CLIMBTOWER, 2, d); },
     RequestEnum_Command_RankService, false, request<RankRequest>([](RankRequest& r) {
         r.set_requesttype(RankEnum_RankRequestType_CLIMBTOWER);
         r.set_pageno(2);
     })},
    {"BattleRoundTestUnit", [](HttpConnectManager& f, HttpDelegate* d) { f.sendBattleRequest(d); },
     RequestEnum_Command_BattleRound, false, request<UnitList>([](UnitList& units) {
         Unit* unit = units.add_unit();
         unit->set_id("1");
         unit->set_name("test unit");
         unit->set_hp(100);
         unit->set_level(5);
         unit->set_status(State_Normal);
     })},

    // Friends, mail, chat, announcements, guild and customer service
    {"FriendList", [](HttpConnectManager& f, HttpDelegate* d) { f.sendFriendListRequest(d, 1); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_LIST, [](FriendRequest& r) { r.set_pageno(1); })},
    {"FriendBlackList", [](HttpConnectManager& f, HttpDelegate* d) { f.sendFriendBlackListRequest(d, 0); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_BLACKLIST_INDEX, [](FriendRequest& r) { r.set_pageno(0); })},
    {"FriendAddById", [](HttpConnectManager& f, HttpDelegate* d) { f.sendFriendAddByIDRequest(100234, d); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_ADD_FRIEND, [](FriendRequest& r) { r.set_serialid(100234); })},
    {"FriendAddByUserId", [](HttpConnectManager& f, HttpDelegate* d) { f.sendFriendAddByUserIdRequest("u-1", d); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_ADD_FRIEND, [](FriendRequest& r) { r.set_userid("u-1"); })},
    {"FriendAddByListInListOrder",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendFriendAddByListRequest({"u-3", "u-1", "u-2"}, d); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_BATCH_ADD_FRIENDS, [](FriendRequest& r) {
         r.add_fuserid("u-3");
         r.add_fuserid("u-1");
         r.add_fuserid("u-2");
     })},
    {"FriendAddByAnEmptyList", [](HttpConnectManager& f, HttpDelegate* d) { f.sendFriendAddByListRequest({}, d); },
     RequestEnum_Command_FriendSerivice, false, friendRequest(FriendEnum_FriendRequestType_BATCH_ADD_FRIENDS)},
    {"FriendRecommendList", [](HttpConnectManager& f, HttpDelegate* d) { f.sendFriendRecommendListRequest(d); },
     RequestEnum_Command_FriendSerivice, false, friendRequest(FriendEnum_FriendRequestType_RECOMMAND_FRIENDS)},
    {"FriendInfoByUserId", [](HttpConnectManager& f, HttpDelegate* d) { f.sendFriendInfoByUserID("u-1", d); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_GET_FRIEND_INDEX, [](FriendRequest& r) { r.set_userid("u-1"); })},
    {"RankUserInfo", [](HttpConnectManager& f, HttpDelegate* d) { f.sendRankUserInfoRequest("u-1", d); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_RANK_DETAIL_DATA, [](FriendRequest& r) { r.set_userid("u-1"); })},
    {"BlackListByUserId", [](HttpConnectManager& f, HttpDelegate* d) { f.sendBlackListByUserIdRequest("u-1", d); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_ADDTO_BLACKLIST, [](FriendRequest& r) { r.set_userid("u-1"); })},
    {"CancelBlackListByUserId",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendCancelBlackListByUserIdRequest("u-1", d); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_REMOVEOUT_BLACKLIST, [](FriendRequest& r) { r.set_userid("u-1"); })},
    {"DeleteFriendByUserId",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendDeleteFriendByUserIdRequest("u-1", d); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_DELETE_FRIEND, [](FriendRequest& r) { r.set_userid("u-1"); })},
    {"SignatureChangeToEmpty", [](HttpConnectManager& f, HttpDelegate* d) { f.sendSignatureChangeRequest("", d); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_UPDATE_SIGNATURE, [](FriendRequest& r) { r.set_content(""); })},
    {"FlowerRank",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendFlowerRankRequest(FriendEnum_FriendRequestType_MALE_RANK, 2, d);
     },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_MALE_RANK, [](FriendRequest& r) { r.set_pageno(2); })},
    {"FlowerSelectRole", [](HttpConnectManager& f, HttpDelegate* d) { f.sendFlowerSelectRoleRequest("u-1", d); },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_SELECT_GIVE_FLOWER_TARGET, [](FriendRequest& r) {
         r.set_userid("u-1");
     })},
    {"FlowerGive",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendFlowerGiveRequest(FriendEnum_FriendRequestType_GIVE_FLOWER, "u-1", "fl-9", d);
     },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_GIVE_FLOWER, [](FriendRequest& r) {
         r.set_flowerid("fl-9");
         r.set_userid("u-1");
     })},
    {"MessageHandle",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendMessageHandleRequest(FriendEnum_FriendRequestType_REJECT_ADD, 77, d);
     },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_REJECT_ADD, [](FriendRequest& r) { r.set_mailid(77); })},
    {"MessageAdd",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendMessageAddRequest(FriendEnum_FriendRequestType_ADD_FRIEND, "u-1", d);
     },
     RequestEnum_Command_FriendSerivice, false,
     friendRequest(FriendEnum_FriendRequestType_ADD_FRIEND, [](FriendRequest& r) { r.set_userid("u-1"); })},
    {"MessageList",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendMessageListRequest(MessageEnum_RequestType_Get, MessageEnum_MessageType_All, 1, d);
     },
     RequestEnum_Command_Message, false,
     mailRequest(MessageEnum_RequestType_Get, MessageEnum_MessageType_All, [](MessageRequest& r) { r.set_pageno(1); })},
    {"MessageListWithOne",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendMessageListWithOneRequest(MessageEnum_RequestType_Get, MessageEnum_MessageType_Private, "u-1", d);
     },
     RequestEnum_Command_Message, false,
     mailRequest(MessageEnum_RequestType_Get, MessageEnum_MessageType_Private, [](MessageRequest& r) {
         r.set_id("u-1");
     })},
    {"MessageGet",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendMessageGetRequest(MessageEnum_RequestType_Get, MessageEnum_MessageType_Battle, "m-1", d);
     },
     RequestEnum_Command_Message, false,
     mailRequest(MessageEnum_RequestType_Get, MessageEnum_MessageType_Battle, [](MessageRequest& r) {
         r.set_id("m-1");
     })},
    {"MessageReadDiffersFromGetOnlyInTheType",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendMessageReadRequest(MessageEnum_RequestType_Read, MessageEnum_MessageType_Battle, "m-1", d);
     },
     RequestEnum_Command_Message, false,
     mailRequest(MessageEnum_RequestType_Read, MessageEnum_MessageType_Battle, [](MessageRequest& r) {
         r.set_id("m-1");
     })},
    {"MessageBattle",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendMessageBattleRequest(MessageEnum_RequestType_GetBattleProcess, MessageEnum_MessageType_Battle, "m-2", d);
     },
     RequestEnum_Command_Message, false,
     mailRequest(MessageEnum_RequestType_GetBattleProcess, MessageEnum_MessageType_Battle,
                 [](MessageRequest& r) { r.set_id("m-2"); })},
    {"MessageSave",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendMessageSaveRequest(MessageEnum_RequestType_Save, MessageEnum_MessageType_Private, "me", "you", "hello",
                                  d);
     },
     RequestEnum_Command_Message, false,
     mailRequest(MessageEnum_RequestType_Save, MessageEnum_MessageType_Private, [](MessageRequest& r) {
         MessageBuf* message = r.mutable_message();
         message->set_receiver("you");
         message->set_senderid("me");
         message->set_content("hello");
         message->set_type(MessageEnum_MessageType_Private);
     })},
    {"MessageDelete",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendMessageDeleteRequest(MessageEnum_RequestType_Delete, MessageEnum_MessageType_System, "", d);
     },
     RequestEnum_Command_Message, false,
     mailRequest(MessageEnum_RequestType_Delete, MessageEnum_MessageType_System, [](MessageRequest& r) {
         r.set_id("");
     })},
    {"ChatListFromTimeZero",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendChatListRequest(ChatEnum_ChatType_Public, 0, d); },
     RequestEnum_Command_Chat, false, request<ChatRequest>([](ChatRequest& r) {
         r.set_requesttype(ChatEnum_ChatRequestType_Get);
         r.set_chattype(ChatEnum_ChatType_Public);
         r.set_fromtime(0);
     })},
    {"ChatSave",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendChatSaveRequest(ChatEnum_ChatType_Clique, "nick", "words", 1700000000123LL, d);
     },
     RequestEnum_Command_Chat, false, request<ChatRequest>([](ChatRequest& r) {
         r.set_requesttype(ChatEnum_ChatRequestType_Save);
         r.set_fromtime(1700000000123LL);
         r.set_chattype(ChatEnum_ChatType_Clique);
         r.mutable_chatbuf()->set_content("words");
         r.mutable_chatbuf()->set_nickname("nick");
     })},
    {"AnnouncementsAtLoginComeFromThePreLoginService",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendAnnouncementRequest("ignored", d, true); },
     RequestEnum_Command_PreLoginService, false, request<PreLoginRequest>([](PreLoginRequest& r) {
         r.set_requesttype(PreLoginEnum_PreLoginRequestType_GetAnnouncement);
     })},
    {"AnnouncementsInTheGame",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendAnnouncementRequest("ignored", d, false); },
     RequestEnum_Command_GetAnnouncement, false, request<AnnouncementRequest>([](AnnouncementRequest& r) {
         r.set_requesttype(AnnouncementEnum_AnnouncementRequestType_INDEX);
     })},
    {"AnnouncementDetail", [](HttpConnectManager& f, HttpDelegate* d) { f.sendAnnouncementDetailRequest("a-1", d); },
     RequestEnum_Command_GetAnnouncement, false, request<AnnouncementRequest>([](AnnouncementRequest& r) {
         r.set_requesttype(AnnouncementEnum_AnnouncementRequestType_BROWSE);
         r.set_announcementid("a-1");
     })},
    {"CliqueIndexCarriesEveryPlaceholder",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendCliqueRequest(d, CliqueEnum_CliqueRequestType_INDEX, CliqueEnum_CliqueExploitType_NORMAL,
                             CliqueEnum_CliqueMammonType_LOWER, CliqueEnum_CliqueRankTypeBuf_POSITION_RANK,
                             CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE, "", "", 0, 0);
     },
     RequestEnum_Command_CliqueService, false, request<CliqueRequest>([](CliqueRequest& r) {
         r.set_requesttype(CliqueEnum_CliqueRequestType_INDEX);
         r.set_exploittype(CliqueEnum_CliqueExploitType_NORMAL);
         r.set_mammontype(CliqueEnum_CliqueMammonType_LOWER);
         r.set_cliqueranktype(CliqueEnum_CliqueRankTypeBuf_POSITION_RANK);
         r.set_soulbuildingtype(CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE);
         r.set_id("");
         r.set_content("");
         r.set_count(0);
         r.set_pageno(0);
     })},
    {"CliqueMemberPage",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendCliqueRequest(d, CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK, CliqueEnum_CliqueExploitType_NORMAL,
                             CliqueEnum_CliqueMammonType_LOWER, CliqueEnum_CliqueRankTypeBuf_POSITION_RANK,
                             CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE, "c-1", "text", 10, 2);
     },
     RequestEnum_Command_CliqueService, false, request<CliqueRequest>([](CliqueRequest& r) {
         r.set_requesttype(CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK);
         r.set_exploittype(CliqueEnum_CliqueExploitType_NORMAL);
         r.set_mammontype(CliqueEnum_CliqueMammonType_LOWER);
         r.set_cliqueranktype(CliqueEnum_CliqueRankTypeBuf_POSITION_RANK);
         r.set_soulbuildingtype(CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE);
         r.set_id("c-1");
         r.set_content("text");
         r.set_count(10);
         r.set_pageno(2);
     })},
    {"CliqueUpgrade",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendCliqueUpgradeRequest(d, CliqueEnum_CliqueRequestType_MORE); },
     RequestEnum_Command_CliqueService, false,
     request<CliqueRequest>([](CliqueRequest& r) { r.set_requesttype(CliqueEnum_CliqueRequestType_MORE); })},
    {"CliquePosition",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendCliquePositionRequest(d, CliqueEnum_CliqueRequestType_APPOINT,
                                     CliqueEnum_CliquePositionTypeBuf_HALL_MASTER, "u-4");
     },
     RequestEnum_Command_CliqueService, false, request<CliqueRequest>([](CliqueRequest& r) {
         r.set_requesttype(CliqueEnum_CliqueRequestType_APPOINT);
         r.set_cliquepositiontype(CliqueEnum_CliquePositionTypeBuf_HALL_MASTER);
         r.set_id("u-4");
     })},
    {"CustomerSubmitWithoutParent",
     [](HttpConnectManager& f, HttpDelegate* d) {
         sendTicket(f, d, CustomerServiceSystemEnum_CustomerServiceSystemRequestType_SUBMIT, "");
     },
     RequestEnum_Command_CustomerService, false,
     request<CustomerServiceSystemRequest>([](CustomerServiceSystemRequest& r) {
         r.set_requesttype(CustomerServiceSystemEnum_CustomerServiceSystemRequestType_SUBMIT);
         r.mutable_question()->set_content("text");
         r.mutable_question()->set_type(CustomerServiceSystemEnum_QuestionType_LOSE);
     })},
    {"CustomerSubmitFollowUp",
     [](HttpConnectManager& f, HttpDelegate* d) {
         sendTicket(f, d, CustomerServiceSystemEnum_CustomerServiceSystemRequestType_SUBMIT, "q-1");
     },
     RequestEnum_Command_CustomerService, false,
     request<CustomerServiceSystemRequest>([](CustomerServiceSystemRequest& r) {
         r.set_requesttype(CustomerServiceSystemEnum_CustomerServiceSystemRequestType_SUBMIT);
         r.mutable_question()->set_parent("q-1");
         r.mutable_question()->set_content("text");
         r.mutable_question()->set_type(CustomerServiceSystemEnum_QuestionType_LOSE);
     })},
    {"CustomerEvaluate",
     [](HttpConnectManager& f, HttpDelegate* d) {
         sendTicket(f, d, CustomerServiceSystemEnum_CustomerServiceSystemRequestType_EVALUATE, "q-1");
     },
     RequestEnum_Command_CustomerService, false,
     request<CustomerServiceSystemRequest>([](CustomerServiceSystemRequest& r) {
         r.set_requesttype(CustomerServiceSystemEnum_CustomerServiceSystemRequestType_EVALUATE);
         r.mutable_evaluate()->set_questionid("q-1");
         r.mutable_evaluate()->set_evaluatetype(CustomerServiceSystemEnum_EvaluateType_GENERAL);
     })},
    {"CustomerQuestionList",
     [](HttpConnectManager& f, HttpDelegate* d) {
         sendTicket(f, d, CustomerServiceSystemEnum_CustomerServiceSystemRequestType_VIEW_QUESTIONS_LIST, "");
     },
     RequestEnum_Command_CustomerService, false,
     request<CustomerServiceSystemRequest>([](CustomerServiceSystemRequest& r) {
         r.set_requesttype(CustomerServiceSystemEnum_CustomerServiceSystemRequestType_VIEW_QUESTIONS_LIST);
         r.set_pageno(4);
     })},
    {"CustomerQuestionDetail",
     [](HttpConnectManager& f, HttpDelegate* d) {
         sendTicket(f, d, CustomerServiceSystemEnum_CustomerServiceSystemRequestType_VIEW_QUESTION_DETAIL, "q-2");
     },
     RequestEnum_Command_CustomerService, false,
     request<CustomerServiceSystemRequest>([](CustomerServiceSystemRequest& r) {
         r.set_requesttype(CustomerServiceSystemEnum_CustomerServiceSystemRequestType_VIEW_QUESTION_DETAIL);
         r.mutable_question()->set_id("q-2");
         r.set_pageno(4);
     })},

    // Activities, gifts and tasks
    {"Activity",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendActivityRequest(ActivityEnum_ActivityRequestType_EAT, d); },
     RequestEnum_Command_ActivityService, true,
     request<ActivityRequest>([](ActivityRequest& r) { r.set_requesttype(ActivityEnum_ActivityRequestType_EAT); })},
    {"MoneyCharm",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendMoneyCharmRequest(MoneyCharmEnum_MoneyCharmRequestType_DRAWMONEY, d, true);
     },
     RequestEnum_Command_MoneyCharmService, true, request<MoneyCharmRequest>([](MoneyCharmRequest& r) {
         r.set_requesttype(MoneyCharmEnum_MoneyCharmRequestType_DRAWMONEY);
     })},
    {"GiftList",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendGiftListRequest(d); }, RequestEnum_Command_Gift, false,
     request<GiftRequest>([](GiftRequest& r) { r.set_requesttype(GiftEnum_GiftRequestType_Get); })},
    {"GiftTakeByCode",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendGiftTakeRequest("CODE-1", GiftEnum_GiftType_CD_KEY_GIFT, GiftEnum_GiftRequestType_Take, d);
     },
     RequestEnum_Command_Gift, false, request<GiftRequest>([](GiftRequest& r) {
         r.set_requesttype(GiftEnum_GiftRequestType_Take);
         r.set_gifttype(GiftEnum_GiftType_CD_KEY_GIFT);
         r.set_keyid("CODE-1");
     })},
    {"RushLevelGiftDetailIsARushGift",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendRushLevelGiftDetailRequest("cfg-3", d); },
     RequestEnum_Command_Gift, false, request<GiftRequest>([](GiftRequest& r) {
         r.set_requesttype(GiftEnum_GiftRequestType_DETAIL);
         r.set_gifttype(GiftEnum_GiftType_RUSH);
         r.set_giftcfgid("cfg-3");
     })},
    {"RushLevelGift",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendRushLevelGiftRequest(GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_TAKE_GIFT, "cfg-4", d);
     },
     RequestEnum_Command_GeneralActivityService, false, request<GeneralActivityRequest>([](GeneralActivityRequest& r) {
         r.set_requesttype(GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_TAKE_GIFT);
         r.set_generalactivitycfgid("cfg-4");
     })},
    {"ActivityGift",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendActivityGiftRequest(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX, "", d);
     },
     RequestEnum_Command_GeneralActivityService, false, request<GeneralActivityRequest>([](GeneralActivityRequest& r) {
         r.set_requesttype(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX);
         r.set_generalactivitycfgid("");
     })},
    {"ActivityGiftInTheBackground",
     [](HttpConnectManager& f, HttpDelegate*) {
         f.sendActivityGiftRequestAsyn(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX, "", true);
     },
     RequestEnum_Command_GeneralActivityService, false,
     request<GeneralActivityRequest>([](GeneralActivityRequest& r) {
         r.set_requesttype(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX);
         r.set_generalactivitycfgid("");
     }),
     true},
    {"ReChargeActivityCarriesGiftZero",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendReChargeActivityRequest(d, RechargeActivityEnum_RechargeActivityRequestType_INDEX, 0);
     },
     RequestEnum_Command_RechargeActivity, false, request<RechargeActivityRequest>([](RechargeActivityRequest& r) {
         r.set_request(RechargeActivityEnum_RechargeActivityRequestType_INDEX);
         r.set_giftid(0);
     })},
    {"ConsumeActivity",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendConsumeActivityRequest(d, ConsumeActivityEnum_ConsumeActivityRequestType_DRAW_AWARD, 3);
     },
     RequestEnum_Command_ConsumeActivityService, false, request<ConsumeActivityRequest>([](ConsumeActivityRequest& r) {
         r.set_request(ConsumeActivityEnum_ConsumeActivityRequestType_DRAW_AWARD);
         r.set_consumeindex(3);
     })},
    {"FirstCharge",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendFirstChargeRequest(d, FirstRechargeGiftEnum_FirstRechargeGiftRequestType_DRAW);
     },
     RequestEnum_Command_FirstRechargeGiftService, false,
     request<FirstRechargeGiftRequest>([](FirstRechargeGiftRequest& r) {
         r.set_requesttype(FirstRechargeGiftEnum_FirstRechargeGiftRequestType_DRAW);
     })},
    {"TreasureBowl",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendTreasureBowlRequest(RebateEnum_RebateRequestType_REBATE_DRAW, "rb-1", d);
     },
     RequestEnum_Command_RebateService, false, request<RebateRequest>([](RebateRequest& r) {
         r.set_requesttype(RebateEnum_RebateRequestType_REBATE_DRAW);
         r.set_rebateid("rb-1");
     })},
    {"TaskListAsksForThePlayerValues",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendTaskRequest(d, TaskEnum_TaskRequestType_TASK, TaskEnum_TaskTypeBuf_INDEX_ALL, "", 0);
     },
     RequestEnum_Command_TaskService, true, request<TaskRequest>([](TaskRequest& r) {
         r.set_requesttype(TaskEnum_TaskRequestType_TASK);
         r.set_tasktype(TaskEnum_TaskTypeBuf_INDEX_ALL);
         r.set_pageno(0);
         r.set_taskid("");
     })},
    {"TaskDrawDoesNotAskForThePlayerValues",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendTaskRequest(d, TaskEnum_TaskRequestType_DRAW_TASK, TaskEnum_TaskTypeBuf_INDEX_ALL, "", 0);
     },
     RequestEnum_Command_TaskService, false, request<TaskRequest>([](TaskRequest& r) {
         r.set_requesttype(TaskEnum_TaskRequestType_DRAW_TASK);
         r.set_tasktype(TaskEnum_TaskTypeBuf_INDEX_ALL);
         r.set_pageno(0);
         r.set_taskid("");
     })},
};

// The command and the service bytes that key the reply cache.
std::string cacheKey(const HttpMessage* message)
{
    return std::to_string(message->getRequestCmd()) + ":" +
           std::string(message->getMessageKey(), static_cast<std::size_t>(message->getKeySize()));
}

// The facade's connector posting to the loopback game server.
class FacadeFixture : public NetFixture {
protected:
    HttpConnectManager* facade() { return HttpConnectManager::shareConnectManager(); }
    HttpConnector* slot() { return facade()->getHttpConnector(); }
    ~FacadeFixture() override { engine::AutoreleasePool::current().drain(); }

    // Steps frames until the server holds `count` requests, and returns the last one.
    testsupport::GameRequest received(std::size_t count = 1)
    {
        EXPECT_TRUE(waitFor([this, count] { return m_server.requestCount() >= count; }));
        const std::vector<testsupport::GameRequest> requests = m_server.requests();
        EXPECT_EQ(count, requests.size());
        return requests.empty() ? testsupport::GameRequest{} : requests.back();
    }

    RecordingDelegate m_waiting;
};

class SendOperationTest : public FacadeFixture, public ::testing::WithParamInterface<SendCase> {};

TEST_P(SendOperationTest, TheServerReceivesTheCommandFlagsAndExactlyTheNamedFields)
{
    const SendCase& row = GetParam();
    slot()->setHttpDelegate(&m_waiting);
    row.send(*facade(), &m_screen);
    EXPECT_EQ(row.asynchronous ? &m_waiting : &m_screen, slot()->getHttpDelegate());

    const testsupport::GameRequest got = received();
    ASSERT_TRUE(got.parsed);
    const RequestHeader& header = got.envelope.header();
    EXPECT_EQ(row.command, header.command());
    EXPECT_EQ(row.needUserInfo, header.needuerinfo());
    EXPECT_EQ(row.asynchronous, header.asynchronous());
    EXPECT_EQ(got.content(), header.cachekey());

    const std::unique_ptr<Message> expected = row.expected();
    const std::unique_ptr<Message> actual(expected->New());
    ASSERT_TRUE(actual->ParseFromString(got.content())) << expected->GetTypeName();
    google::protobuf::util::MessageDifferencer fields;
    std::string differences;
    fields.ReportDifferencesToString(&differences);
    EXPECT_TRUE(fields.Compare(*expected, *actual)) << differences;
    // The stand-in server reads each request as the message its command sends.
    EXPECT_EQ(expected->GetDescriptor(), standin::requestMessageOf(row.command)) << expected->GetTypeName();
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, SendOperationTest, ::testing::ValuesIn(kSendCases),
                         [](const ::testing::TestParamInfo<SendCase>& info) { return std::string(info.param.name); });

TEST_F(FacadeFixture, TheFacadeIsOneInstanceWithOneConnector)
{
    EXPECT_EQ(facade(), HttpConnectManager::shareConnectManager());
    ASSERT_NE(nullptr, slot());
    EXPECT_EQ(slot(), facade()->getHttpConnector());
}

TEST_F(FacadeFixture, CheckCommandForHeaderAcceptsOnlyTheAwaitedCommand)
{
    ResponseHeader header = testsupport::replyHeader(RequestEnum_Command_ArenaService);
    EXPECT_TRUE(facade()->checkCommandForHeader(RequestEnum_Command_ArenaService, header));
    EXPECT_FALSE(facade()->checkCommandForHeader(RequestEnum_Command_MatchService, header));

    // A header without a command answers no request, not the first command of the list.
    header.clear_command();
    EXPECT_FALSE(facade()->checkCommandForHeader(RequestEnum_Command_SelectCareer, header));
    EXPECT_FALSE(facade()->checkCommandForHeader(RequestEnum_Command_ArenaService, header));
}

TEST_F(FacadeFixture, AReplyGoesToTheLastScreenThatSentWhichTellsItsOwnByTheCommand)
{
    m_server.setResponder([](const testsupport::GameRequest& request) {
        return testsupport::ScriptedReply{200, testsupport::okReply(request.command(), "reply")};
    });
    RecordingDelegate first;
    facade()->sendArenaFightRequest("a", &first, false);
    facade()->sendArenaFightRequest("b", &m_screen, false);
    ASSERT_TRUE(waitFor([this] { return m_screen.headers.size() == 2; }));
    EXPECT_TRUE(first.events.empty());
    for (const ResponseHeader& header : m_screen.headers) {
        EXPECT_TRUE(facade()->checkCommandForHeader(RequestEnum_Command_ArenaService, header));
        EXPECT_FALSE(facade()->checkCommandForHeader(RequestEnum_Command_BossService, header));
    }
}

TEST_F(FacadeFixture, AStoredReplyReachesTheNewSenderBeforeTheSendReturns)
{
    ArenaRequest fight;
    fight.set_requesttype(ArenaEnum_ArenaRequestType_FIGHT);
    fight.set_rivalid("r");
    ResponseHeader header = testsupport::replyHeader(RequestEnum_Command_ArenaService);
    testsupport::askToCache(header, fight.SerializeAsString(), ResponseHeader_ClientCache_FlushType_NO_NEED,
                            RequestEnum_Command_ArenaService);
    const std::string body = "stored fight";
    replyWith(testsupport::replyBytes(header, &body));
    facade()->sendArenaFightRequest("r", &m_waiting, false);
    ASSERT_TRUE(waitFor([this] { return !m_waiting.events.empty(); }));

    facade()->sendArenaFightRequest("r", &m_screen, false);
    EXPECT_EQ(std::vector<std::string>{"data 22 stored fight"}, m_screen.events);
    EXPECT_EQ(1u, m_server.requestCount());
}

TEST_F(FacadeFixture, EqualArgumentsGiveOneCacheKeyAndAnyChangedFieldAnother)
{
    HttpMessageManager encoder;
    const auto key = [&encoder](const std::string& rival, bool needUserInfo) {
        return cacheKey(encoder.encodeArenaFightRequest(rival, needUserInfo));
    };
    EXPECT_EQ(key("r1", true), key("r1", true));
    EXPECT_EQ(key("r1", true), key("r1", false));
    EXPECT_NE(key("r1", true), key("r2", true));
}

TEST_F(FacadeFixture, APracticeRequestTakesOverOnlyTheSubMessageItsTypeNeeds)
{
    auto* record = new HeroPracticeRequestData("h", 1, HeroPracticeEnum_HeroPracticeRequestType_PRACTICE,
                                               HeroPracticeEnum_HeroPracticeType_EXP,
                                               HeroPracticeEnum_HeroPracticeModeType_NORMAL);
    facade()->sendHeroPracticeRequest(&m_screen, record);
    EXPECT_EQ(nullptr, record->getPractice());
    ASSERT_NE(nullptr, record->getCleanTeam());
    ASSERT_NE(nullptr, record->getUnLock());
    EXPECT_EQ(1, record->getCleanTeam()->order());
    EXPECT_EQ(1, record->getUnLock()->order());
    received();
    record->release();
}

TEST_F(FacadeFixture, ACustomerServiceRequestTakesOverOnlyTheMessageItsTypeNeeds)
{
    auto* record = new CustomerSymReqData(CustomerServiceSystemEnum_CustomerServiceSystemRequestType_EVALUATE,
                                          CustomerServiceSystemEnum_QuestionType_RECHARGE,
                                          CustomerServiceSystemEnum_EvaluateType_NOTSATISFIED, "q-1", "", 0);
    facade()->sendCustomerSymRequest(&m_screen, record);
    EXPECT_EQ(nullptr, record->getEvaluate());
    EXPECT_NE(nullptr, record->getQuestion());
    received();
    record->release();
}

TEST_F(FacadeFixture, AnAnnouncementDetailForNoScreenEmptiesTheSlot)
{
    slot()->setHttpDelegate(&m_screen);
    facade()->sendAnnouncementDetailRequest("a-1", nullptr);
    EXPECT_EQ(nullptr, slot()->getHttpDelegate());
    received();
}

TEST_F(FacadeFixture, TheBackgroundOnlineGiftSharesItsForegroundTwinsFeatureBytes)
{
    HttpMessageManager encoder;
    const auto type = GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX;
    const HttpMessage* foreground = encoder.encodeActivityGiftRequest(type, "cfg");
    const HttpMessage* background = encoder.encodeActivityGiftRequestAsyn(type, "cfg", false);
    EXPECT_EQ(cacheKey(foreground), cacheKey(background));
    EXPECT_FALSE(foreground->isAsynchronous());
    EXPECT_TRUE(background->isAsynchronous());
}

TEST_F(FacadeFixture, ABackgroundSendLeavesTheWaitingScreenInTheSlotForItsReply)
{
    m_server.setResponder([](const testsupport::GameRequest& request) {
        return testsupport::ScriptedReply{200, testsupport::okReply(request.command(), "reply")};
    });
    facade()->sendArenaFightRequest("r", &m_screen, false);
    facade()->sendShopGetPowerRequestAsyn();
    EXPECT_EQ(&m_screen, slot()->getHttpDelegate());
    ASSERT_TRUE(waitFor([this] { return !m_screen.headers.empty() && m_server.requestCount() == 2; }));
    EXPECT_TRUE(facade()->checkCommandForHeader(RequestEnum_Command_ArenaService, m_screen.headers.front()));
}

TEST_F(FacadeFixture, TheUpdateCheckIgnoresItsDeviceKindFlag)
{
    HttpMessageManager encoder;
    const auto key = [&encoder](bool isIphone) {
        return cacheKey(encoder.encodeCheckUpdateRequest(3, "ch", isIphone, phoneRecord<PreLoginPhoneBuf>("i")));
    };
    EXPECT_EQ(key(true), key(false));
}

} // namespace
