/*
 * Lists the send operations for dungeons, formation, arena, boss, tower, duel and ranks, with the
 * message expected from each. Many rows go through mapIndex, which always passes "first", "second"
 * and 7, so what differs between them is how the request type assigns those values to fields or
 * drops them. mapRequest builds the matching expected message from a type and an optional filler.
 * The formation rows build their hero list inside the send lambda, and one of them also checks the
 * list after the call. Row order has no meaning for the expected messages.
 */
#include "SendOperationTest.h"

#include "Data/EmBattleIndex.h"
#include "engine/base/Array.h"

#include "ArenaService.pb.h"
#include "battleService.pb.h"
#include "BossService.pb.h"
#include "ClimbTowerService.pb.h"
#include "EmbattleService.pb.h"
#include "MapService.pb.h"
#include "MatchService.pb.h"
#include "RankService.pb.h"

#include <gtest/gtest.h>

#include <functional>

namespace nettest {
namespace {

// One formation hero.
EmBattleIndex* formationHero(const char* id, int placeIndex, int reserveIndex)
{
    // Sets the three values the formation rows vary; other members keep what create() gave them.
    EmBattleIndex* hero = EmBattleIndex::create();
    hero->id = id;
    hero->placeIndex = placeIndex;
    hero->reserveIndex = reserveIndex;
    return hero;
}

// A map request of the type with the fields the test names.
ExpectedRequest mapRequest(MapEnum_MapRequestType type, std::function<void(MapRequest&)> fill = {})
{
    // Captures type and fill by value because the returned builder runs later, when the parameters
    // of mapRequest are gone.
    return request<MapRequest>([type, fill](MapRequest& r) {
        r.set_requesttype(type);
        // The filler may be left out, as in the army dismiss row. Calling an empty std::function
        // throws std::bad_function_call, hence the test before the call.
        if (fill) fill(r);
    });
}

// The map-index send of the type with the ids "first" and "second" and the number 7.
template <MapEnum_MapRequestType type>
void mapIndex(HttpConnectManager& f, HttpDelegate* d)
{
    // The type is a template argument so that mapIndex<...> is a plain function and fits the
    // function pointer in SendCase; a lambda that captured the type would not convert. With three
    // fixed and different values, the expected message shows where each one went.
    f.sendCopyMapNormalIndexRequest(d, type, "first", "second", 7);
}

// The send operations of dungeons, formation, arena, boss, tower, duel and ranks.
const SendCase kFightCases[] = {
    {"CopyMapNormal",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // This call has no ids to pass, so the type alone is expected, and needUserInfo is false,
         // unlike in the mapIndex rows.
         f.sendCopyMapNormalRequest(d, MapEnum_MapRequestType_ELITECOPY_MAP_LIST);
     },
     RequestEnum_Command_MapService, false, mapRequest(MapEnum_MapRequestType_ELITECOPY_MAP_LIST)},
    {"CopyIndexNormalFight", mapIndex<MapEnum_MapRequestType_NORMALCOPY_FIGHT>, RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_NORMALCOPY_FIGHT, [](MapRequest& r) {
         // For a normal fight the first id is the rival and the second the node. The 7 is not
         // carried.
         r.set_rivalid("first");
         r.set_mapnodeid("second");
     })},
    {"CopyIndexEliteToReset", mapIndex<MapEnum_MapRequestType_ELITECOPY_TO_RESET>, RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_ELITECOPY_TO_RESET, [](MapRequest& r) {
         // Same assignment as the normal fight, although the type belongs to the elite group.
         r.set_rivalid("first");
         r.set_mapnodeid("second");
     })},
    {"CopyIndexEliteFight", mapIndex<MapEnum_MapRequestType_ELITECOPY_FIGHT>, RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_ELITECOPY_FIGHT, [](MapRequest& r) {
         r.set_rivalid("first");
         // Here the second id is the map. This is the one difference from the normal fight, where
         // it is the node.
         r.set_mapid("second");
     })},
    {"CopyIndexEliteMapIndex",
     mapIndex<MapEnum_MapRequestType_ELITECOPY_MAP_INDEX>, RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_ELITECOPY_MAP_INDEX, [](MapRequest& r) {
         // The first id now means the map instead of the rival, so the meaning of an argument
         // depends wholly on the type.
         r.set_mapid("first");
         r.set_mapnodeid("second");
     })},
    {"CopyIndexArmyBuild", mapIndex<MapEnum_MapRequestType_ARMYCOPY_BUILD>, RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_ARMYCOPY_BUILD, [](MapRequest& r) { r.set_mapid("first"); })},
    {"CopyIndexArmyRandomJoin",
     mapIndex<MapEnum_MapRequestType_ARMYCOPY_RANDO_JOIN_ARMY>, RequestEnum_Command_MapService,
     true, mapRequest(MapEnum_MapRequestType_ARMYCOPY_RANDO_JOIN_ARMY, [](MapRequest& r) { r.set_mapid("first"); })},
    {"CopyIndexArmyDismissCarriesTheTypeAlone", mapIndex<MapEnum_MapRequestType_ARMYCOPY_DISMISS>,
     RequestEnum_Command_MapService, true, mapRequest(MapEnum_MapRequestType_ARMYCOPY_DISMISS)},
    {"CopyIndexArmyJoin", mapIndex<MapEnum_MapRequestType_ARMYCOPY_JOIN>, RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_ARMYCOPY_JOIN, [](MapRequest& r) {
         // For joining an army the army id comes first and the map second; building an army, by
         // contrast, uses the first id as the map and drops the second.
         r.set_armyid("first");
         r.set_mapid("second");
     })},
    {"CopyIndexArmyRefresh",
     mapIndex<MapEnum_MapRequestType_ARMYCOPY_REFRESH_ARMY>, RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_ARMYCOPY_REFRESH_ARMY, [](MapRequest& r) {
         // Same assignment as joining: army, then map.
         r.set_armyid("first");
         r.set_mapid("second");
     })},
    {"CopyIndexNormalOnHook", mapIndex<MapEnum_MapRequestType_NORMALCOPY_ONHOOK>, RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_NORMALCOPY_ONHOOK, [](MapRequest& r) {
         r.set_rivalid("first");
         // The number is used here as the count, so 7 arrives as onhookcount, while "second" is
         // dropped.
         r.set_onhookcount(7);
     })},
    {"CopyIndexEliteReset", mapIndex<MapEnum_MapRequestType_ELITECOPY_RESET>, RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_ELITECOPY_RESET, [](MapRequest& r) { r.set_rivalid("first"); })},
    {"CopyIndexEliteOnHook", mapIndex<MapEnum_MapRequestType_ELITECOPY_ONHOOK>, RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_ELITECOPY_ONHOOK, [](MapRequest& r) {
         // Despite the similar name, the elite variant sends both ids and no count, where the
         // normal one sends the rival and the 7.
         r.set_mapid("first");
         r.set_mapnodeid("second");
     })},
    {"CopyIndexBeforeBuyAwardTimes",
     mapIndex<MapEnum_MapRequestType_BEFORE__BUY_AWARD_TIMES>, RequestEnum_Command_MapService,
     true, mapRequest(MapEnum_MapRequestType_BEFORE__BUY_AWARD_TIMES, [](MapRequest& r) {
         // Both ids are used as map and node, and the 7 is dropped.
         r.set_mapid("first");
         r.set_mapnodeid("second");
     })},
    {"CopyIndexArmyMapIndexCarriesThePage", mapIndex<MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX>,
     RequestEnum_Command_MapService, true, mapRequest(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, [](MapRequest& r) {
         r.set_mapid("first");
         // For this type the 7 is the page number, and "second" is not sent.
         r.set_pageno(7);
     })},
    {"CopyIndexNormalMapIndexSendsTheFirstIdAsNode", mapIndex<MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX>,
     RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX, [](MapRequest& r) { r.set_mapnodeid("first"); })},
    {"CopyIndexArmyLeaveSendsTheFirstIdAsNode", mapIndex<MapEnum_MapRequestType_ARMYCOPY_LEAVE>,
     RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_ARMYCOPY_LEAVE, [](MapRequest& r) { r.set_mapnodeid("first"); })},
    {"CopyAutoBeginWritesTheArmyAsDecimalText",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // The army is passed as a number here, while the other army rows pass text. A negative
         // value is used so that the sign is covered too.
         f.sendCopyAutoBeginRequest(d, MapEnum_MapRequestType_ARMYCOPY_SET_AUTO_BEGIN, -42, false);
     },
     RequestEnum_Command_MapService, true,
     mapRequest(MapEnum_MapRequestType_ARMYCOPY_SET_AUTO_BEGIN, [](MapRequest& r) {
         // -42 must become the text "-42", since armyid is a string field.
         r.set_armyid("-42");
         // False is set explicitly, so that switching the automatic start off is part of the
         // message.
         r.set_autobegin(false);
     })},
    {"CopyMapKick",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendCopyMapKickRequest(d, MapEnum_MapRequestType_ARMYCOPY_KICK, "army", "p-1");
     },
     RequestEnum_Command_MapService, false, mapRequest(MapEnum_MapRequestType_ARMYCOPY_KICK, [](MapRequest& r) {
         r.set_armyid("army");
         // The player id is a separate field beside the army; no map is expected for a kick.
         r.set_playerid("p-1");
     })},
    {"EmBattleIndex",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendEmBattleIndexRequest(d); }, RequestEnum_Command_Embattle,
     false, request<EmbattleRequest>([](EmbattleRequest& r) {
         r.set_requesttype(EmbattleEnum_EmbattleRequestType_Index);
     })},
    {"EmBattleSendsThePlacedHeroesUpOrDown",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // Three heroes cover the three outcomes: one sent as up, one skipped and one sent as
         // down.
         engine::Array* heroes = engine::Array::create();
         // Place 2 with reserve index -1 gives an entry with index 2 and UP.
         heroes->addObject(formationHero("placed", 2, -1));
         // A hero without a place gives no entry at all, even though its reserve index is 0.
         heroes->addObject(formationHero("free", EmBattleIndex::kNoPlace, 0));
         // The kTakenDown mark in the reserve index turns the entry into DOWN; the place 4 is
         // still sent as its index.
         heroes->addObject(formationHero("down", 4, EmBattleIndex::kTakenDown));
         f.sendEmBattleRequest(d, heroes);
         // The operation must leave the caller's list alone: it sends two entries, but the array
         // still holds three heroes. The check sits here because the array is not visible outside
         // this lambda.
         EXPECT_EQ(3u, heroes->count());
     },
     RequestEnum_Command_Embattle, false, request<EmbattleRequest>([](EmbattleRequest& r) {
         r.set_requesttype(EmbattleEnum_EmbattleRequestType_Embattle);
         // Entries follow the order of the array, and the skipped hero leaves no gap, so "down" is
         // the second entry although it was the third hero.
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
         // A null list is accepted and the request still goes out, with the type and no hero
         // entries.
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
         // The page is carried for the RANK type; the next row passes the same 3 with another
         // type.
         r.set_pageno(3);
     })},
    {"ArenaRankOfAnotherTypeCarriesNoPage",
     [](HttpConnectManager& f, HttpDelegate* d) {
         // The 3 passed here must not show up: the expected message for this type has no page.
         f.sendArenaRankRequest(ArenaEnum_ArenaRequestType_RECEIVE_RANK_AWARD, 3, d);
     },
     RequestEnum_Command_ArenaService, false,
     request<ArenaRequest>([](ArenaRequest& r) { r.set_requesttype(ArenaEnum_ArenaRequestType_RECEIVE_RANK_AWARD); })},
    {"ArenaFight", [](HttpConnectManager& f, HttpDelegate* d) { f.sendArenaFightRequest("rival-9", d, true); },
     RequestEnum_Command_ArenaService, true, request<ArenaRequest>([](ArenaRequest& r) {
         // The operation sets the FIGHT type itself. The true passed after the delegate goes with
         // needUserInfo being true.
         r.set_requesttype(ArenaEnum_ArenaRequestType_FIGHT);
         r.set_rivalid("rival-9");
     })},
    {"Match",
     [](HttpConnectManager& f, HttpDelegate* d) {
         f.sendMatchRequest(MatchEnum_MatchRequestType_MATCH_HIGH_GRADE_INDEX, d);
     },
     RequestEnum_Command_MatchService, true,
     request<MatchRequest>([](MatchRequest& r) {
         // The call has no flag argument, yet needUserInfo is expected to be true, whereas the
         // duel fight below expects false.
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
         // Revival stands for the normal enhance type and rebirth, in the next row, for the
         // advanced one. The operation names don't show this, so the two are easy to mix up.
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
         // The empty id and page 0 are both set fields, not omitted ones.
         r.set_id("");
         r.set_pageno(0);
     })},
    {"Rank",
     [](HttpConnectManager& f, HttpDelegate* d) { f.sendRankRequest(RankEnum_RankRequestType_CLIMBTOWER, 2, d); },
     RequestEnum_Command_RankService, false, request<RankRequest>([](RankRequest& r) {
         r.set_requesttype(RankEnum_RankRequestType_CLIMBTOWER);
         // The page is carried along with the type; the call passes it as its second argument,
         // before the delegate.
         r.set_pageno(2);
     })},
    {"BattleRoundTestUnit", [](HttpConnectManager& f, HttpDelegate* d) { f.sendBattleRequest(d); },
     RequestEnum_Command_BattleRound, false, request<UnitList>([](UnitList& units) {
         // The call takes no data, so these values are fixed inside the operation and have to be
         // repeated here exactly: one unit with id "1", 100 hp and level 5. The message is a
         // UnitList and has no request type.
         Unit* unit = units.add_unit();
         // The id is text, even though it looks like a number.
         unit->set_id("1");
         unit->set_name("test unit");
         unit->set_hp(100);
         unit->set_level(5);
         unit->set_status(State_Normal);
     })},

};

} // namespace

// The rows are copied at registration, and a row's name becomes part of the test's name, so a
// duplicate name within this table would be rejected by GoogleTest.
INSTANTIATE_TEST_SUITE_P(Fights, SendOperationTest, ::testing::ValuesIn(kFightCases), SendCaseName{});

} // namespace nettest
