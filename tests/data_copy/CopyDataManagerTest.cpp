#include "Data/CopyDataManager.h"
#include "Data/GameDataManager.h"
#include "Data/RecordList.h"

#include "support/CopyReplies.h"
#include "support/GameReplies.h"

#include "engine/base/AutoreleasePool.h"

#include "battleService.pb.h"
#include "storeService.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using copytest::addCheckPoint;
using copytest::fightReply;
using copytest::mapReply;
using testsupport::contentOf;

CopyDataManager& copyData()
{
    return *GameDataManager::shareManager()->getCopyDataManager();
}

std::string normalIndex(std::vector<std::string> ids)
{
    MapResponse reply = mapReply(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX);
    for (const std::string& id : ids) addCheckPoint(reply, id);
    return contentOf(reply);
}

std::string eliteList(std::vector<std::string> ids)
{
    MapResponse reply = mapReply(MapEnum_MapRequestType_ELITECOPY_MAP_LIST);
    for (const std::string& id : ids) reply.add_mapbuf()->set_mapid(id);
    return contentOf(reply);
}

void addArmy(MapResponse& reply, const std::string& id, std::vector<std::string> members)
{
    CopyArmyBuf* army = reply.add_copyarmybuf();
    army->set_id(id);
    army->set_createtime(1);
    army->set_playermaxcount(3);
    army->set_headerid(1);
    army->set_headeruserid("u1");
    army->set_headername("captain");
    army->set_status(0);
    army->set_mapid("team-map");
    army->set_nodeindex(0);
    for (const std::string& member : members) {
        UserBaseMsgBuf* player = army->add_player();
        player->set_userid(member);
        player->set_nick(member);
        player->set_level(1);
        player->set_id(1);
        player->set_userheadspritid(1);
        player->set_forcepower(1);
        player->set_careername("career");
    }
}

std::vector<std::string> teamIds()
{
    std::vector<std::string> ids;
    for (int i = 0; i < copyData().getCopyMapTeamListSize(); ++i) ids.push_back(copyData().getCopyMapTeamListIndexAt(i)->id);
    return ids;
}

// Records are autoreleased by their decoders, as in a frame.
class CopyDataManagerTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(CopyDataManagerTest, TheHubKeepsOneHolderWithItsStartingValues)
{
    EXPECT_EQ(&copyData(), GameDataManager::shareManager()->getCopyDataManager());
    EXPECT_EQ(5, copyData().getNeedPower());
    EXPECT_EQ(0, copyData().mapRequestType);
    EXPECT_EQ(nullptr, copyData().getCopyMapIndexAt(0));
    EXPECT_EQ(nullptr, copyData().getBuyTeamData());
}

