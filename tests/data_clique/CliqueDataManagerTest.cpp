/*
 * Checks how CliqueDataManager turns the guild service's replies into the records its screens
 * read. A test builds a CliqueResponse with reply() and the add helpers, serializes it with
 * contentOf(), passes it to one decoder and then reads the manager's lists, records, last result
 * and error message. Each test gets a manager of its own, so guild data does not carry over. The
 * hub's player info and friend data and the global friendIndex are shared, and the test that uses
 * them sets them up itself.
 */
#include "Data/CliqueDataManager.h"
#include "Data/CliqueGiftData.h"
#include "Data/CliqueHallItemData.h"
#include "Data/CliquePositionData.h"
#include "Data/CliqueSoulIndexData.h"
#include "Data/CliqueTempleIndexData.h"
#include "Data/CliqueUpgradeData.h"
#include "Data/CliqueUserData.h"
#include "Data/FriendData.h"
#include "Data/GameChat.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"

#include "support/GameReplies.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"

#include "chatService.pb.h"
#include "CliqueService.pb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::contentOf;

CliqueResponse reply(CliqueEnum_CliqueRequestType type,
                     CliqueEnum_CliqueResulttType result = CliqueEnum_CliqueResulttType_SUCCESS,
                     const std::string& reason = "")
{
    CliqueResponse response;
    response.mutable_request()->set_requesttype(type);
    response.set_result(result);
    // The field is left unset for an empty reason, so the reply carries no reason at all rather
    // than an empty one.
    if (!reason.empty()) response.set_reason(reason);
    return response;
}

void addGuild(CliqueResponse& response, const std::string& id, bool applying = false)
{
    CliqueBuf* guild = response.add_clique();
    guild->set_cliqueid(id);
    guild->set_name("guild " + id);
    guild->set_level(3);
    guild->set_membership(12);
    guild->set_maxmembership(30);
    guild->set_isapplying(applying);
    // Set on each guild so that tests can show which decoders keep the short text and which drop
    // it.
    guild->set_shortannouncement("short " + id);
}

// Returns the entry so a test can fill in more fields; it stays owned by the response.
CliqueUserBuf* addUser(CliqueResponse& response, CliqueEnum_CliqueUserCliqueStatusBuf status)
{
    CliqueUserBuf* user = response.add_cliqueuser();
    user->set_status(status);
    return user;
}

// All texts are made from the nickname, so any one of them identifies the chat: "A" gives "uid A"
// and "says A".
void addChat(CliqueResponse& response, const std::string& nick)
{
    ChatBuf* chat = response.add_chatitem();
    chat->set_id("id " + nick);
    chat->set_uid("uid " + nick);
    chat->set_nickname(nick);
    chat->set_content("says " + nick);
    chat->set_time(1000);
    chat->set_chattype(ChatEnum_ChatType_Clique);
}

// The cast is unchecked: the caller has to name the type the list really holds and an index inside
// it.
template <class Record>
Record* at(engine::Array* list, std::size_t index)
{
    return static_cast<Record*>(list->objectAtIndex(index));
}

// Reads the hall list down to its ids, so order and content compare in one go.
std::vector<std::string> hallIds(const CliqueDataManager& guild)
{
    std::vector<std::string> ids;
    for (int i = 0; i < guild.getHallItemListSize(); ++i) ids.push_back(guild.getHallItemAt(i)->cliqueId);
    return ids;
}

class CliqueDataManagerTest : public ::testing::Test {
protected:
    // The retain is the fixture's own hold, given back in the destructor, so the manager does not
    // depend on the pool during a test.
    CliqueDataManagerTest() : guild(*CliqueDataManager::create()) { guild.retain(); }
    ~CliqueDataManagerTest() override
    {
        guild.release();
        // Drained after the release, so that whatever still waits in the pool is gone before the
        // next test starts.
        engine::AutoreleasePool::current().drain();
    }

    CliqueDataManager& guild;
};

