/*
 * Checks how hero replies reach the main scene's data: the partner line-up, the index counters and
 * the role details, plus the one flag that a role record in such a reply passes to the player
 * record. Each test builds replies, decodes them through the hub and reads the shared records
 * back. Replies within a test are decoded in order on the same state, so a refused or partial
 * reply is judged by what it leaves untouched.
 */
#include "Data/GameDataManager.h"
#include "Data/HeroPartner.h"
#include "Data/MainData.h"
#include "Data/UserInfo.h"

#include "support/GameData.h"
#include "support/GameReplies.h"
#include "support/LogCapture.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"

#include "HeroService.pb.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
namespace maindatatest {

using testsupport::contentOf;
using testsupport::hub;

MainData& mainData()
{
    return *hub().getMainData();
}

// The default request type suits the line-up replies; the role details test passes its own.
HeroResponse heroReply(HeroEnum_HeroResulttType result, HeroEnum_HeroRequestType type = HeroEnum_HeroRequestType_IndexListHero)
{
    HeroResponse reply;
    reply.mutable_request()->set_requesttype(type);
    reply.set_result(result);
    return reply;
}

// The reply owns the returned member, so the pointer is good only as long as the reply lives. The
// name is derived from the id: "h1" gives "name-h1".
BattleForceBuf* addMember(HeroResponse& reply, const char* id)
{
    BattleForceBuf* member = reply.add_battleforcebuf();
    member->set_id(id);
    member->set_name(std::string("name-") + id);
    member->set_status(0);
    return member;
}

// Keeps the order of the line-up, so comparing the result checks order as well as membership.
std::vector<std::string> partnerIds()
{
    std::vector<std::string> ids;
    for (engine::Ref* partner : *mainData().partners) ids.push_back(static_cast<HeroPartner*>(partner)->id);
    return ids;
}

class MainDataTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(MainDataTest, LineUpMemberFillsEveryPartnerField)
{
    HeroResponse reply = heroReply(HeroEnum_HeroResulttType_SUCCESS);
    BattleForceBuf* member = addMember(reply, "h1");
    member->set_careername("Archer");
    // The numbers run on from field to field, so two fields swapped in the decoder would show up
    // as a wrong value rather than an accidental match.
    member->set_force(1);
    member->set_trick(2);
    member->set_spell(3);
    member->set_careertype(4);
    member->set_level(5);
    // Too large for 32 bits, as is the next value, so a narrowing copy of either would change it.
    member->set_exp(6000000006LL);
    member->set_upgradeexp(7000000007LL);
    member->set_life(8);
    member->set_normalattack(9);
    member->set_normaldefense(10);
    member->set_trickattack(11);
    member->set_trickdefense(12);
    member->set_spellattack(13);
    member->set_spelldefense(14);
    member->set_crit(15);
    member->set_hit(16);
    member->set_dodge(17);
    member->set_oppvio(18);
    member->set_block(19);
    member->set_tenacity(20);
    member->set_vigour(21);
    member->mutable_fightskill()->set_skillname("Thunder");
    member->set_spriteid(22);
    member->set_headspriteid(23);
    member->set_highlightspriteid(24);
    member->set_firststrike(25);
    member->set_combatpower(26);
    member->set_money(27);
    member->set_quality(HeroEnum_HeroQualityType_FIVE_STAR);
    // A member with a skill record that names no skill, and one with nothing but its id.
    addMember(reply, "h2")->mutable_fightskill()->set_id("s");
    addMember(reply, "h3");
    ASSERT_TRUE(hub().decodeMainScenePartnerData(contentOf(reply)));
    // Drained before the partners are read, so that they live only by the references the line-up
    // itself holds.
    engine::AutoreleasePool::current().drain();

