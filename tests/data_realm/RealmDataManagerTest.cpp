/*
 * Checks the realm manager's six decoders, which turn raw reply content into a realm record, fight
 * results or candidate heroes, fill a record passed in by the caller, or just report the server's
 * answer. Unreadable content, a reply without a request and a refusal give false and leave the
 * lists as they were; a refusal also opens a box through PlayerNotices, which the fixture replaces
 * with a recorder. A decode cleans its list before refilling it, and a clean mark kept per list
 * decides whether the next release keeps or empties that list.
 */
#include "Data/GameDataManager.h"
#include "Data/PlayerNotices.h"
#include "Data/RealmDataManager.h"
#include "Data/RealmMessage.h"

#include "support/BattleReports.h"
#include "support/GameReplies.h"
#include "support/RecordingNotices.h"

#include "engine/base/AutoreleasePool.h"

#include "RealmService.pb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using testsupport::contentOf;

// The request is filled in even where its type makes no difference to a test, because the decoders
// turn away a reply that has none.
RealmResponse realmReply(RealmEnum_RealmRequestType type, RealmEnum_RealmResulttType result = RealmEnum_RealmResulttType_SUCCESS)
{
    RealmResponse reply;
    reply.mutable_request()->set_requesttype(type);
    reply.set_result(result);
    return reply;
}

// The pointer leads into the reply, which owns the entry and must outlive it. Fields not set
// through it stay absent on the wire.
RealmRoleRealmBuf* addHero(RealmResponse& reply, const std::string& roleId)
{
    RealmRoleRealmBuf* hero = reply.add_rolerealm();
    hero->set_roleid(roleId);
    return hero;
}

// realmLevel is the wire level, counted from 1; the manager stores it one lower, so 3 becomes 2.
RealmCfgBuf* addConfig(RealmResponse& reply, const std::string& name, int realmLevel)
{
    RealmCfgBuf* config = reply.add_realmcfgbuf();
    config->set_name(name);
    config->set_realmlevel(realmLevel);
    return config;
}

// Sprites, career and realm name stay unset, so a test can tell absent fields from filled ones.
// Force, trick and spell differ, so swapping two of them in the decoder would show.
SelectHeroListBuf* addCandidate(RealmResponse& reply, const std::string& roleId)
{
    SelectHeroListBuf* hero = reply.add_selectherolist();
    hero->set_force(1);
    hero->set_trick(2);
    hero->set_spell(3);
    hero->set_skillname("skill of " + roleId);
    hero->set_level(20);
    hero->set_name("name of " + roleId);
    hero->set_roleid(roleId);
    return hero;
}

std::string candidates(const std::vector<std::string>& roleIds)
{
    RealmResponse reply = realmReply(RealmEnum_RealmRequestType_HEROLIST);
    for (const std::string& id : roleIds) addCandidate(reply, id);
    return contentOf(reply);
}

// Each test gets a new manager, apart from the hub's shared one, and a new recorder, so lists and
// boxes start empty.
class RealmDataManagerTest : public ::testing::Test {
protected:
    RealmDataManagerTest() : realm(RealmDataManager::create())
    {
        // Takes a reference of the fixture's own, so the manager's life does not hang on the
        // autorelease pool; the destructor gives it back.
        realm->retain();
        PlayerNotices::install(&notices);
    }
    ~RealmDataManagerTest() override
    {
        // The recorder is a member and is destroyed after this body; uninstalling it first keeps
        // PlayerNotices from pointing at a dead object.
        PlayerNotices::install(nullptr);
        realm->release();
        engine::AutoreleasePool::current().drain();
    }

    // Uses EXPECT_TRUE because a fatal ASSERT needs a function that returns void. After a failed
    // decode the test goes on with whatever index 0 gives, which may be null or an older record.
    RealmMessage* decodedList(const RealmResponse& reply)
    {
        EXPECT_TRUE(realm->decodeGetRealmListData(contentOf(reply)));
        return realm->getRealmDataIndexAt(0);
    }