TEST_F(CliqueDataManagerTest, TheHubHoldsOneManagerThatStartsEmpty)
{
    CliqueDataManager* held = GameDataManager::shareManager()->getCliqueDataManager();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held, GameDataManager::shareManager()->getCliqueDataManager());
    EXPECT_EQ(guild.getHallItemListSize(), 0);
    EXPECT_EQ(guild.getGiftItemListSize(), 0);
    EXPECT_EQ(guild.cliqueUser->cliquePositionType, CliqueEnum_CliquePositionTypeBuf_IDLE_POSITION);
    // These two records start out null and not merely empty; the getters make them when first
    // asked.
    EXPECT_FALSE(guild.hallCondition);
    EXPECT_FALSE(guild.templeData);
    EXPECT_EQ(guild.getReturnTypeNotReSet(), Clique_Return_Scene_Index);
    EXPECT_FALSE(guild.IsInClique());
    const CliquePositionData seat;
    EXPECT_EQ(seat.cliquePositionTypeBuf, CliqueEnum_CliquePositionTypeBuf_IDLE_POSITION);
    EXPECT_EQ(seat.CliqueOperate, CliquePositionDetailBuf_CliqueOperateType_NONE);
}

TEST_F(CliqueDataManagerTest, EmptyOrUnreadableRepliesChangeNothing)
{
    // A marker: a refused reply must neither overwrite nor clear the message that is there.
    guild.errorMessage = "before";
    // Empty content is refused like unreadable bytes and does not pass for a reply without
    // entries.
    for (const std::string& content : {std::string(), std::string("\xff\xfe not a reply")}) {
        EXPECT_FALSE(guild.decodeGetCliqueHallIndex(content));
        EXPECT_FALSE(guild.decodeCliqueUpgradeProtoData(content));
        EXPECT_FALSE(guild.decodeGetCliqueHallApplication(content));
    }
    EXPECT_EQ(guild.errorMessage, "before");
}

// The two rules of refusal: FAIL alone for the pages, anything but SUCCESS for the others.
TEST_F(CliqueDataManagerTest, RefusalsKeepTheReasonByTheirRule)
{
    struct Case {
        CliqueEnum_CliqueResulttType result;
        bool pageAccepted;
        bool indexAccepted;
    };
    // NO_MORE tells the rules apart: a page still has entries to show and accepts it, while the
    // index of the guild counts it as a refusal.
    for (const Case& c : {Case{CliqueEnum_CliqueResulttType_SUCCESS, true, true},
                          Case{CliqueEnum_CliqueResulttType_NO_MORE, true, false},
                          Case{CliqueEnum_CliqueResulttType_FAIL, false, false}}) {
        SCOPED_TRACE(c.result);
        guild.errorMessage.clear();
        // The reason is sent with accepted replies as well, so an empty message below shows that
        // an accepted one does not store it.
        CliqueResponse page = reply(CliqueEnum_CliqueRequestType_INDEX, c.result, "why");
        addGuild(page, "a");
        EXPECT_EQ(guild.decodeGetCliqueHallIndexInClique(contentOf(page)), c.pageAccepted);
        EXPECT_EQ(guild.errorMessage, c.pageAccepted ? "" : "why");
        // Cleared between the two decoders, or the reason stored by the first would pass for the
        // second's.
        guild.errorMessage.clear();
        EXPECT_EQ(guild.decodeCliqueIndex(contentOf(page)), c.indexAccepted);
        EXPECT_EQ(guild.errorMessage, c.indexAccepted ? "" : "why");
    }
}