    ASSERT_EQ((std::vector<std::string>{"h1", "h2", "h3"}), partnerIds());
    const HeroPartner& p = *static_cast<HeroPartner*>(mainData().partners->objectAtIndex(0));
    // One reference means that the line-up is the sole owner. A count of 2 would be a leak, and a
    // partner that was never retained would already have been freed by the drain.
    EXPECT_EQ(1u, p.getReferenceCount());
    EXPECT_EQ("name-h1", p.name);
    EXPECT_EQ("Archer", p.careerName);
    EXPECT_EQ(1, p.force);
    EXPECT_EQ(2, p.trick);
    EXPECT_EQ(3, p.spell);
    EXPECT_EQ(4, p.careerType);
    EXPECT_EQ(5, p.level);
    EXPECT_EQ(6000000006LL, p.exp);
    EXPECT_EQ(7000000007LL, p.upgradeExp);
    EXPECT_EQ(8, p.life);
    EXPECT_EQ(9, p.normalAttack);
    EXPECT_EQ(10, p.normalDefense);
    EXPECT_EQ(11, p.trickAttack);
    EXPECT_EQ(12, p.trickDefense);
    EXPECT_EQ(13, p.spellAttack);
    EXPECT_EQ(14, p.spellDefense);
    EXPECT_EQ(15, p.crit);
    EXPECT_EQ(16, p.hit);
    EXPECT_EQ(17, p.dodge);
    EXPECT_EQ(18, p.oppVio);
    EXPECT_EQ(19, p.block);
    EXPECT_EQ(20, p.tenacity);
    EXPECT_EQ(21, p.vigour);
    EXPECT_EQ("Thunder", p.skillName);
    EXPECT_EQ(22, p.spriteId);
    EXPECT_EQ(23, p.headSpriteId);
    EXPECT_EQ(24, p.highLightSpriteId);
    EXPECT_EQ(25, p.firstStrike);
    EXPECT_EQ(26, p.combatPower);