    testsupport::RecordingNotices notices;
    RealmDataManager* realm;
};

// Looks at the hub's shared manager and not at the fixture's. Its lists are expected to be empty
// because the tests here decode into their own manager.
TEST_F(RealmDataManagerTest, TheHubHoldsOneManagerThatStartsEmpty)
{
    RealmDataManager* held = GameDataManager::shareManager()->getRealmDataManager();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held, GameDataManager::shareManager()->getRealmDataManager());
    EXPECT_EQ(held->getRealmDataSize(), 0);
    EXPECT_EQ(held->getRealmFightResultDataSize(), 0);
    EXPECT_EQ(held->getRealmHeroDataSize(), 0);
    EXPECT_FALSE(held->getCrossState());
    EXPECT_EQ(held->getRealmDataIndexAt(0), nullptr);
    EXPECT_EQ(held->getRealmDataFightResultIndexAt(-1), nullptr);
    EXPECT_EQ(held->getRealmDataHeroIndexAt(0), nullptr);
}

TEST_F(RealmDataManagerTest, TheListKeepsTheFirstNonZeroExperience)
{
    struct Case {
        std::vector<std::int64_t> exps;
        std::int64_t kept;
    };
    // In 0, 500, 300 the zero is passed over, 500 is kept and 300 comes too late. No heroes, or
    // nothing but zeros, leave 0. 6000000000 does not fit in 32 bits.
    const Case cases[] = {{{0, 500, 300}, 500}, {{300, 500}, 300}, {{}, 0}, {{0, 0}, 0}, {{6000000000LL, 1}, 6000000000LL}};
    for (const Case& c : cases) {
        RealmResponse reply = realmReply(RealmEnum_RealmRequestType_REALMINDEX);
        for (std::size_t i = 0; i < c.exps.size(); ++i) addHero(reply, "h" + std::to_string(i))->set_exp(c.exps[i]);
        RealmMessage* message = decodedList(reply);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->exp, c.kept);
        // A reply without heroes still makes a record, with a count of 0.
        EXPECT_EQ(message->getHeroCount(), static_cast<int>(c.exps.size()));
    }
    // All cases ran on one manager, so a size of 1 shows that a decode replaces the record instead
    // of adding another.
    EXPECT_EQ(realm->getRealmDataSize(), 1);
}

// Hero realms are stored one lower than sent: 1 becomes 0 and 4 becomes 3. A hero at wire level 1
// and a hero without a level therefore both read 0.
TEST_F(RealmDataManagerTest, HeroesKeepReplyOrderWithZeroBasedRealms)
{
    RealmResponse reply = realmReply(RealmEnum_RealmRequestType_REALMINDEX);
    RealmRoleRealmBuf* full = addHero(reply, "h1");
    full->set_level(31);
    full->set_headspriteid(7);
    full->set_highlightspriteid(8);
    full->set_currentrealmlevel(1);
    addHero(reply, "h2")->set_currentrealmlevel(4);
    addHero(reply, "h3");
    RealmMessage* message = decodedList(reply);
    ASSERT_EQ(message->getHeroCount(), 3);
    const RealmHeroList* first = message->getHeroAt(0);
    EXPECT_EQ(first->roleId, "h1");
    EXPECT_EQ(first->level, 31);
    EXPECT_EQ(first->headSpriteId, 7);
    EXPECT_EQ(first->highLightSpriteId, 8);
    EXPECT_EQ(first->currentRealmLevel, 0);
    EXPECT_EQ(message->getHeroAt(1)->currentRealmLevel, 3);
    // No level on the wire keeps the record's 0.
    EXPECT_EQ(message->getHeroAt(2)->roleId, "h3");
    EXPECT_EQ(message->getHeroAt(2)->currentRealmLevel, 0);
}

