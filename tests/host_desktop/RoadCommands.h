/*
 * Gives the road tables short integer names for the request commands, so that a stop can list what
 * the game should send in its vector of ints. Each value is taken from the generated protobuf enum
 * at compile time, so a renumbered command is followed by a rebuild, while a renamed or removed
 * one stops the build here.
 */
#pragma once

#include "requestheader.pb.h"

namespace playthrough {

// The commands the roads expect the game to send, by the request header's names.
constexpr int PreLoginService = RequestEnum_Command_PreLoginService;
constexpr int Login = RequestEnum_Command_Login;
constexpr int SelectCareer = RequestEnum_Command_SelectCareer;
constexpr int Hero = RequestEnum_Command_Hero;
constexpr int GeneralActivityService = RequestEnum_Command_GeneralActivityService;
constexpr int TaskService = RequestEnum_Command_TaskService;
// One command stands for many different requests: listing dungeons, showing teams, buying award
// times and building a room all count as MapService. A stop therefore repeats it once per request,
// as own_room does with three entries, and the number alone does not tell which request went out.
constexpr int MapService = RequestEnum_Command_MapService;
constexpr int HeroDrug = RequestEnum_Command_HeroDrug;
constexpr int HeroTrain = RequestEnum_Command_HeroTrain;
constexpr int HeroInheritService = RequestEnum_Command_HeroInheritService;
constexpr int Equipment = RequestEnum_Command_Equipment;
constexpr int EquipmentEnhance = RequestEnum_Command_EquipmentEnhance;
constexpr int Store = RequestEnum_Command_Store;
constexpr int Embattle = RequestEnum_Command_Embattle;
constexpr int ShopService = RequestEnum_Command_ShopService;
constexpr int HeroPracticeService = RequestEnum_Command_HeroPracticeService;
constexpr int GodSoulService = RequestEnum_Command_GodSoulService;
constexpr int GodHead = RequestEnum_Command_GodHead;
constexpr int SkillService = RequestEnum_Command_SkillService;
constexpr int RealmService = RequestEnum_Command_RealmService;
constexpr int PlatformService = RequestEnum_Command_PlatformService;
constexpr int CliqueService = RequestEnum_Command_CliqueService;
constexpr int RankService = RequestEnum_Command_RankService;
constexpr int SynthesisService = RequestEnum_Command_SynthesisService;
constexpr int ChargeService = RequestEnum_Command_ChargeService;
constexpr int SessionService = RequestEnum_Command_SessionService;
constexpr int VipService = RequestEnum_Command_VipService;
constexpr int MysteriousShopService = RequestEnum_Command_MysteriousShopService;
constexpr int Gift = RequestEnum_Command_Gift;
// The spelling follows the generated enumerator, so the right-hand side compiles only in this
// form.
constexpr int FriendSerivice = RequestEnum_Command_FriendSerivice;
constexpr int Chat = RequestEnum_Command_Chat;
constexpr int MatchService = RequestEnum_Command_MatchService;
constexpr int ArenaService = RequestEnum_Command_ArenaService;
constexpr int CustomerService = RequestEnum_Command_CustomerService;
constexpr int ClimbTowerService = RequestEnum_Command_ClimbTowerService;
constexpr int Message = RequestEnum_Command_Message;
constexpr int GetAnnouncement = RequestEnum_Command_GetAnnouncement;
// Not interchangeable with GeneralActivityService: the hub's activity button sends that one for
// the seven-day board, and this one goes out when a bar icon opens the meal.
constexpr int ActivityService = RequestEnum_Command_ActivityService;
constexpr int BossService = RequestEnum_Command_BossService;
constexpr int RechargeActivity = RequestEnum_Command_RechargeActivity;
constexpr int ConsumeActivityService = RequestEnum_Command_ConsumeActivityService;
constexpr int RebateService = RequestEnum_Command_RebateService;
constexpr int FirstRechargeGiftService = RequestEnum_Command_FirstRechargeGiftService;
// Sent both to open the money tree and to shake it, on its own screen and in the box reached from
// the coupon shortage, so the money_tree leg expects it at four stops.
constexpr int MoneyCharmService = RequestEnum_Command_MoneyCharmService;
constexpr int DebugService = RequestEnum_Command_DebugService;

} // namespace playthrough