    // A skill record without a skill name leaves the partner's skill name empty, and decoding
    // carries on to the next member.
    EXPECT_EQ("", static_cast<HeroPartner*>(mainData().partners->objectAtIndex(1))->skillName);
    const HeroPartner& bare = *static_cast<HeroPartner*>(mainData().partners->objectAtIndex(2));
    EXPECT_EQ(0, bare.level);
    EXPECT_EQ(0, bare.exp);
    EXPECT_EQ("", bare.careerName);
}

TEST_F(MainDataTest, PartnerListReplies)
{
    // Takes the reply by value and returns the filled copy. The counters run upwards from the task
    // count, so 10 stands for 10 to 15 and the loop can derive them all from one number. The
    // activity count is separate because it may be absent.
    const auto withCounts = [](HeroResponse reply, int task, std::optional<int> activity) {
        IndexCountBuf* counts = reply.mutable_indexcount();
        counts->set_taskcount(task);
        counts->set_morecount(task + 1);
        counts->set_giftcount(task + 2);
        counts->set_messagecount(task + 3);
        counts->set_announcementcount(task + 4);
        counts->set_chatcount(task + 5);
        if (activity) counts->set_activitycount(*activity);
        return reply;
    };
    HeroResponse first = withCounts(heroReply(HeroEnum_HeroResulttType_SUCCESS), 10, 7);
    addMember(first, "a");
    addMember(first, "b");
    // Carries different counters, a member and a bound flag, so applying any part of a refused
    // reply would break the expectations of its row.
    HeroResponse refused = withCounts(heroReply(HeroEnum_HeroResulttType_FAIL), 90, 90);
    addMember(refused, "x");
    refused.mutable_rolebuf()->set_userid("me");
    refused.mutable_rolebuf()->set_isbindedaccount(true);
    // NO_MORE counts as a successful decode here; only the FAIL row expects false.
    HeroResponse bound = heroReply(HeroEnum_HeroResulttType_NO_MORE);
    addMember(bound, "c");
    RoleBuf* role = bound.mutable_rolebuf();
    role->set_userid("me");
    role->set_isbindedaccount(true);
    role->set_level(60);
    role->set_shenbi(999);
    HeroResponse empty = withCounts(heroReply(HeroEnum_HeroResulttType_SUCCESS), 20, std::nullopt);
    HeroResponse unbound = heroReply(HeroEnum_HeroResulttType_SUCCESS);
    // The role record is present but its flag is not. Absent must not be read as false, or the
    // player bound by an earlier reply would become unbound.
    unbound.mutable_rolebuf()->set_userid("me");

    struct Case {
        const char* label;
        HeroResponse reply;
        bool decoded;
        std::vector<std::string> partners;
        int taskCount;
        int activityCount;
        bool bound;
    };
    // Each row starts from the state of the one before. The third has no counters and so still
    // expects 10 and 7; the fourth moves the task count to 20, but without an activity count that
    // one stays 7.
    const Case cases[] = {
        {"line-up with counters", first, true, {"a", "b"}, 10, 7, false},
        {"FAIL changes nothing", refused, false, {"a", "b"}, 10, 7, false},
        {"role record gives the bound flag only", bound, true, {"c"}, 10, 7, true},
        {"no members empties the line-up; an absent counter stays", empty, true, {}, 20, 7, true},
        {"a role record without the flag keeps it", unbound, true, {}, 20, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.decoded, hub().decodeMainScenePartnerData(contentOf(c.reply)));
        EXPECT_EQ(c.partners, partnerIds());
        const IndexCountList& counts = *mainData().indexCounts;
        EXPECT_EQ(c.taskCount, counts.taskCount);
        EXPECT_EQ(c.taskCount + 1, counts.moreCount);
        EXPECT_EQ(c.taskCount + 2, counts.giftCount);
        EXPECT_EQ(c.taskCount + 3, counts.messageCount);
        EXPECT_EQ(c.taskCount + 4, counts.announcementCount);
        EXPECT_EQ(c.taskCount + 5, counts.chatCount);
        EXPECT_EQ(c.activityCount, counts.activityCount);
        EXPECT_EQ(c.bound, hub().getPlayerInfo()->isBindedAccount);
    }
    // The bound reply's role had level 60, 999 shenbi and the user id "me". The defaults found
    // here show that none of them was copied along with the flag.
    EXPECT_EQ(0, hub().getPlayerInfo()->level);
    EXPECT_EQ(0, hub().getPlayerInfo()->shenbi);
    EXPECT_EQ("", hub().getPlayerInfo()->userId);
}

TEST_F(MainDataTest, RoleDetailsReplies)
{
    HeroResponse details = heroReply(HeroEnum_HeroResulttType_SUCCESS, HeroEnum_HeroRequestType_Detail);
    RoleDetailBuf* source = details.mutable_roledetail();
    source->set_id(1);
    source->set_nick("Hanli");
    source->set_vipspriteid(2);
    source->set_level(3);
    source->set_combatpower(4);
    source->set_exp(5000000005LL);
    source->set_maxexp(6000000006LL);
    source->set_reputation(7000000007LL);
    source->set_maxreputation(8000000008LL);
    source->set_reputationlevel(9);
    source->set_upembattle(10);
    source->set_maxembattle(11);
    source->set_starsoul(12);
    source->set_godsoul(13);
    source->set_purse(14);
    source->set_coupon(15);
    source->set_currentpower(16);
    source->set_maxpower(17);
    source->set_nextrecoverpowertime(18000000018LL);
    source->set_allrecoverpowertime(19000000019LL);
    // A full copy of the accepted details in which only the result and the nick differ, so the
    // nick is the field that would reveal a refused reply being stored.
    HeroResponse refused = details;
    refused.set_result(HeroEnum_HeroResulttType_FAIL);
    refused.mutable_roledetail()->set_nick("Refused");
    HeroResponse withoutDetails = heroReply(HeroEnum_HeroResulttType_SUCCESS, HeroEnum_HeroRequestType_Detail);

    testsupport::LogCapture log;
    EXPECT_TRUE(hub().decodeMainDetailsData(contentOf(details)));
    // The result is logged as its number, 0 for SUCCESS and 1 for FAIL, and a refused reply is
    // logged too.
    EXPECT_TRUE(log.logged("bindingMainDetailsProtoData result : 0"));
    EXPECT_FALSE(hub().decodeMainDetailsData(contentOf(refused)));
    EXPECT_TRUE(log.logged("bindingMainDetailsProtoData result : 1"));
    EXPECT_TRUE(hub().decodeMainDetailsData(contentOf(withoutDetails)));

    // Read only after all three replies. Finding the first reply's values shows that neither the
    // refusal nor the success without details replaced or cleared them.
    const RoleDetails& d = *mainData().roleDetails;
    EXPECT_EQ(1, d.id);
    EXPECT_EQ("Hanli", d.nick);
    EXPECT_EQ(2, d.vipSpriteId);
    EXPECT_EQ(3, d.level);
    EXPECT_EQ(4, d.combatPower);
    EXPECT_EQ(5000000005LL, d.exp);
    EXPECT_EQ(6000000006LL, d.maxExp);
    EXPECT_EQ(7000000007LL, d.reputation);
    EXPECT_EQ(8000000008LL, d.maxReputation);
    EXPECT_EQ(9, d.reputationLevel);
    EXPECT_EQ(10, d.upEmbattle);
    EXPECT_EQ(11, d.maxEmbattle);
    EXPECT_EQ(12, d.starSoul);
    EXPECT_EQ(13, d.godSoul);
    EXPECT_EQ(14, d.purse);
    EXPECT_EQ(15, d.coupon);
    EXPECT_EQ(16, d.currentPower);
    EXPECT_EQ(17, d.maxPower);
    EXPECT_EQ(18000000018LL, d.nextRecoverPowerTime);
    EXPECT_EQ(19000000019LL, d.allRecoverPowerTime);
}

} // namespace maindatatest
} // namespace