// The reply lists levels 3, 2, 1 and the decoder puts each configuration in front of the earlier
// ones, which gives first, second, third. Position then equals the stored level. This depends on
// the sending order: a reply with the lowest level first would come out reversed.
TEST_F(RealmDataManagerTest, ConfigurationsGoInFrontSoPositionIsLevel)
{
    RealmResponse reply = realmReply(RealmEnum_RealmRequestType_REALMINDEX);
    RealmCfgBuf* third = addConfig(reply, "third", 3);
    third->set_needexp(900);
    third->set_needlevel(40);
    third->set_monsterteamid("team9");
    third->set_monsterteamname("Nine");
    third->set_monsterteamlevel(45);
    third->set_upgradeorcrossingdisaster(RealmCfgBuf_UpgradeOrCrossingdisaster_CROSSINGDISASTER);
    // Properties keep the order of the reply, unlike the configurations that hold them: life stays
    // at 0 and force at 1.
    AddProperty* life = third->add_addproperty();
    life->set_name("life");
    life->set_addcount(120);
    AddProperty* force = third->add_addproperty();
    force->set_name("force");
    force->set_addcount(15);
    addConfig(reply, "second", 2)->set_upgradeorcrossingdisaster(RealmCfgBuf_UpgradeOrCrossingdisaster_UPGRADE);
    addConfig(reply, "first", 1);
    RealmMessage* message = decodedList(reply);
    ASSERT_EQ(message->getConfigCount(), 3);
    const char* names[] = {"first", "second", "third"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(message->getConfigAt(i)->name, names[i]);
        EXPECT_EQ(message->getConfigAt(i)->realmLevel, i);
    }
    const RealmCfgList* crossing = message->getConfigAt(2);
    EXPECT_EQ(crossing->needExp, 900);
    EXPECT_EQ(crossing->needLevel, 40);
    EXPECT_EQ(crossing->monsterTeamId, "team9");
    EXPECT_EQ(crossing->monsterTeamName, "Nine");
    EXPECT_EQ(crossing->monsterTeamLevel, 45);
    EXPECT_EQ(crossing->upgradeOrCrossingdisaster, RealmCfgList::kCrossing);
    ASSERT_EQ(crossing->getAddPropertyCount(), 2);
    EXPECT_EQ(crossing->getAddPropertyAt(0)->name, "life");
    EXPECT_EQ(crossing->getAddPropertyAt(0)->addCount, 120);
    EXPECT_EQ(crossing->getAddPropertyAt(1)->name, "force");
    EXPECT_EQ(message->getConfigAt(1)->upgradeOrCrossingdisaster, RealmCfgList::kUpgrade);
    // Neither kind on the wire is neither upgrade nor crossing.
    EXPECT_EQ(message->getConfigAt(0)->upgradeOrCrossingdisaster, 0);
    // A wire level 0 would read as position -1: there is none.
    EXPECT_EQ(message->getConfigAt(-1), nullptr);
    EXPECT_EQ(message->getConfigAt(3), nullptr);
}