TEST_F(CliqueDataManagerTest, HallPagesFillAppendAndEnd)
{
    // A successful page without guilds also ends the paging, even though the result is not
    // NO_MORE.
    CliqueResponse empty = reply(CliqueEnum_CliqueRequestType_INDEX);
    EXPECT_TRUE(guild.decodeGetCliqueHallIndex(contentOf(empty)));
    EXPECT_EQ(guild.getHallItemListSize(), 0);
    EXPECT_TRUE(guild.getHallNoMore());

    CliqueResponse first = reply(CliqueEnum_CliqueRequestType_INDEX);
    addGuild(first, "a");
    addGuild(first, "b", true);
    addUser(first, CliqueEnum_CliqueUserCliqueStatusBuf_IDLE);
    // Set to the opposite first: the IDLE status of the user entry has to turn it off.
    guild.inClique = true;
    EXPECT_TRUE(guild.decodeGetCliqueHallIndex(contentOf(first)));
    EXPECT_FALSE(guild.IsInClique());
    EXPECT_FALSE(guild.getHallNoMore());
    EXPECT_EQ(hallIds(guild), (std::vector<std::string>{"a", "b"}));
    const CliqueHallItemData& b = *guild.getHallItemAt(1);
    EXPECT_TRUE(b.isApplying);
    EXPECT_EQ(b.membership, 12);
    EXPECT_EQ(b.maxMembership, 30);
    EXPECT_EQ(b.shortAnnouncement, "") << "only the member index keeps it";

    CliqueResponse last = reply(CliqueEnum_CliqueRequestType_INDEX, CliqueEnum_CliqueResulttType_NO_MORE);
    for (const char* id : {"c", "d", "e"}) addGuild(last, id);
    // The second page is appended to the first, giving a to e, and its NO_MORE ends the paging
    // although it brought entries.
    EXPECT_TRUE(guild.decodeGetCliqueHallMoreIndex(contentOf(last)));
    EXPECT_EQ(hallIds(guild), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_TRUE(guild.getHallNoMore());

    CliqueResponse found = reply(CliqueEnum_CliqueRequestType_SEARCH_CLIQUE);
    addGuild(found, "z");
    // A search replaces the list: the five guilds from the pages give way to the one found.
    EXPECT_TRUE(guild.decodeGetCliqueHallFind(contentOf(found)));
    EXPECT_EQ(hallIds(guild), (std::vector<std::string>{"z"}));
    // One guild is left, so index 0 alone is valid; anything else gives null.
    for (const int outside : {-1, 1, 100}) EXPECT_EQ(nullptr, guild.getHallItemAt(outside)) << outside;
}

TEST_F(CliqueDataManagerTest, AFirstUserWithoutAStatusKeepsTheGuildFlag)
{
    CliqueResponse page = reply(CliqueEnum_CliqueRequestType_INDEX);
    addGuild(page, "a");
    // The flag follows a status that is present. An unset status must not be read as its default,
    // which could throw a member out of his guild.
    page.add_cliqueuser()->set_nick("no status");
    guild.inClique = true;
    ASSERT_TRUE(guild.decodeGetCliqueHallIndex(contentOf(page)));
    EXPECT_TRUE(guild.IsInClique());
}

TEST_F(CliqueDataManagerTest, AMembersIndexFillsHisGuildAndLeavesTheHall)
{
    CliqueResponse hall = reply(CliqueEnum_CliqueRequestType_INDEX);
    addGuild(hall, "kept");
    ASSERT_TRUE(guild.decodeGetCliqueHallIndex(contentOf(hall)));
    // The index below sends no soul level, so this 4 has to survive the decode.
    guild.buildingLevel->soulBuildingLevel = 4;

    CliqueResponse index = reply(CliqueEnum_CliqueRequestType_INDEX);
    addGuild(index, "mine");
    // This entry carries the name alone. The entries are merged in order into one record, so the
    // id "mine" from the first stays while the name changes.
    index.add_clique()->set_name("renamed");
    CliqueUserBuf* me = addUser(index, CliqueEnum_CliqueUserCliqueStatusBuf_FULL_MEMBER);
    me->set_nick("me");
    // Equals 4294967301; cut to 32 bits it would read 5.
    me->set_totalcontribution((std::int64_t{1} << 32) + 5);
    index.add_cliqueuser()->set_level(41);
    // The coins are a field of the reply, not of the user entry, yet they end up in the user's
    // record.
    index.set_godscoin(120);
    index.mutable_cliquebuildinglevel()->set_bigbuildinglevel(12);
    addChat(index, "A");
    addChat(index, "B");
    // The same decoder as for the hall above: here the member status sends the content to the
    // player's own guild records instead of the hall list.
    ASSERT_TRUE(guild.decodeGetCliqueHallIndex(contentOf(index)));
    EXPECT_TRUE(guild.IsInClique());
    EXPECT_EQ(hallIds(guild), (std::vector<std::string>{"kept"}));
    EXPECT_EQ(guild.cliqueInfo->cliqueId, "mine");
    EXPECT_EQ(guild.cliqueInfo->name, "renamed") << "a later entry overwrites what it carries";
    EXPECT_EQ(guild.cliqueInfo->shortAnnouncement, "short mine");
    EXPECT_EQ(guild.cliqueUser->nick, "me");
    EXPECT_EQ(guild.cliqueUser->level, 41) << "the second user entry overwrites what it carries";
    EXPECT_EQ(guild.cliqueUser->totalContribution, (std::int64_t{1} << 32) + 5);
    EXPECT_EQ(guild.cliqueUser->godsCoin, 120);
    EXPECT_EQ(guild.buildingLevel->bigBuildingLevel, 12);
    EXPECT_EQ(guild.buildingLevel->soulBuildingLevel, 4) << "the levels are not cleared first";
    ASSERT_EQ(guild.chatList->count(), 2u);
    // These chats keep the order of the reply, unlike those of the temple, which are turned round.
    EXPECT_EQ(at<GameChat>(guild.chatList, 0)->nickName, "A");
    EXPECT_EQ(at<GameChat>(guild.chatList, 1)->content, "says B");
}

TEST_F(CliqueDataManagerTest, FoundingApplyingAndCancellingKeepTheReasonAlways)
{
    // All three get the same replies, request type included, so the decoder called decides what
    // happens and not the type in the reply.
    const std::vector<std::function<bool(const std::string&)>> decoders = {
        [&](const std::string& content) { return guild.decodeGetCliqueHallCreateResult(content); },
        [&](const std::string& content) { return guild.decodeGetCliqueHallApplication(content); },
        [&](const std::string& content) { return guild.decodeGetCliqueHallCancel(content); },
    };
    for (const auto& decode : decoders) {
        EXPECT_TRUE(decode(contentOf(reply(CliqueEnum_CliqueRequestType_CREATE_CLIQUE,
                                           CliqueEnum_CliqueResulttType_SUCCESS, "done"))));
        // Kept on success too, unlike the pages and the index, so a non-empty message is no sign
        // of failure here.
        EXPECT_EQ(guild.errorMessage, "done");
        EXPECT_FALSE(decode(contentOf(reply(CliqueEnum_CliqueRequestType_CREATE_CLIQUE,
                                            CliqueEnum_CliqueResulttType_NO_MORE, "not now"))));
        EXPECT_EQ(guild.errorMessage, "not now");
    }
}

TEST_F(CliqueDataManagerTest, TheFoundingConditionsComeFromTheDetail)
{
    CliqueResponse detail = reply(CliqueEnum_CliqueRequestType_CREATE_CLIQUE_DETAIL);
    // The token condition is left out of the detail and has to read as false, while level and
    // money are met.
    detail.mutable_cliquecreatedetail()->set_userlevel(true);
    detail.mutable_cliquecreatedetail()->set_money(true);
    addUser(detail, CliqueEnum_CliqueUserCliqueStatusBuf_APPLYING_JOIN);
    ASSERT_TRUE(guild.decodeGetCliqueHallCreateIndex(contentOf(detail)));
    const CliqueHallConditionData& conditions = *guild.getHallCondition();
    EXPECT_TRUE(conditions.userLevel);
    EXPECT_FALSE(conditions.token);
    EXPECT_TRUE(conditions.money);
    // The status comes from the user entry, not from the detail.
    EXPECT_EQ(conditions.status, CliqueEnum_CliqueUserCliqueStatusBuf_APPLYING_JOIN);
}

TEST_F(CliqueDataManagerTest, AContributionKeepsTheGodsCoinsWhateverItsResult)
{
    CliqueResponse refused = reply(CliqueEnum_CliqueRequestType_CONTRIBUTE, CliqueEnum_CliqueResulttType_FAIL, "short");
    // The refusal carries the current coins, which have to be stored before or regardless of the
    // check of the result.
    refused.set_godscoin(80);
    EXPECT_FALSE(guild.decodeCliqueContribute(contentOf(refused)));
    EXPECT_EQ(guild.cliqueUser->godsCoin, 80);
    EXPECT_EQ(guild.lastResult, CliqueEnum_CliqueResulttType_FAIL);
    EXPECT_EQ(guild.errorMessage, "short");
}

TEST_F(CliqueDataManagerTest, UpgradeRepliesStoreTheirResultTypeAndLines)
{
    CliqueResponse index = reply(CliqueEnum_CliqueRequestType_UPGRADE_CLIQUE_INDEX);
    index.add_clique()->set_coffer(900);
    CliqueUpgradeDetailBuf* detail = index.mutable_cliqueupgradedetail();
    detail->set_beforeupgradelevel(2);
    detail->set_afterupgradelevel(3);
    for (int i = 0; i < 4; ++i) {
        auto* line = detail->add_beforeupgradedtail();
        line->set_name("line " + std::to_string(i));
        line->set_value(i);
    }
    index.mutable_cliquefunctioncount()->set_exploit(2);
    // A stale count that the reply does not mention. Unlike the building levels, which keep their
    // old values, the counts are replaced as a whole.
    guild.functionCount->chat = 9;
    ASSERT_TRUE(guild.decodeCliqueUpgradeProtoData(contentOf(index)));
    EXPECT_EQ(guild.lastRequestType, CliqueEnum_CliqueRequestType_UPGRADE_CLIQUE_INDEX);
    EXPECT_EQ(guild.upgradeData->coffer, 900);
    EXPECT_EQ(guild.upgradeData->beforeUpgradeDtail.size(), 4u);
    EXPECT_EQ(guild.functionCount->exploit, 2);
    EXPECT_EQ(guild.functionCount->chat, 0) << "a count the message leaves out is 0";

    CliqueResponse refused = reply(CliqueEnum_CliqueRequestType_UPGRADE_CLIQUE, CliqueEnum_CliqueResulttType_FAIL,
                                   "not enough");
    // True although the result is FAIL: for this decoder the return value does not tell whether
    // the upgrade went through, so callers have to look at lastResult.
    EXPECT_TRUE(guild.decodeCliqueUpgradeProtoData(contentOf(refused)));
    EXPECT_EQ(guild.lastResult, CliqueEnum_CliqueResulttType_FAIL);
    EXPECT_EQ(guild.lastRequestType, CliqueEnum_CliqueRequestType_UPGRADE_CLIQUE);
    EXPECT_EQ(guild.errorMessage, "not enough");
    EXPECT_EQ(guild.upgradeData->beforeUpgradeDtail.size(), 4u) << "lines are refilled only with the detail";
}

TEST_F(CliqueDataManagerTest, MemberPagesAccumulateAndKeepWholeContributions)
{
    CliqueResponse first = reply(CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK);
    CliqueUserBuf* member = addUser(first, CliqueEnum_CliqueUserCliqueStatusBuf_FULL_MEMBER);
    // The first member sends the total and the second the plain contribution; both arrive in the
    // same field of the record. The size again shows that nothing is cut to 32 bits.
    member->set_totalcontribution((std::int64_t{1} << 32) + 5);
    member->set_isfriend(true);
    first.add_clique()->set_maxmembership(40);
    ASSERT_TRUE(guild.decodeCliqueMemberList(contentOf(first)));
    CliqueResponse last = reply(CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK, CliqueEnum_CliqueResulttType_NO_MORE);
    addUser(last, CliqueEnum_CliqueUserCliqueStatusBuf_FULL_MEMBER)->set_contribution(7);
    // The application list is read by another decoder, but it adds to the same list and page
    // count, so one member from each makes two.
    ASSERT_TRUE(guild.decodeCliqueMemberApplyList(contentOf(last)));
    EXPECT_EQ(guild.memberPageCount, 2);
    EXPECT_TRUE(guild.memberNoMore);
    ASSERT_EQ(guild.memberList->count(), 2u);
    EXPECT_EQ(at<CliqueMember>(guild.memberList, 0)->contribution, (std::int64_t{1} << 32) + 5);
    EXPECT_TRUE(at<CliqueMember>(guild.memberList, 0)->isFriend);
    EXPECT_EQ(at<CliqueMember>(guild.memberList, 1)->contribution, 7);
    EXPECT_EQ(guild.cliqueInfo->maxMembership, 40);
    // Starts the paging over: the count goes back to 0 and the end mark is lifted.
    guild.resetPageData();
    EXPECT_EQ(guild.memberPageCount, 0);
    EXPECT_FALSE(guild.memberNoMore);
}

TEST_F(CliqueDataManagerTest, AMemberOtherThanThePlayerBecomesTheOnlyFriendRecord)
{
    // The copy compares members with this id to refuse the player himself.
    GameDataManager::shareManager()->getPlayerInfo()->userId = "me";
    CliqueResponse page = reply(CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK);
    for (const char* id : {"me", "u2"}) {
        CliqueUserBuf* member = addUser(page, CliqueEnum_CliqueUserCliqueStatusBuf_FULL_MEMBER);
        member->set_userid(id);
        member->set_nick(std::string("nick ") + id);
        member->set_id(77);
        member->set_spriteid(26002);
        member->set_level(35);
        member->set_combatpower(4200);
        member->set_isinblack(true);
    }
    ASSERT_TRUE(guild.decodeCliqueMemberList(contentOf(page)));
    FriendData& friends = *GameDataManager::shareManager()->getFriendData();
    friends.cleanFriendInfoList();
    // Two records and page 3 are there to be seen: a refused copy has to leave both as they are,
    // and an accepted one has to replace them.
    friends.getFriendInfoList()->addObject(FriendInfo::create());
    friends.getFriendInfoList()->addObject(FriendInfo::create());
    friends.setPageNo(3);
    // With two members in the list, 0 is the player himself, 2 is one past the end and -1 lies
    // before it.
    for (int refused : {0, 2, -1}) {
        SCOPED_TRACE(refused);
        friendIndex = refused;
        EXPECT_FALSE(guild.setFriendInfo());
        EXPECT_EQ(friends.getFriendInfoListSize(), 2) << "the player himself or past the list";
        EXPECT_EQ(friends.getPageNo(), 3);
    }
    // Points at u2. The friend list shrinks from two records to the one copy, and the page goes
    // from 3 to 0.
    friendIndex = 1;
    ASSERT_TRUE(guild.setFriendInfo());
    ASSERT_EQ(friends.getFriendInfoListSize(), 1);
    const FriendInfo& copied = *friends.getFriendInfoAt(0);
    EXPECT_EQ(copied.userId, "u2");
    EXPECT_EQ(copied.nick, "nick u2");
    EXPECT_EQ(copied.serialId, 77);
    EXPECT_EQ(copied.spriteId, 26002);
    EXPECT_EQ(copied.combatPower, 4200);
    EXPECT_EQ(copied.isInblack, 1);
    EXPECT_EQ(copied.isFriend, 0);
    EXPECT_EQ(copied.level, 0) << "the level is not copied";
    EXPECT_EQ(friends.getPageNo(), 0) << "no page of friends appends to the copy";
    friends.cleanFriendInfoList();
    // Global, so it is put back for whatever runs next; the friend list is emptied above for the
    // same reason.
    friendIndex = 0;
}

TEST_F(CliqueDataManagerTest, TheTempleKeepsChatsNewestFirstAndIncenseByKind)
{
    using Kinds = std::vector<CliqueEnum_CliqueMammonType>;
    const auto L = CliqueEnum_CliqueMammonType_LOWER;
    const auto M = CliqueEnum_CliqueMammonType_MIN;
    const auto H = CliqueEnum_CliqueMammonType_HIGHER;
    // Several arrival orders, so that sorting cannot come out right by chance. All go into the
    // same manager, so the counts of 3 also show that each decode replaces the lists instead of
    // adding to them.
    for (const Kinds& order : {Kinds{H, L, M}, Kinds{H, M, L}, Kinds{M, L, H}, Kinds{L, H, M}}) {
        CliqueResponse temple = reply(CliqueEnum_CliqueRequestType_TEMP_INDEX);
        temple.add_clique()->set_prosperity(55);
        for (const char* nick : {"A", "B", "C"}) addChat(temple, nick);
        for (CliqueEnum_CliqueMammonType kind : order) temple.add_cliqueincensecfg()->set_cliquemammontype(kind);
        temple.add_cliqueincensecfg()->set_name("no kind");
        // An incense entry of kind 5, which the schema does not know: field 13 holding field 5 = 5.
        const std::string unknownKind = "\x6a\x02\x28\x05";
        // Bytes appended to a serialized message are parsed as more of its fields, which adds one
        // more incense entry to the repeated field.
        ASSERT_TRUE(guild.decodeGetCliqueTempleIndexData(contentOf(temple) + unknownKind));
        const CliqueTempleIndexData& data = *guild.getTempleData();
        EXPECT_EQ(data.prosperity, 55);
        ASSERT_EQ(data.chatList->count(), 3u);
        // The reply lists A, B, C and the record holds C, B, A.
        EXPECT_EQ(at<GameChat>(data.chatList, 0)->nickName, "C");
        EXPECT_EQ(at<GameChat>(data.chatList, 2)->nickName, "A");
        EXPECT_EQ(at<GameChat>(data.chatList, 0)->uid, "uid C");
        ASSERT_EQ(data.incenseList->count(), 3u) << "unknown and missing kinds are dropped";
        for (std::size_t i = 0; i < 3; ++i) {
            // The position equals the number of the kind, so a screen can use the kind as an
            // index.
            EXPECT_EQ(at<CliqueIncenseItem>(data.incenseList, i)->cliqueMammonType, static_cast<int>(i));
        }
    }
}

TEST_F(CliqueDataManagerTest, SoulSkillsWithoutAStatusReadAsNotEnough)
{
    CliqueResponse souls = reply(CliqueEnum_CliqueRequestType_SOUL_BUILDING);
    // No status is set here, and the missing value has to read as not enough rather than as
    // something the player may use.
    souls.add_cliqueusersoul()->set_name("no status");
    souls.add_cliqueusersoul()->set_canpra(CliqueEnum_CliqueSoulStatusBuf_FULL_LEVEL);
    addUser(souls, CliqueEnum_CliqueUserCliqueStatusBuf_FULL_MEMBER)->set_contribution(33);
    ASSERT_TRUE(guild.decodeGetCliqueSoulMagicData(contentOf(souls)));
    const CliqueSoulIndexData& data = *guild.getSoulIndexData();
    EXPECT_EQ(at<CliqueSoulItemData>(data.soulItemList, 0)->canPra, CliqueEnum_CliqueSoulStatusBuf_NOTENOUGH);
    EXPECT_EQ(at<CliqueSoulItemData>(data.soulItemList, 1)->canPra, CliqueEnum_CliqueSoulStatusBuf_FULL_LEVEL);
    // The contribution is taken from the user entry of the reply and kept with the skills.
    EXPECT_EQ(data.contribution, 33);
}

// A screen replacing itself keeps the data a clean refreshed; the next release lets it go.
TEST_F(CliqueDataManagerTest, CleanThenReleaseKeepsARefreshedRecordOnce)
{
    // Nothing is held yet, so this first clean makes the record; the second finds it there and
    // refreshes it.
    guild.cleanTempleData();
    EXPECT_FALSE(guild.refreshedInPlace) << "the record was made, not refreshed";
    guild.cleanTempleData();
    CliqueTempleIndexData* refreshed = guild.templeData;
    // The refresh left a mark that this release uses up instead of dropping the record. The next
    // release finds no mark and lets the record go.
    guild.releaseTempleData();
    EXPECT_EQ(guild.templeData.get(), refreshed);
    guild.releaseTempleData();
    EXPECT_FALSE(guild.templeData);
    // Asking again after the release makes a new record, so the getter does not give null.
    EXPECT_NE(guild.getTempleData(), nullptr);

    guild.getHallCondition()->money = true;
    // The getter has already made the record, so this clean refreshes it: the money flag goes back
    // to false and the first release below is skipped.
    guild.cleanHallCondition();
    EXPECT_FALSE(guild.getHallCondition()->money);
    guild.releaseHallCondition();
    guild.releaseHallCondition();
    EXPECT_FALSE(guild.hallCondition);

    CliqueResponse page = reply(CliqueEnum_CliqueRequestType_INDEX);
    addGuild(page, "a");
    guild.decodeGetCliqueHallIndex(contentOf(page));
    // The second decode refills a list that already exists, which counts as a refresh. The first
    // release therefore keeps the one guild and the second empties the list.
    guild.decodeGetCliqueHallIndex(contentOf(page));
    guild.releaseHallItemList();
    EXPECT_EQ(guild.getHallItemListSize(), 1);
    guild.releaseHallItemList();
    EXPECT_EQ(guild.getHallItemListSize(), 0);
}

TEST_F(CliqueDataManagerTest, ReadingTheReturnTypeConsumesTheMoreMenusMark)
{
    guild.setReturnType(Clique_Return_Scene_More);
    // This getter leaves the mark in place, so the next line still reads More.
    EXPECT_EQ(guild.getReturnTypeNotReSet(), Clique_Return_Scene_More);
    // The first read gives More and sets the type back to Index, as the second read shows; a
    // caller that needs the value twice has to keep it.
    EXPECT_EQ(guild.getReturnType(), Clique_Return_Scene_More);
    EXPECT_EQ(guild.getReturnType(), Clique_Return_Scene_Index);
}

TEST_F(CliqueDataManagerTest, PositionsAreFoundByTypeAndHolder)
{
    CliqueResponse chart = reply(CliqueEnum_CliqueRequestType_POSITION_INDEX);
    CliquePositionDetailBuf* leader = chart.add_cliquepositiondetail();
    leader->set_userid("u1");
    leader->set_cliquepositiontypebuf(CliqueEnum_CliquePositionTypeBuf_LEADER);
    leader->set_cliqueoperate(CliquePositionDetailBuf_CliqueOperateType_TRANSFER_POSITION);
    // A position without a holder: it is found by its type, while a search by user id has nothing
    // to match.
    chart.add_cliquepositiondetail()->set_cliquepositiontypebuf(CliqueEnum_CliquePositionTypeBuf_ELITE);
    ASSERT_TRUE(guild.decodeCliquePosition(contentOf(chart)));
    ASSERT_NE(guild.getCliquePositionData(CliqueEnum_CliquePositionTypeBuf_ELITE), nullptr);
    EXPECT_EQ(guild.getCliquePositionData("u1")->CliqueOperate, CliquePositionDetailBuf_CliqueOperateType_TRANSFER_POSITION);
    EXPECT_TRUE(guild.hasPosition("u1"));
    EXPECT_FALSE(guild.hasPosition("u2"));
    // A type missing from the chart gives null, so callers have to check before reading.
    EXPECT_EQ(guild.getCliquePositionData(CliqueEnum_CliquePositionTypeBuf_VICE_LEADER), nullptr);
}

TEST_F(CliqueDataManagerTest, MiningAndIncenseGoodsReplaceTheGiftList)
{
    // The result is dropped: the call is here so that mountainData exists before the reply's stone
    // count goes into it.
    guild.getMountainData();
    CliqueResponse ore = reply(CliqueEnum_CliqueRequestType_EXPLOIT);
    CliqueResBuf* goods = ore.add_cliqueres();
    goods->set_name("ore");
    goods->set_count(3);
    addUser(ore, CliqueEnum_CliqueUserCliqueStatusBuf_FULL_MEMBER)->set_stonecount(17);
    // The goods go into the gift list, and the stone count of the user entry into the mountain
    // record.
    ASSERT_TRUE(guild.decodeGetCliqueMountainNormalOre(contentOf(ore)));
    ASSERT_EQ(guild.getGiftItemListSize(), 1);
    EXPECT_EQ(guild.getGiftItemAt(0)->count, 3);
    // One gift is held, so 0 is the sole valid index.
    for (const int outside : {-1, 1}) EXPECT_EQ(nullptr, guild.getGiftItemAt(outside)) << outside;
    EXPECT_EQ(guild.mountainData->stoneCount, 17);
    // NO_MORE is a refusal here, not an end of pages, so the reason is stored.
    EXPECT_FALSE(guild.decodeGetCliqueMountainAddOre(
        contentOf(reply(CliqueEnum_CliqueRequestType_BUY_EXPLOIT_COUNT, CliqueEnum_CliqueResulttType_NO_MORE, "full"))));
    EXPECT_STREQ(guild.getErrorMessage(), "full");
}

} // namespace