// Each decoder refused by its server keeps every list and the request type, and keeps the reason.
TEST_F(CopyDataManagerTest, ARefusedReplyKeepsTheListsAndTheReason)
{
    ASSERT_TRUE(copyData().decodeGetCopyMapNormalIndex(normalIndex({"a", "b"})));
    ASSERT_TRUE(copyData().decodeGetCopyMapEliteList(eliteList({"e"})));
    ASSERT_TRUE(copyData().decodeGetCopyMapFight(contentOf(fightReply(MapEnum_MapRequestType_NORMALCOPY_FIGHT, "a", "n"))));
    const int requestType = copyData().mapRequestType;

    struct Case {
        const char* name;
        MapEnum_MapResultType result;
        std::function<bool(const std::string&)> decode;
    };
    std::string cost = "before";
    bool noMore = false;
    CopyDataManager& data = copyData();
    const std::vector<Case> cases = {
        {"normal list", MapEnum_MapResultType_Fail, [&](auto& c) { return data.decodeGetCopyMapNormalList(c); }},
        {"normal index", MapEnum_MapResultType_No_more, [&](auto& c) { return data.decodeGetCopyMapNormalIndex(c); }},
        {"elite list", MapEnum_MapResultType_Fail, [&](auto& c) { return data.decodeGetCopyMapEliteList(c); }},
        {"elite index", MapEnum_MapResultType_Fail, [&](auto& c) { return data.decodeGetCopyMapEliteIndex(c); }},
        {"elite reset", MapEnum_MapResultType_Fail, [&](auto& c) { return data.decodeGetCopyMapEliteIndexReSet(c); }},
        {"reset price", MapEnum_MapResultType_Fail, [&](auto& c) { return data.decodeGetCopyMapEliteToReSet(c, cost); }},
        {"team list", MapEnum_MapResultType_MAX_ENTER_INDAY, [&](auto& c) { return data.decodeGetCopyMapTeamList(c); }},
        {"team index", MapEnum_MapResultType_No_more, [&](auto& c) { return data.decodeGetCopyMapTeamIndex(c); }},
        {"team page", MapEnum_MapResultType_Fail, [&](auto& c) { return data.decodeGetCopyMapTeamAddIndex(c, noMore); }},
        {"team build", MapEnum_MapResultType_Fail, [&](auto& c) { return data.decodeGetCopyMapTeamBuild(c); }},
        {"dismiss", MapEnum_MapResultType_IS_IN_ARMY, [&](auto& c) { return data.decodeGetCopyMapTeamDismiss(c); }},
        {"fight", MapEnum_MapResultType_Fail, [&](auto& c) { return data.decodeGetCopyMapFight(c); }},
        {"raid", MapEnum_MapResultType_Fail, [&](auto& c) { return data.decodeGetCopyMapOnHook(c); }},
        {"raid without end", MapEnum_MapResultType_ON_HOOKING, [&](auto& c) { return data.decodeGetCopyMapOnHook(c); }},
        {"auto begin", MapEnum_MapResultType_Fail, [&](auto& c) { return data.decodeGetCopyMapAutoBegin(c); }},
        {"buy offer", MapEnum_MapResultType_Fail, [&](auto& c) { return data.decodeGetCopyMapSureBuyTeamTime(c); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        MapResponse reply = mapReply(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX, each.result);
        reply.set_failreason(std::string("no: ") + each.name);
        addCheckPoint(reply, "z");
        reply.add_mapbuf()->set_mapid("z");
        EXPECT_FALSE(each.decode(contentOf(reply)));
        EXPECT_STREQ((std::string("no: ") + each.name).c_str(), copyData().getErrorMessage());
        EXPECT_EQ(2, copyData().getCopyMapSize());
        EXPECT_EQ(1, copyData().getCopyMapEliteSize());
        EXPECT_EQ(1, copyData().getCopyMapResultSize());
        EXPECT_EQ(requestType, copyData().mapRequestType);
    }
    EXPECT_EQ("before", cost);
    EXPECT_FALSE(noMore);
    EXPECT_FALSE(copyData().decodeGetCopyMapNormalIndex(""));
    EXPECT_FALSE(copyData().decodeGetCopyMapNormalIndex("not a reply"));
    EXPECT_EQ(2, copyData().getCopyMapSize());
}

TEST_F(CopyDataManagerTest, ListDecodersSetTheRequestTypeTheScreensRead)
{
    MapResponse passes = mapReply(MapEnum_MapRequestType_NORMALCOPY_MAP_LIST);
    MapNodeBuf* pass = passes.add_mapnodebuf();
    pass->set_mapid("m1");
    pass->set_nodeid("n1");
    pass->set_iscurrentpoint(true);
    ASSERT_TRUE(copyData().decodeGetCopyMapNormalList(contentOf(passes)));
    EXPECT_EQ(1, copyData().mapRequestType);
    EXPECT_EQ("n1", copyData().getCopyMapIndexAt(0)->nodeId);
    EXPECT_TRUE(copyData().getCopyMapIndexAt(0)->isCurrentPoint);

    ASSERT_TRUE(copyData().decodeGetCopyMapNormalIndex(normalIndex({"c"})));
    EXPECT_EQ(2, copyData().mapRequestType);
    ASSERT_TRUE(copyData().decodeGetCopyMapEliteList(eliteList({"e"})));
    EXPECT_EQ(6, copyData().mapRequestType);

    MapResponse elite = mapReply(MapEnum_MapRequestType_ELITECOPY_MAP_INDEX);
    elite.mutable_request()->set_mapnodeid("chapter-2");
    addCheckPoint(elite, "x")->set_isattacklimit(true);
    ASSERT_TRUE(copyData().decodeGetCopyMapEliteIndex(contentOf(elite)));
    EXPECT_EQ(7, copyData().mapRequestType);
    EXPECT_EQ("chapter-2", copyData().getCopyMapIndexAt(0)->nodeId);
    EXPECT_TRUE(copyData().getCopyMapIndexAt(0)->isAttackLimit);
}

TEST_F(CopyDataManagerTest, ACheckPointTakesItsAwardsFirstClearFirst)
{
    MapResponse reply = mapReply(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX);
    addCheckPoint(reply, "bare");
    BattleResult* result = addCheckPoint(reply, "rich")->mutable_battleresult();
    result->mutable_attributegain()->set_expadd(30);
    result->mutable_attributegain()->set_couponadd(4);
    result->add_normalawards()->set_id("normal");
    GoodsBuf* first = result->add_firstawards();
    first->set_id("first");
    first->mutable_equipmentdetail()->set_description("sharp");
    ASSERT_TRUE(copyData().decodeGetCopyMapNormalIndex(contentOf(reply)));

    CopyMapNormal* bare = copyData().getCopyMapIndexAt(0);
    EXPECT_EQ(0, recordCount(bare->goodsList));
    EXPECT_EQ(0, bare->expAdd);
    CopyMapNormal* rich = copyData().getCopyMapIndexAt(1);
    EXPECT_EQ(30, rich->expAdd);
    EXPECT_EQ(4, rich->couponAdd);
    ASSERT_EQ(2, recordCount(rich->goodsList));
    EXPECT_EQ("first", recordAt<CopyGetGoods>(rich->goodsList, 0)->id);
    EXPECT_EQ("sharp", recordAt<CopyGetGoods>(rich->goodsList, 0)->description);
    EXPECT_EQ("", recordAt<CopyGetGoods>(rich->goodsList, 1)->description);
}

TEST_F(CopyDataManagerTest, AFightKeepsEveryReportAndTheValuesOfTheLast)
{
    MapResponse reply = fightReply(MapEnum_MapRequestType_NORMALCOPY_FIGHT, "cp-3", "node-3", 3);
    reply.mutable_battle(0)->mutable_result()->set_starlevel(1);
    reply.mutable_battle(0)->mutable_result()->mutable_attributegain()->set_expadd(999);
    reply.mutable_battle(0)->mutable_result()->add_normalawards()->set_id("early");
    Battle* last = reply.mutable_battle(2);
    last->set_scenesid(9);
    last->mutable_result()->set_starlevel(2);
    last->mutable_result()->set_resulttype(BattleEnum_BattleResultType_LOSS);
    last->mutable_result()->mutable_attributegain()->set_expadd(12);
    last->mutable_result()->mutable_attributegain()->set_spritadd(7);
    BattleHeroDataBuf* hero = last->mutable_result()->add_herodata();
    hero->set_userid("h1");
    hero->set_name("hero");
    hero->set_leverafter(8);
    last->mutable_result()->add_firstawards()->set_id("first");
    last->mutable_result()->add_normalawards()->set_id("normal");
    reply.add_dramabefore()->set_dramadesc("hello");
    reply.add_dramaafter()->set_spriteid(3);
    reply.mutable_mapuserinfobuf()->set_level(21);
    addCheckPoint(reply, "p1");
    addCheckPoint(reply, "p2");
    ASSERT_TRUE(copyData().decodeGetCopyMapFight(contentOf(reply)));

    ASSERT_EQ(1, copyData().getCopyMapResultSize());
    CopyFightResult* fight = copyData().getCopyMapResultIndexAt(0);
    ASSERT_NE(nullptr, fight);
    EXPECT_EQ(nullptr, copyData().getCopyMapHookResultIndexAt(0));
    ASSERT_EQ(3u, fight->battles.size());
    EXPECT_EQ(1, fight->battles[0].result().starlevel());
    EXPECT_EQ(2, fight->starLevel);
    EXPECT_EQ(9, fight->scenesId);
    EXPECT_EQ(2, fight->resultType);
    EXPECT_EQ(12, fight->expAdd);
    EXPECT_EQ(7, fight->spritAdd);
    ASSERT_EQ(1, recordCount(fight->heroList));
    EXPECT_EQ(8, recordAt<CopyHeroIndex>(fight->heroList, 0)->levelAfter);
    ASSERT_EQ(2, recordCount(fight->goodsList));
    EXPECT_EQ("first", recordAt<CopyGetGoods>(fight->goodsList, 0)->id);
    EXPECT_EQ(1, recordCount(fight->dramaBeforeList));
    EXPECT_EQ(1, recordCount(fight->dramaAfterList));
    EXPECT_EQ("cp-3", fight->rivalId);
    EXPECT_EQ("node-3", fight->mapNodeId);
    EXPECT_EQ(21, fight->level);
    EXPECT_EQ("Point p2", fight->checkPointName);
}

TEST_F(CopyDataManagerTest, AFightWithoutGainsHasNoHeroRowsButItsGoodsAndLines)
{
    MapResponse reply = fightReply(MapEnum_MapRequestType_NORMALCOPY_FIGHT, "a", "n");
    reply.mutable_battle(0)->mutable_result()->add_herodata()->set_userid("ignored");
    reply.mutable_battle(0)->mutable_result()->mutable_herodata(0)->set_name("ignored");
    reply.mutable_battle(0)->mutable_result()->add_normalawards()->set_id("g");
    reply.add_dramabefore()->set_dramadesc("line");
    ASSERT_TRUE(copyData().decodeGetCopyMapFight(contentOf(reply)));
    CopyFightResult* fight = copyData().getCopyMapResultIndexAt(0);
    EXPECT_EQ(0, fight->expAdd);
    EXPECT_EQ(0, recordCount(fight->heroList));
    EXPECT_EQ(1, recordCount(fight->goodsList));
    EXPECT_EQ(1, recordCount(fight->dramaBeforeList));
}

TEST_F(CopyDataManagerTest, TheFightTypeComesFromTheEchoedRequest)
{
    const std::vector<std::pair<MapEnum_MapRequestType, int>> cases = {
        {MapEnum_MapRequestType_NORMALCOPY_FIGHT, 0},     {MapEnum_MapRequestType_ELITECOPY_FIGHT, 1},
        {MapEnum_MapRequestType_ARMYCOPY_FIGHT, 2},       {MapEnum_MapRequestType_ARMYCOPY_REFRESH_ARMY, 2},
        {MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, 0},
    };
    for (const auto& [type, fightType] : cases) {
        SCOPED_TRACE(type);
        ASSERT_TRUE(copyData().decodeGetCopyMapFight(contentOf(fightReply(type, "a", "n"))));
        EXPECT_EQ(fightType, copyData().getCopyMapResultIndexAt(0)->fightType);
    }
}

TEST_F(CopyDataManagerTest, AnAcceptedFightWithoutReportsLeavesNoResult)
{
    ASSERT_TRUE(copyData().decodeGetCopyMapFight(contentOf(fightReply(MapEnum_MapRequestType_NORMALCOPY_FIGHT, "a", "n"))));
    EXPECT_FALSE(copyData().decodeGetCopyMapFight(contentOf(fightReply(MapEnum_MapRequestType_NORMALCOPY_FIGHT, "a", "n", 0))));
    EXPECT_EQ(0, copyData().getCopyMapResultSize());
}

MapResponse raidReply(MapEnum_MapResultType result, std::int64_t endTime, int battles, bool total)
{
    MapResponse reply = mapReply(MapEnum_MapRequestType_HARVEST_ONHOOK_OVER, result);
    reply.set_failreason("raid reason");
    UserOnHookResultBuf* hook = reply.mutable_onhookresultbuf();
    hook->set_endtime(endTime);
    for (int i = 0; i < battles; ++i) {
        BattleResult* each = hook->add_result();
        each->mutable_attributegain()->set_expadd(10 + i);
        each->add_firstawards()->set_id("not kept");
        each->add_normalawards()->set_id("kept");
    }
    if (total) {
        hook->mutable_total()->mutable_attributegain()->set_expadd(100);
        BattleHeroDataBuf* hero = hook->mutable_total()->add_herodata();
        hero->set_userid("h");
        hero->set_name("h");
    }
    return reply;
}

TEST_F(CopyDataManagerTest, ARunningRaidReportsItsEndTimeAndKeepsTheResults)
{
    ASSERT_TRUE(copyData().decodeGetCopyMapOnHook(contentOf(raidReply(MapEnum_MapResultType_Success, 0, 2, true))));
    ASSERT_EQ(3, copyData().getCopyMapResultSize());
    EXPECT_EQ(nullptr, copyData().getCopyMapResultIndexAt(0));
    CopyHookResult* first = copyData().getCopyMapHookResultIndexAt(0);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(10, first->expAdd);
    EXPECT_EQ(1, recordCount(first->goodsList));
    EXPECT_EQ(1, recordCount(first->heroList));
    EXPECT_EQ(100, copyData().getCopyMapHookResultIndexAt(2)->expAdd);

    EXPECT_TRUE(copyData().decodeGetCopyMapOnHook(contentOf(raidReply(MapEnum_MapResultType_ON_HOOKING, 60000, 0, false))));
    EXPECT_EQ(60000, copyData().getEndTime());
    EXPECT_EQ(3, copyData().getCopyMapResultSize());

    EXPECT_FALSE(copyData().decodeGetCopyMapOnHook(contentOf(raidReply(MapEnum_MapResultType_ON_HOOKING, 0, 0, false))));
    EXPECT_STREQ("raid reason", copyData().getErrorMessage());
    EXPECT_EQ(3, copyData().getCopyMapResultSize());

    EXPECT_TRUE(copyData().decodeGetCopyMapOnHook(contentOf(raidReply(MapEnum_MapResultType_NO_HOOK, 5, 0, false))));
    EXPECT_EQ(0, copyData().getEndTime());
    EXPECT_EQ(0, copyData().getCopyMapResultSize());
}

TEST_F(CopyDataManagerTest, TheAutoBeginFamilyKeepsTheReasonOnSuccess)
{
    CopyDataManager& data = copyData();
    const std::vector<std::function<bool(const std::string&)>> decoders = {
        [&](auto& c) { return data.decodeGetCopyMapAutoBegin(c); },
        [&](auto& c) { return data.decodeGetCopyMapOverOnHook(c); },
        [&](auto& c) { return data.decodeGetCopyMapBuyTeamTime(c); },
    };
    for (const auto& decode : decoders) {
        MapResponse reply = mapReply(MapEnum_MapRequestType_ARMYCOPY_SET_AUTO_BEGIN);
        reply.set_failreason("finish now for 20?");
        EXPECT_TRUE(decode(contentOf(reply)));
        EXPECT_STREQ("finish now for 20?", copyData().getErrorMessage());
        reply.clear_failreason();
        EXPECT_TRUE(decode(contentOf(reply)));
        EXPECT_STREQ("", copyData().getErrorMessage());
    }
}

TEST_F(CopyDataManagerTest, TeamMembersGoInReversedAndTheTeamPagesAtTheFront)
{
    MapResponse first = mapReply(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX);
    addArmy(first, "t1", {"A", "B", "C"});
    first.mutable_copyarmybuf(0)->set_autobegin(true);
    first.set_entertimesinday(2);
    first.set_maxentercountinday(5);
    ASSERT_TRUE(copyData().decodeGetCopyMapTeamIndex(contentOf(first)));
    EXPECT_EQ(11, copyData().mapRequestType);
    EXPECT_TRUE(copyData().teamAutoBegin);
    EXPECT_EQ(2, GameDataManager::shareManager()->getPlayerInfo()->enterTimesInDay);
    EXPECT_EQ(5, GameDataManager::shareManager()->getPlayerInfo()->maxEnterCountInDay);
    engine::Array* players = copyData().getCopyMapTeamListIndexAt(0)->playerList;
    ASSERT_EQ(3, recordCount(players));
    EXPECT_EQ("C", recordAt<CopyPlayer>(players, 0)->userId);
    EXPECT_EQ("A", recordAt<CopyPlayer>(players, 2)->userId);

    MapResponse page = mapReply(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX);
    addArmy(page, "t2", {});
    addArmy(page, "t3", {});
    page.mutable_copyarmybuf(1)->set_autobegin(false);
    bool noMore = false;
    ASSERT_TRUE(copyData().decodeGetCopyMapTeamAddIndex(contentOf(page), noMore));
    EXPECT_EQ((std::vector<std::string>{"t3", "t2", "t1"}), teamIds());
    EXPECT_FALSE(noMore);
    EXPECT_EQ(11, copyData().mapRequestType);
    EXPECT_TRUE(copyData().teamAutoBegin);

    // A page without teams, or the server's No_more, ends the paging.
    ASSERT_TRUE(copyData().decodeGetCopyMapTeamAddIndex(contentOf(mapReply(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX)), noMore));
    EXPECT_TRUE(noMore);
    bool lastPage = false;
    MapResponse end = mapReply(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, MapEnum_MapResultType_No_more);
    addArmy(end, "t4", {});
    ASSERT_TRUE(copyData().decodeGetCopyMapTeamAddIndex(contentOf(end), lastPage));
    EXPECT_TRUE(lastPage);
    EXPECT_EQ("t4", teamIds().front());
}

TEST_F(CopyDataManagerTest, APlayerAlreadyInATeamGetsHisOwnTeam)
{
    ASSERT_TRUE(copyData().decodeGetCopyMapTeamList(contentOf(mapReply(MapEnum_MapRequestType_ARMYCOPY_MAP_LIST))));
    EXPECT_EQ(10, copyData().mapRequestType);
    MapResponse inArmy = mapReply(MapEnum_MapRequestType_ARMYCOPY_MAP_LIST, MapEnum_MapResultType_IS_IN_ARMY);
    inArmy.add_mapbuf()->set_mapid("not a dungeon");
    addArmy(inArmy, "mine", {"me"});
    ASSERT_TRUE(copyData().decodeGetCopyMapTeamList(contentOf(inArmy)));
    EXPECT_EQ(19, copyData().mapRequestType);
    EXPECT_EQ(0, copyData().getCopyMapTeamMonsterListSize());
    ASSERT_EQ(1, copyData().getCopyMapTeamMemberListSize());
    EXPECT_EQ("mine", copyData().getCopyMapTeamMemberListIndexAt(0)->id);

    bool noMore = false;
    ASSERT_TRUE(copyData().decodeGetCopyMapTeamAddIndex(contentOf(inArmy), noMore));
    EXPECT_EQ(19, copyData().mapRequestType);
    ASSERT_TRUE(copyData().decodeGetCopyMapTeamFastJoin(contentOf(inArmy)));
    EXPECT_EQ(18, copyData().mapRequestType);
}

TEST_F(CopyDataManagerTest, ATeamInAFightCarriesTheFightOrStopsAtItsRefusal)
{
    MapResponse fighting = fightReply(MapEnum_MapRequestType_ARMYCOPY_REFRESH_ARMY, "r", "n");
    fighting.set_battlestatus(MapEnum_BattleStatus_FINISH);
    addArmy(fighting, "mine", {"me"});
    ASSERT_TRUE(copyData().decodeGetCopyMapTeamRefreshArmy(contentOf(fighting)));
    EXPECT_EQ(2, copyData().getCopyMapTeamMemberListIndexAt(0)->battleStatus);
    EXPECT_EQ(2, copyData().getCopyMapResultIndexAt(0)->fightType);

    fighting.clear_battle();
    EXPECT_FALSE(copyData().decodeGetCopyMapTeamBuild(contentOf(fighting)));
    EXPECT_EQ(0, copyData().getCopyMapTeamMemberListSize());
}

TEST_F(CopyDataManagerTest, TheOfferIsReplacedAndDroppedByTheHolder)
{
    MapResponse offer = mapReply(MapEnum_MapRequestType_BEFORE__BUY_AWARD_TIMES);
    offer.set_buyentercountfee(20);
    ASSERT_TRUE(copyData().decodeGetCopyMapSureBuyTeamTime(contentOf(offer)));
    BuyTeamData* first = copyData().getBuyTeamData();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(20, first->buyEnterCountFee);
    EXPECT_EQ(0, first->canBuyTimes);
    offer.set_canbuytimes(2);
    ASSERT_TRUE(copyData().decodeGetCopyMapSureBuyTeamTime(contentOf(offer)));
    EXPECT_EQ(2, copyData().getBuyTeamData()->canBuyTimes);
    copyData().dropBuyTeamData();
    EXPECT_EQ(nullptr, copyData().getBuyTeamData());
}

TEST_F(CopyDataManagerTest, TheResetPriceIsHandedOutWhenTheReplyHasOne)
{
    std::string cost = "kept";
    ASSERT_TRUE(copyData().decodeGetCopyMapEliteToReSet(contentOf(mapReply(MapEnum_MapRequestType_ELITECOPY_TO_RESET)), cost));
    EXPECT_EQ("kept", cost);
    MapResponse priced = mapReply(MapEnum_MapRequestType_ELITECOPY_TO_RESET);
    priced.set_resetcost("Reset for 10?");
    ASSERT_TRUE(copyData().decodeGetCopyMapEliteToReSet(contentOf(priced), cost));
    EXPECT_EQ("Reset for 10?", cost);
}

// The first release after a refill keeps the list; the next one empties it.
TEST_F(CopyDataManagerTest, ReleaseKeepsARefilledListOnce)
{
    ASSERT_TRUE(copyData().decodeGetCopyMapNormalIndex(normalIndex({"a"})));
    copyData().releaseCopyMapData();
    EXPECT_EQ(0, copyData().getCopyMapSize()) << "a first fill into an empty list leaves no mark";

    ASSERT_TRUE(copyData().decodeGetCopyMapNormalIndex(normalIndex({"a"})));
    ASSERT_TRUE(copyData().decodeGetCopyMapNormalIndex(normalIndex({"b", "c"})));
    copyData().releaseCopyMapData();
    EXPECT_EQ(2, copyData().getCopyMapSize());
    copyData().releaseCopyMapData();
    EXPECT_EQ(0, copyData().getCopyMapSize());
}

// One list's refill does not spare another list from its release.
TEST_F(CopyDataManagerTest, EachListKeepsItsOwnMark)
{
    ASSERT_TRUE(copyData().decodeGetCopyMapNormalIndex(normalIndex({"a"})));
    ASSERT_TRUE(copyData().decodeGetCopyMapEliteList(eliteList({"e"})));
    ASSERT_TRUE(copyData().decodeGetCopyMapEliteList(eliteList({"f"})));
    copyData().releaseCopyMapData();
    EXPECT_EQ(0, copyData().getCopyMapSize());
    copyData().releaseCopyMapEliteData();
    EXPECT_EQ(1, copyData().getCopyMapEliteSize());

    ASSERT_TRUE(copyData().decodeGetCopyMapFight(contentOf(fightReply(MapEnum_MapRequestType_NORMALCOPY_FIGHT, "a", "n"))));
    ASSERT_TRUE(copyData().decodeGetCopyMapFight(contentOf(fightReply(MapEnum_MapRequestType_NORMALCOPY_FIGHT, "a", "n"))));
    copyData().releaseCopyMapTeamListData();
    copyData().releaseCopyMapResultData();
    EXPECT_EQ(1, copyData().getCopyMapResultSize());
    copyData().releaseCopyMapResultData();
    EXPECT_EQ(0, copyData().getCopyMapResultSize());
}

TEST_F(CopyDataManagerTest, TheTargetCheckPointCountsItsClears)
{
    copyData().setCheckPointId("cp", 1, 3);
    copyData().growthCompleteProgress();
    copyData().growthCompleteProgress(2);
    EXPECT_EQ("cp", copyData().getCheckPointId());
    EXPECT_EQ(4, copyData().getCompleteProgress());
    EXPECT_EQ(3, copyData().getAttackNumber());
    copyData().setCheckPointId("next");
    EXPECT_EQ(0, copyData().getCompleteProgress());
    EXPECT_EQ(0, copyData().getAttackNumber());
}

} // namespace