TEST_F(RealmDataManagerTest, BadRepliesChangeNothingAndOnlyRefusalsSpeak)
{
    // Fills the three lists with one entry each, so a decoder that cleaned its list before turning
    // a bad reply away would show.
    RealmResponse good = realmReply(RealmEnum_RealmRequestType_REALMINDEX);
    addHero(good, "kept");
    decodedList(good);
    EXPECT_TRUE(realm->decodeGetRealmHerolistData(candidates({"c1"})));
    // A crossing reply without battles still leaves a fight result, the one counted at the end.
    RealmResponse fight = realmReply(RealmEnum_RealmRequestType_CROSSINGDISASTER);
    ASSERT_TRUE(realm->decodeGetRealmCrossingdisasterData(contentOf(fight)));

    RealmResponse refused = realmReply(RealmEnum_RealmRequestType_REALMINDEX, RealmEnum_RealmResulttType_REALMEXPNEED);
    refused.set_resultreason("not enough realm experience");
    // The name fresh would turn up in the lists if the entries of a refused reply were read.
    addHero(refused, "fresh");
    addCandidate(refused, "fresh");
    RealmResponse noRequest = realmReply(RealmEnum_RealmRequestType_REALMINDEX);
    // A success that lacks its request is turned away like unreadable content, without a box.
    noRequest.clear_request();
    const std::string badContents[] = {"", "\xff\xff\xff", contentOf(noRequest), contentOf(refused)};
    // The refused reply names REALMINDEX as its request, yet all six decoders show its reason, so
    // a refusal is reported whatever the request type.
    for (const std::string& content : badContents) {
        EXPECT_FALSE(realm->decodeGetRealmListData(content));
        EXPECT_FALSE(realm->decodeGetRealmUpgradeData(content));
        EXPECT_FALSE(realm->decodeGetRealmSelectHelperData(content));
        EXPECT_FALSE(realm->decodeGetRealmHerolistData(content));
        EXPECT_FALSE(realm->decodeGetRealmCrossingdisasterData(content));
        // A new record for each content, so a role id written in one round cannot be mistaken for
        // the work of the next.
        RealmSelectHero* crossing = RealmSelectHero::create();
        EXPECT_FALSE(realm->decodeGetRealmBeforeselecthelperData(content, crossing));
        EXPECT_TRUE(crossing->roleId.empty());
    }
    ASSERT_EQ(realm->getRealmDataSize(), 1);
    EXPECT_EQ(realm->getRealmDataIndexAt(0)->getHeroAt(0)->roleId, "kept");
    ASSERT_EQ(realm->getRealmHeroDataSize(), 1);
    EXPECT_EQ(realm->getRealmDataHeroIndexAt(0)->roleId, "c1");
    EXPECT_EQ(realm->getRealmFightResultDataSize(), 1);
    // Only the refused reply spoke: once for each of the six decoders.
    EXPECT_EQ(notices.boxes, std::vector<std::string>(6, "not enough realm experience"));
    EXPECT_TRUE(notices.toasts.empty());
}

// These two decoders report whether the server agreed and store nothing, so the realm list stays
// empty after the successes as well.
TEST_F(RealmDataManagerTest, UpgradeAndHelperChoiceReadOnlyTheResult)
{
    EXPECT_TRUE(realm->decodeGetRealmUpgradeData(contentOf(realmReply(RealmEnum_RealmRequestType_UPGRADE))));
    EXPECT_TRUE(realm->decodeGetRealmSelectHelperData(contentOf(realmReply(RealmEnum_RealmRequestType_SELECTHELPER))));
    for (RealmEnum_RealmResulttType refusal : {RealmEnum_RealmResulttType_LEVENEED, RealmEnum_RealmResulttType_GOODSNEED,
                                               RealmEnum_RealmResulttType_WRONG}) {
        EXPECT_FALSE(realm->decodeGetRealmUpgradeData(contentOf(realmReply(RealmEnum_RealmRequestType_UPGRADE, refusal))));
    }
    // The refusals carry no reason text, and a box is still opened for each of the three.
    EXPECT_EQ(notices.boxes.size(), 3u);
    EXPECT_EQ(realm->getRealmDataSize(), 0);
}

TEST_F(RealmDataManagerTest, TheCrossingHeroComesFromTheFirstEntry)
{
    RealmResponse reply = realmReply(RealmEnum_RealmRequestType_BEFORESELECTHELPER);
    CrossingDisasterBuf* first = reply.add_crossingdisaster();
    first->set_roleid("crosser");
    first->set_headspriteid(11);
    first->set_highlightspriteid(12);
    // The second entry has values of its own, so 21 or 22 in the record would mean that the wrong
    // entry was read.
    CrossingDisasterBuf* second = reply.add_crossingdisaster();
    second->set_roleid("other");
    second->set_headspriteid(21);
    second->set_highlightspriteid(22);
    RealmSelectHero* crossing = RealmSelectHero::create();
    // Not part of the reply: finding 33 afterwards shows that the decoder sets the role id and
    // both sprites and leaves the rest of the caller's record alone.
    crossing->level = 33;
    ASSERT_TRUE(realm->decodeGetRealmBeforeselecthelperData(contentOf(reply), crossing));
    EXPECT_EQ(crossing->roleId, "crosser");
    EXPECT_EQ(crossing->headSpriteId, 11);
    EXPECT_EQ(crossing->highLightSpriteId, 12);
    EXPECT_EQ(crossing->level, 33);
    EXPECT_TRUE(crossing->name.empty());
    // No crossing hero, or no record to fill: nothing to cross with.
    EXPECT_FALSE(realm->decodeGetRealmBeforeselecthelperData(contentOf(reply), nullptr));
    RealmSelectHero* empty = RealmSelectHero::create();
    // A success without a crossing hero gives false but opens no box, since the server refused
    // nothing.
    EXPECT_FALSE(realm->decodeGetRealmBeforeselecthelperData(
        contentOf(realmReply(RealmEnum_RealmRequestType_BEFORESELECTHELPER)), empty));
    EXPECT_TRUE(empty->roleId.empty());
    EXPECT_TRUE(notices.boxes.empty());
}

