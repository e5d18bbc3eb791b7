/*
 * Supplies a parameterized test with rows that pair one HttpConnectManager call with the request
 * it must produce. The instantiation at the end hands the rows over; for a row, the test runs the
 * lambda, then compares what the server received with the message the builder fills in. The whole
 * message is compared, so a field the builder leaves unset is a check as well: several rows pass
 * an argument that must not arrive. Both lambdas spell out their values separately, so a change to
 * an id or number has to be made in both.
 */
#include "SendOperationTest.h"

#include "Data/HeroPracticeRequestData.h"

#include "GodHeadService.pb.h"
#include "GodSoulService.pb.h"
#include "HeroDrugService.pb.h"
#include "HeroInheritService.pb.h"
#include "HeroPracticeService.pb.h"
#include "HeroService.pb.h"
#include "HeroTrainService.pb.h"
#include "RealmService.pb.h"
#include "SkillService.pb.h"

#include <gtest/gtest.h>

namespace nettest {
namespace {

// Sends a practice record as the practice screens do: built, sent, released.
void sendPractice(HttpConnectManager& facade, HttpDelegate* screen, HeroPracticeEnum_HeroPracticeRequestType type)
{
    // The practice rows share this one record and differ only in type. The type therefore decides
    // which values reach the wire: none of them, the hero with its two enums, or just the 3.
    auto* record = new HeroPracticeRequestData("hero-5", 3, type, HeroPracticeEnum_HeroPracticeType_MONEY,
                                               HeroPracticeEnum_HeroPracticeModeType_STRENGTHEN);
    // The record has to be alive here because the request is filled from it, so the release comes
    // after the send. The new above gave this function a reference of its own, and the release
    // gives that one up.
    facade.sendHeroPracticeRequest(screen, record);
    record->release();
}

// The send operations of heroes, skills, god heads and realm.
const SendCase kHeroCases[] = {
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
         // This is the same request type as the plain partner list. Only the other user's id tells
         // the two requests apart, so dropping it would turn this one into the plain list request.
         r.set_requesttype(HeroEnum_HeroRequestType_ListHero);
         r.set_otheruserid("u-8");
     })},
    {"HeroDropOut", [](HttpConnectManager& f, HttpDelegate* d) { f.sendHeroDropOutRequest("h-1", d); },
     RequestEnum_Command_Hero, false, request<HeroRequest>([](HeroRequest& r) {
         // This drop-out names its hero. The drop-out sent through sendHeroSoulRequest further
         // down has the same type but carries no id, so the two rows must not be merged.
         r.set_requesttype(HeroEnum_HeroRequestType_DropOut);
         r.set_heroid("h-1");
     })},
    {"HeroPartnerIndexAlwaysAsksForTheRole",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // The ListHero passed here does not reach the server. The builder expects GetRoleInfo
         // with the hero id, so the operation sets its own type whatever this caller asks for.
         f.sendHeroPartnerIndexRequest(d, HeroEnum_HeroRequestType_ListHero, "h-1");
     },
     RequestEnum_Command_Hero, false, request<HeroRequest>([](HeroRequest& r) {
         r.set_requesttype(HeroEnum_HeroRequestType_GetRoleInfo);
         r.set_heroid("h-1");
     })},
    {"HeroSoulCandidatesCarryThePage",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // Four rows go through sendHeroSoulRequest, and the request type selects where the string
         // and the page go. For candidates the page is sent and the string "x" is dropped.
         f.sendHeroSoulRequest(d, HeroEnum_HeroRequestType_ListCandidates, "x", 0);
     },
     RequestEnum_Command_Hero, false, request<HeroRequest>([](HeroRequest& r) {
         r.set_requesttype(HeroEnum_HeroRequestType_ListCandidates);
         // Page 0 is set explicitly and is not treated as "no page". The inheritance rows follow
         // another rule: there a page of 0 leaves the field out.
         r.set_pageno(0);
     })},
    {"HeroSoulInviteCarriesTheModel",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // For an invitation the string travels as the model id, so "m-4" lands in heromodelid and
         // not in heroid. The page argument 2 must not appear in the message.
         f.sendHeroSoulRequest(d, HeroEnum_HeroRequestType_Invite, "m-4", 2);
     },
     RequestEnum_Command_Hero, false, request<HeroRequest>([](HeroRequest& r) {
         r.set_requesttype(HeroEnum_HeroRequestType_Invite);
         r.set_heromodelid("m-4");
     })},
    {"HeroSoulRecallCarriesTheHero",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // The same string argument now fills heroid instead of heromodelid. The page 2 is again
         // left out.
         f.sendHeroSoulRequest(d, HeroEnum_HeroRequestType_Recall, "h-4", 2);
     },
     RequestEnum_Command_Hero, false, request<HeroRequest>([](HeroRequest& r) {
         r.set_requesttype(HeroEnum_HeroRequestType_Recall);
         r.set_heroid("h-4");
     })},
    {"HeroSoulDropOutCarriesTheTypeAlone",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // Neither "card" nor the page 0 is expected, which leaves the request type as the only
         // field.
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
         // The false is set on purpose: the comparison tells a field that was set to its default
         // from one never set, wherever the field tracks presence.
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
         // No request type is passed. The operation supplies Index itself, and the caller chooses
         // just the drug type and the hero.
         f.sendHeroPartnerDrugListRequest(d, HeroDrugEnum_HeroDrugType_Spell, "h-2");
     },
     RequestEnum_Command_HeroDrug, false, request<HeroDrugRequest>([](HeroDrugRequest& r) {
         r.set_requesttype(HeroDrugEnum_HeroDrugRequestType_Index);
         r.set_drugtype(HeroDrugEnum_HeroDrugType_Spell);
         r.set_heroid("h-2");
     })},
    {"HeroDrugUse",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // Unlike the list above, using a drug takes its request type from the caller and adds a
         // quality level to the drug type and hero.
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
         // The optional arguments are all at the values that leave them out: kind -1, two null ids
         // and page 0. The message is then reduced to its request type, with no inherittyep,
         // heroida, heroidb or pageno.
         f.sendHeroInheritanceRequest(d, HeroInheritEnum_HeroInheritRequestType_HEROLIST,
                                      static_cast<HeroInheritEnum_HeroInheritTyep>(-1), nullptr, nullptr, 0);
     },
     RequestEnum_Command_HeroInheritService, false, request<HeroInheritRequest>([](HeroInheritRequest& r) {
         r.set_requesttype(HeroInheritEnum_HeroInheritRequestType_HEROLIST);
     })},
    {"HeroInheritanceSendsAnEmptyIdButNotANullOne",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // Presence is decided for each id by itself. The first pointer is not null, so heroida is
         // set, while the null second one leaves heroidb out. Page 1 is sent.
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
         // Both ids are present, and "a" and "b" must keep their order, since they fill different
         // fields. Page -2 is left out just as 0 is in the first inheritance row, so a negative
         // page never reaches the server here.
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
         // The record still holds a hero, an order and two enums, yet an index request must carry
         // none of the nested messages.
         r.set_requesttype(HeroPracticeEnum_HeroPracticeRequestType_INDEX);
     })},
    {"HeroPracticeCarriesThePracticeAction",
     [](HttpConnectManager& f, HttpDelegate* d) {
         sendPractice(f, d, HeroPracticeEnum_HeroPracticeRequestType_PRACTICE);
     },
     RequestEnum_Command_HeroPracticeService, false, request<HeroPracticeRequest>([](HeroPracticeRequest& r) {
         r.set_requesttype(HeroPracticeEnum_HeroPracticeRequestType_PRACTICE);
         // mutable_practice() creates the nested message on its first call and returns the same
         // one afterwards, so the three setters fill a single message. The record's 3 has no place
         // in it.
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
         // Of the whole record, just the 3 is sent, as the order inside clearcooldowntips. The
         // hero id and the practice enums stay behind.
         r.mutable_clearcooldowntips()->set_order(3);
     })},
    {"HeroPracticeUnlockCarriesTheUnlockTips",
     [](HttpConnectManager& f, HttpDelegate* d) {
         sendPractice(f, d, HeroPracticeEnum_HeroPracticeRequestType_CONFIRM_UNLOCK_VACANCY);
     },
     RequestEnum_Command_HeroPracticeService, false, request<HeroPracticeRequest>([](HeroPracticeRequest& r) {
         r.set_requesttype(HeroPracticeEnum_HeroPracticeRequestType_CONFIRM_UNLOCK_VACANCY);
         // The same 3 goes into a different nested message here. Filling clearcooldowntips instead
         // would fail the comparison, although the number is equal.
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
         // sendGodHeadRequest has one string argument whose target field depends on the type:
         // huntid for Hunt, godheadwraperuuid for AddToPackage, godheadcfgid for ExchangeGodhead.
         // A new type that needs the string also needs its own row.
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
         // This passes the same "c" as the exchange row above, but the index request has no use
         // for it and must leave godheadcfgid unset.
         f.sendGodHeadRequest(GodHeadEnum_GodHeadRequestType_ExchangeIndex, "c", d);
     },
     RequestEnum_Command_GodHead, true,
     request<GodHeadRequest>([](GodHeadRequest& r) {
         r.set_requesttype(GodHeadEnum_GodHeadRequestType_ExchangeIndex);
     })},
    {"GodHeadOneKey",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // The last argument and the row's flag go together: true here, false in the next row. The
         // 1 is sent as isonekey.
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
         // Zero is still written to isonekey, so the operation may not skip the field when the
         // value is 0.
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
         // The 4 arrives as index, while the 1 that follows it in the call appears nowhere in the
         // message. The inlay row below puts its position into rolegodheadindex instead, and a
         // position of 0 is sent too.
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
         // Source and target have different ids, so swapping the two arguments on the way would be
         // noticed.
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
         // The helper is passed but must not be sent with an upgrade. The next row makes the same
         // call with SELECTHELPER, where helproleid is expected as well.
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

};

} // namespace

// A new row in the table becomes a test without further registration. GoogleTest requires
// generated names to be unique within the suite and made of letters, digits and underscores, which
// matters when naming a row.
INSTANTIATE_TEST_SUITE_P(Heroes, SendOperationTest, ::testing::ValuesIn(kHeroCases), SendCaseName{});

} // namespace nettest