TEST_F(RealmDataManagerTest, CandidatesReplaceTheLastListWithEveryField)
{
    // Three candidates go in first, so a size of 2 after the next decode means replaced; appending
    // would give five.
    ASSERT_TRUE(realm->decodeGetRealmHerolistData(candidates({"a", "b", "c"})));
    RealmResponse reply = realmReply(RealmEnum_RealmRequestType_HEROLIST);
    SelectHeroListBuf* full = addCandidate(reply, "z");
    full->set_headspriteid(5);
    full->set_highlightspriteid(6);
    full->set_career("Monk");
    full->set_realmname("Golden core");
    // Sent second and stored second: candidates keep the order of the reply, in contrast to the
    // configurations.
    addCandidate(reply, "y");
    ASSERT_TRUE(realm->decodeGetRealmHerolistData(contentOf(reply)));
    ASSERT_EQ(realm->getRealmHeroDataSize(), 2);
    const RealmSelectHero* hero = realm->getRealmDataHeroIndexAt(0);
    EXPECT_EQ(hero->roleId, "z");
    EXPECT_EQ(hero->name, "name of z");
    EXPECT_EQ(hero->skillName, "skill of z");
    EXPECT_EQ(hero->force, 1);
    EXPECT_EQ(hero->trick, 2);
    EXPECT_EQ(hero->spell, 3);
    EXPECT_EQ(hero->level, 20);
    EXPECT_EQ(hero->headSpriteId, 5);
    EXPECT_EQ(hero->highLightSpriteId, 6);
    EXPECT_EQ(hero->career, "Monk");
    EXPECT_EQ(hero->realmName, "Golden core");
    EXPECT_EQ(realm->getRealmDataHeroIndexAt(1)->roleId, "y");
    // addCandidate() sets no career, so the empty text also shows that Monk did not carry over
    // from the entry before.
    EXPECT_TRUE(realm->getRealmDataHeroIndexAt(1)->career.empty());
    EXPECT_EQ(realm->getRealmDataHeroIndexAt(2), nullptr);
}

TEST_F(RealmDataManagerTest, ACrossingKeepsItsBattlesReasonAndOutcome)
{
    struct Case {
        bool hasResult;
        RealmEnum_FightResult result;
        bool won;
    };
    // A crossing is won if the reply carries a fight result and that result is WIN. The third case
    // leaves the result out, so its WIN is not sent and won has to be false.
    const Case cases[] = {{true, RealmEnum_FightResult_WIN, true}, {true, RealmEnum_FightResult_LOSS, false},
                          {false, RealmEnum_FightResult_WIN, false}};
    for (const Case& c : cases) {
        RealmResponse reply = realmReply(RealmEnum_RealmRequestType_CROSSINGDISASTER);
        if (c.hasResult) {
            reply.set_fightresult(c.result);
            reply.set_resultreason("the fight is over");
        }
        // Sets scene 9 on the second report alone, which is what tells the two battles apart in
        // the comparison below.
        Battle second = battletest::playableReport();
        second.set_scenesid(9);
        *reply.add_battle() = battletest::playableReport();
        *reply.add_battle() = second;
        ASSERT_TRUE(realm->decodeGetRealmCrossingdisasterData(contentOf(reply)));
        ASSERT_EQ(realm->getRealmFightResultDataSize(), 1);
        const RealmFightResult* fight = realm->getRealmDataFightResultIndexAt(0);
        EXPECT_EQ(fight->won, c.won);
        // The third round follows one that had a reason, so the empty text shows that the earlier
        // reason is not kept.
        EXPECT_EQ(fight->reason, c.hasResult ? "the fight is over" : "");
        ASSERT_EQ(fight->battles.size(), 2u);
        // Protobuf messages have no equality operator, so their encoded bytes are compared.
        EXPECT_EQ(fight->battles[0].SerializeAsString(), battletest::playableReport().SerializeAsString());
        EXPECT_EQ(fight->battles[1].SerializeAsString(), second.SerializeAsString());
        // The reply sets neither of these; a new fight result starts as not shown and at hero 0.
        EXPECT_FALSE(fight->shown);
        EXPECT_EQ(fight->heroIndex, 0);
    }
}

TEST_F(RealmDataManagerTest, EachListKeepsItsOwnCleanMark)
{
    // A decode cleans its list before refilling it, so a release right after keeps the new list.
    ASSERT_TRUE(realm->decodeGetRealmHerolistData(candidates({"a"})));
    // The first decode found an empty list and left no mark; this one cleans a away and marks the
    // list.
    ASSERT_TRUE(realm->decodeGetRealmHerolistData(candidates({"b"})));
    // Uses up the mark and keeps b. The second release finds no mark and empties the list.
    realm->releaseRealmHeroData();
    ASSERT_EQ(realm->getRealmHeroDataSize(), 1);
    EXPECT_EQ(realm->getRealmDataHeroIndexAt(0)->roleId, "b");
    realm->releaseRealmHeroData();
    EXPECT_EQ(realm->getRealmHeroDataSize(), 0);

    // A clean of one list does not change how another list is released.
    decodedList(realmReply(RealmEnum_RealmRequestType_REALMINDEX));
    ASSERT_TRUE(realm->decodeGetRealmHerolistData(candidates({"c"})));
    // The hero list was empty when c came, so the mark is made here, when c is cleaned away for d.
    // The realm list was decoded once and has no mark.
    ASSERT_TRUE(realm->decodeGetRealmHerolistData(candidates({"d"})));
    // Empties the realm list although the hero list is marked; a mark shared by both would have
    // kept it. The hero mark is still unused afterwards, so d survives its own release.
    realm->releaseRealmData();
    EXPECT_EQ(realm->getRealmDataSize(), 0);
    realm->releaseRealmHeroData();
    EXPECT_EQ(realm->getRealmHeroDataSize(), 1);

    // A clean of an empty list leaves no mark: the next release empties.
    realm->cleanRealmFightResultData();
    // This decode cleans an empty list as well, so the release after it finds no mark and drops
    // the new result.
    ASSERT_TRUE(realm->decodeGetRealmCrossingdisasterData(contentOf(realmReply(RealmEnum_RealmRequestType_CROSSINGDISASTER))));
    realm->releaseRealmFightResultData();
    EXPECT_EQ(realm->getRealmFightResultDataSize(), 0);
}

TEST_F(RealmDataManagerTest, NamesAndCrossStateKeepTheirValues)
{
    realm->setSelectHeroCurRealmName("Foundation");
    realm->setSelectHeroNextRealmName("Golden core");
    realm->setCrossState(true);
    // The names and the cross state live beside the lists, so decoding a list must not reset them.
    decodedList(realmReply(RealmEnum_RealmRequestType_REALMINDEX));
    EXPECT_EQ(realm->getSelectHeroCurRealmName(), "Foundation");
    EXPECT_EQ(realm->getSelectHeroNextRealmName(), "Golden core");
    EXPECT_TRUE(realm->getCrossState());
}

} // namespace
