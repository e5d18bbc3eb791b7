/*
 * Replies of three services, hero shop pages, god soul draws and store items, are decoded by
 * HeroSoulDataManager and the held data is compared with what was sent. The manager keeps one list
 * that holds either a shop list or a draw record, and the getter for the other kind gives null. An
 * accepted draw index reply replaces the shop list, while further pages and draws are accepted
 * just when their own kind is held. The helpers build messages that the tests adjust before
 * contentOf serializes them.
 */
#include "Data/GameDataManager.h"
#include "Data/HeroSoulData.h"
#include "Data/HeroSoulDataList.h"
#include "Data/HeroSoulDataManager.h"

#include "support/GameReplies.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"

#include "GodSoulService.pb.h"
#include "HeroService.pb.h"
#include "storeService.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::contentOf;

// withRole decides whether the player's record is in the reply. A first shop page is refused
// without it, while a further page does not need it. Heroes get just an id, a name and a status,
// so that tests can check what the remaining fields fall back to.
HeroResponse heroReply(HeroEnum_HeroResulttType result, const std::vector<std::string>& heroIds, bool withRole = true)
{
    HeroResponse reply;
    reply.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_ListCandidates);
    reply.set_result(result);
    if (withRole) {
        RoleBuf* role = reply.mutable_rolebuf();
        role->set_userid("u1");
        role->set_starsoul(120);
        role->set_godsoul(7);
        role->set_reputationlevel(3);
        // Both reputation values are too large for a signed 32-bit integer, whose limit is
        // 2147483647, so narrowing them anywhere on the way would show up in the checks.
        role->set_upgradereputation(5000000000LL);
        role->set_reputation(4000000000LL);
    }
    for (const std::string& id : heroIds) {
        BattleForceBuf* hero = reply.add_battleforcebuf();
        hero->set_id(id);
        hero->set_name("name of " + id);
        hero->set_status(0);
    }
    return reply;
}

// The soul's type is left unset, so that the fallback for a missing type can be tested; a test
// that wants a type sets it afterwards. The new element stays owned by the repeated field.
GodSoulCfgbuf* addSoul(google::protobuf::RepeatedPtrField<GodSoulCfgbuf>* souls, const std::string& id)
{
    GodSoulCfgbuf* soul = souls->Add();
    soul->set_id(id);
    soul->set_name("soul " + id);
    soul->set_lowergodsoul(10);
    soul->set_highergodsoul(2);
    soul->set_spriteid(1);
    return soul;
}

// Eight places give the ids p0 to p7, and gained lists the souls that were drawn. Nothing here
// ties the two together, so a test has to pick drawn ids that suit its places.
GodSoulResponse drawReply(GodSoulEnum_ResulttType result, int placeCount, const std::vector<std::string>& gained)
{
    GodSoulResponse reply;
    reply.mutable_request()->set_requesttype(GodSoulEnum_RequestType_DIVINATION);
    reply.set_resultttype(result);
    // Taking the mutable map creates it, so the reply carries a map even with no places and no
    // drawn souls.
    EightPositionMap* map = reply.mutable_eightpositionmap();
    for (int i = 0; i < placeCount; ++i) addSoul(map->mutable_godsoulcfg(), "p" + std::to_string(i));
    for (const std::string& id : gained) addSoul(map->mutable_gainsoul(), id);
    return reply;
}

std::string drawIndex(bool withSouls = true)
{
    GodSoulResponse reply = drawReply(GodSoulEnum_ResulttType_SUCCESS, 0, {});
    // Replaces the draw type that drawReply has set; the map stays in the reply, empty.
    reply.mutable_request()->set_requesttype(GodSoulEnum_RequestType_INDEX);
    if (withSouls) {
        UserGodSoulBuf* souls = reply.mutable_usergodsoulbuf();
        // 11 and 22 differ from the 120 and 7 of the shop reply, so values left over from a shop
        // list would be noticed.
        souls->set_starsoul(11);
        souls->set_godsoul(22);
        souls->set_lowerfreecount(1);
        souls->set_lowertotalcount(3);
        souls->set_higherfreecount(0);
        souls->set_highertotalcount(1);
    }
    return contentOf(reply);
}

// Serves both the roulette places and the souls of a ten-draw. The cast is unchecked, so the array
// must hold HeroSoulIndex objects and the index must lie below its count.
HeroSoulIndex* soulAt(engine::Array* souls, int index)
{
    return static_cast<HeroSoulIndex*>(souls->objectAtIndex(static_cast<std::size_t>(index)));
}

// Reads through the list's heroes array, so it suits a shop list and not a draw record.
HeroSoulPartnerIndex* heroAt(HeroSoulDataList* list, int index)
{
    return static_cast<HeroSoulPartnerIndex*>(list->heroes->objectAtIndex(static_cast<std::size_t>(index)));
}

// Each test gets a manager that holds neither a shop list nor a draw record. It is kept alive by
// the fixture's own retain until the destructor releases it and then drains the pool.
class HeroSoulDataManagerTest : public ::testing::Test {
protected:
    HeroSoulDataManagerTest() : souls(HeroSoulDataManager::create()) { souls->retain(); }
    ~HeroSoulDataManagerTest() override
    {
        souls->release();
        engine::AutoreleasePool::current().drain();
    }

    HeroSoulDataManager* souls;
};

TEST_F(HeroSoulDataManagerTest, TheHubHoldsOneHolder)
{
    HeroSoulDataManager* held = GameDataManager::shareManager()->getHeroSoulDataManager();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held, GameDataManager::shareManager()->getHeroSoulDataManager());
    EXPECT_EQ(souls->getHeroSoulListSize(), 0);
    EXPECT_EQ(souls->getHeroSoulListAt(0), nullptr);
}

// Follows one list through a first page, a further page and an empty page, then starts over with a
// first page that is also the last.
TEST_F(HeroSoulDataManagerTest, ShopPagesFillOneListAndEndPaging)
{
    HeroResponse first = heroReply(HeroEnum_HeroResulttType_SUCCESS, {"h1", "h2"});
    // Just the second hero is filled in; the first stays bare to show the fallback values.
    BattleForceBuf* full = first.mutable_battleforcebuf(1);
    full->set_level(30);
    full->set_careername("Monk");
    full->set_force(1);
    full->set_trick(2);
    full->set_spell(3);
    full->set_quality(HeroEnum_HeroQualityType_FIVE_STAR);
    full->set_spriteid(4);
    full->set_headspriteid(5);
    full->set_highlightspriteid(6);
    full->set_whereis(HeroEnum_WhereIsHeroType_IN_STORE);
    full->mutable_fightskill()->set_skillname("Thunder");
    HeroInviteCfgBuf* invite = full->mutable_heroinvitecfg();
    invite->set_modelid("m2");
    invite->set_reputationlevel(1);
    invite->set_coins(100);
    invite->set_starsoul(0);
    invite->set_godsoul(9);
    ASSERT_TRUE(souls->decodeHeroSoulDataList(contentOf(first)));
    ASSERT_EQ(souls->getHeroSoulListSize(), 1);
    EXPECT_EQ(souls->getHeroSoulListAt(-1), nullptr);
    EXPECT_EQ(souls->getHeroSoulListAt(1), nullptr);
    // The size is 1 here, yet the draw getter gives null, because the held record is a shop list.
    // The size alone does not tell which getter to use.
    EXPECT_EQ(souls->getHeroSoulIndexAt(0), nullptr);
    HeroSoulDataList* list = souls->getHeroSoulListAt(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->starSoul, 120);
    EXPECT_EQ(list->godSoul, 7);
    EXPECT_EQ(list->reputationLevel, 3);
    EXPECT_EQ(list->upgradeReputation, 5000000000LL);
    EXPECT_EQ(list->reputation, 4000000000LL);
    EXPECT_EQ(list->pageNumber, 1);
    EXPECT_FALSE(list->noMore);
    ASSERT_EQ(list->heroes->count(), 2u);
    // A hero the reply says nothing of stays elsewhere.
    EXPECT_EQ(heroAt(list, 0)->whereIs, HeroEnum_WhereIsHeroType_OTHER);
    EXPECT_EQ(heroAt(list, 0)->modelId, "");
    HeroSoulPartnerIndex* hero = heroAt(list, 1);
    EXPECT_EQ(hero->heroId, "h2");
    EXPECT_EQ(hero->name, "name of h2");
    EXPECT_EQ(hero->level, 30);
    EXPECT_EQ(hero->careerName, "Monk");
    EXPECT_EQ(hero->force + hero->trick + hero->spell, 6);
    // Quality is kept as a plain number, one below the star count in the cases tested: FIVE_STAR
    // gives 4.
    EXPECT_EQ(hero->quality, 4);
    EXPECT_EQ(hero->spriteId, 4);
    EXPECT_EQ(hero->headSpriteId, 5);
    EXPECT_EQ(hero->highLightSpriteId, 6);
    EXPECT_EQ(hero->whereIs, HeroEnum_WhereIsHeroType_IN_STORE);
    EXPECT_EQ(hero->skillName, "Thunder");
    EXPECT_EQ(hero->modelId, "m2");
    // The prices come from the nested invite settings, and its coins end up as the coupon price.
    // The star soul price is sent as an explicit 0.
    EXPECT_EQ(hero->couponPrice, 100);
    EXPECT_EQ(hero->starSoulPrice, 0);
    EXPECT_EQ(hero->godSoulPrice, 9);

    ASSERT_TRUE(souls->decodeHeroAddHero(contentOf(heroReply(HeroEnum_HeroResulttType_SUCCESS, {"h3"}, false))));
    // The further page is appended to the same list object: two heroes plus one make three, and a
    // screen's pointer to the list stays good.
    EXPECT_EQ(souls->getHeroSoulListAt(0), list);
    ASSERT_EQ(list->heroes->count(), 3u);
    EXPECT_EQ(heroAt(list, 2)->heroId, "h3");
    EXPECT_FALSE(list->noMore);
    // An empty further page ends paging and adds nothing.
    ASSERT_TRUE(souls->decodeHeroAddHero(contentOf(heroReply(HeroEnum_HeroResulttType_SUCCESS, {}, false))));
    EXPECT_TRUE(list->noMore);
    EXPECT_EQ(list->heroes->count(), 3u);

    // A first page that is also the last.
    ASSERT_TRUE(souls->decodeHeroSoulDataList(contentOf(heroReply(HeroEnum_HeroResulttType_NO_MORE, {"h9"}))));
    // NO_MORE counts as accepted although it is not SUCCESS. The list is fetched again, because
    // the pointer from the earlier first page need not name the held list any more.
    ASSERT_NE(souls->getHeroSoulListAt(0), nullptr);
    EXPECT_TRUE(souls->getHeroSoulListAt(0)->noMore);
}

TEST_F(HeroSoulDataManagerTest, RefusalsKeepTheReasonAndBrokenRepliesLeaveNoOldText)
{
    HeroResponse refused = heroReply(HeroEnum_HeroResulttType_NOSTARSOUL, {"h1"});
    refused.set_reason("not enough star souls");
    EXPECT_FALSE(souls->decodeHeroSoulDataList(contentOf(refused)));
    EXPECT_EQ(souls->getErrorMessage(), "not enough star souls");
    // The refused reply did carry a hero, but nothing of it may be stored.
    EXPECT_EQ(souls->getHeroSoulListSize(), 0);
    EXPECT_FALSE(souls->decodeHeroGetHeroDataList(contentOf(refused)));
    EXPECT_EQ(souls->getErrorMessage(), "not enough star souls");
    // An accepted reply without a reason also clears the text of the refusal before it.
    EXPECT_TRUE(souls->decodeHeroGetHeroDataList(contentOf(heroReply(HeroEnum_HeroResulttType_SUCCESS, {}))));
    EXPECT_EQ(souls->getErrorMessage(), "");

    // A first page without the player's record empties the list and is refused.
    ASSERT_TRUE(souls->decodeHeroSoulDataList(contentOf(heroReply(HeroEnum_HeroResulttType_SUCCESS, {"h1"}))));
    EXPECT_FALSE(souls->decodeHeroSoulDataList(contentOf(heroReply(HeroEnum_HeroResulttType_SUCCESS, {"h1"}, false))));
    // A false return therefore does not always mean that the old list is intact, and a list
    // pointer taken before such a call must not be used after it.
    EXPECT_EQ(souls->getHeroSoulListSize(), 0);

    // The list was emptied just above; the loop needs a held one to show that broken content
    // leaves it alone.
    ASSERT_TRUE(souls->decodeHeroSoulDataList(contentOf(heroReply(HeroEnum_HeroResulttType_SUCCESS, {"h1"}))));
    HeroSoulDataList* list = souls->getHeroSoulListAt(0);
    const std::string broken[] = {"", "\x0a\x05garbage"};
    for (const std::string& content : broken) {
        SCOPED_TRACE(content.size());
        // Puts the old reason back in each round, so that the empty text checked below means it
        // was cleared.
        souls->decodeHeroGetHeroDataList(contentOf(refused));
        EXPECT_FALSE(souls->decodeHeroSoulDataList(content));
        EXPECT_FALSE(souls->decodeHeroAddHero(content));
        // A readable index reply would replace the shop list; an unreadable one must fail before
        // it gets that far.
        EXPECT_FALSE(souls->decodeHeroGetSoulDataList(content));
        EXPECT_FALSE(souls->decodeHeroGetOneSoulData(content));
        EXPECT_FALSE(souls->decodeHeroGetTenSoulData(content));
        EXPECT_FALSE(souls->decodeHeroCallHeroData(content));
        EXPECT_EQ(souls->getErrorMessage(), "");
        EXPECT_EQ(souls->getHeroSoulListAt(0), list);
        EXPECT_EQ(list->heroes->count(), 1u);
    }
}

TEST_F(HeroSoulDataManagerTest, EachPhaseRefusesTheOthersReplies)
{
    // Nothing held yet.
    EXPECT_FALSE(souls->decodeHeroAddHero(contentOf(heroReply(HeroEnum_HeroResulttType_SUCCESS, {"h1"}))));
    // The draw itself is complete and successful; it is refused because there is no draw record to
    // fill.
    EXPECT_FALSE(souls->decodeHeroGetOneSoulData(contentOf(drawReply(GodSoulEnum_ResulttType_SUCCESS, 8, {"p1"}))));

    ASSERT_TRUE(souls->decodeHeroSoulDataList(contentOf(heroReply(HeroEnum_HeroResulttType_SUCCESS, {"h1"}))));
    EXPECT_FALSE(souls->decodeHeroGetOneSoulData(contentOf(drawReply(GodSoulEnum_ResulttType_SUCCESS, 8, {"p1"}))));
    EXPECT_FALSE(souls->decodeHeroGetTenSoulData(contentOf(drawReply(GodSoulEnum_ResulttType_SUCCESS, 8, {"p1"}))));
    // The refused draws must not disturb the shop list, which keeps its one hero.
    EXPECT_EQ(souls->getHeroSoulListAt(0)->heroes->count(), 1u);

    ASSERT_TRUE(souls->decodeHeroGetSoulDataList(drawIndex()));
    // The shop list is gone once the draw index is in, so a shop screen has to expect null here.
    EXPECT_EQ(souls->getHeroSoulListAt(0), nullptr);
    HeroSoulData* draw = souls->getHeroSoulIndexAt(0);
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->starSoul, 11);
    EXPECT_EQ(draw->godSoul, 22);
    EXPECT_EQ(draw->lowerFreeCount, 1);
    EXPECT_EQ(draw->lowerTotalCount, 3);
    EXPECT_EQ(draw->higherFreeCount, 0);
    EXPECT_EQ(draw->higherTotalCount, 1);
    // Refused although it carries the player's record: a further page does not switch back to the
    // shop.
    EXPECT_FALSE(souls->decodeHeroAddHero(contentOf(heroReply(HeroEnum_HeroResulttType_SUCCESS, {"h2"}))));

    // An index without the player's souls leaves no record.
    ASSERT_TRUE(souls->decodeHeroGetSoulDataList(drawIndex(false)));
    // The decode returned true and yet nothing is held, so callers have to check the record for
    // null even after success.
    EXPECT_EQ(souls->getHeroSoulListSize(), 0);
    EXPECT_EQ(souls->getHeroSoulIndexAt(0), nullptr);
}

TEST_F(HeroSoulDataManagerTest, DrawsFillTheRouletteOnlyFromAValidReply)
{
    ASSERT_TRUE(souls->decodeHeroGetSoulDataList(drawIndex()));
    HeroSoulData* draw = souls->getHeroSoulIndexAt(0);

    GodSoulResponse single = drawReply(GodSoulEnum_ResulttType_SUCCESS, 8, {"p3"});
    // The type is set explicitly and is expected as 0, which keeps a type that was sent as 0 apart
    // from a missing one, read as 1 below.
    single.mutable_eightpositionmap()->mutable_gainsoul(0)->set_godsoultype(GodSoulCfgbuf_GodSoulType_LOWERGODSOUL);
    ASSERT_TRUE(souls->decodeHeroGetOneSoulData(contentOf(single)));
    ASSERT_NE(draw->drawnSoul, nullptr);
    EXPECT_EQ(draw->drawnSoul->id, "p3");
    EXPECT_EQ(draw->drawnSoul->soulType, 0);
    EXPECT_EQ(draw->drawnSoul->lowerAmount, 10);
    EXPECT_EQ(draw->drawnSoul->higherAmount, 2);
    ASSERT_EQ(draw->placeSouls->count(), 8u);
    EXPECT_EQ(soulAt(draw->placeSouls, 7)->id, "p7");
    // A soul without its type is a god soul.
    EXPECT_EQ(soulAt(draw->placeSouls, 0)->soulType, 1);
    // A single draw fills drawnSoul and leaves the array for ten-draws empty.
    EXPECT_EQ(draw->drawnSouls->count(), 0u);

    // A single draw with no soul drawn is refused and the roulette stays.
    EXPECT_FALSE(souls->decodeHeroGetOneSoulData(contentOf(drawReply(GodSoulEnum_ResulttType_SUCCESS, 2, {}))));
    // The refused reply had two places. Eight still being there shows that the reply is checked
    // before the roulette is touched.
    EXPECT_EQ(draw->placeSouls->count(), 8u);
    EXPECT_EQ(draw->drawnSoul->id, "p3");
    GodSoulResponse refused = drawReply(GodSoulEnum_ResulttType_FAIL, 2, {"p1"});
    refused.set_failreason("no souls left");
    EXPECT_FALSE(souls->decodeHeroGetTenSoulData(contentOf(refused)));
    EXPECT_EQ(souls->getErrorMessage(), "no souls left");
    EXPECT_EQ(draw->placeSouls->count(), 8u);

    // p0 and p1 occur twice on purpose: a soul drawn again is a separate entry, so ten are
    // expected and the last one is p1.
    const std::vector<std::string> ten = {"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p0", "p1"};
    ASSERT_TRUE(souls->decodeHeroGetTenSoulData(contentOf(drawReply(GodSoulEnum_ResulttType_SUCCESS, 8, ten))));
    ASSERT_EQ(draw->drawnSouls->count(), 10u);
    EXPECT_EQ(soulAt(draw->drawnSouls, 9)->id, "p1");
    EXPECT_EQ(draw->placeSouls->count(), 8u);
    // The ten-draw does not touch drawnSoul, which still holds the earlier single draw. A reader
    // has to choose the field by the kind of draw it asked for.
    EXPECT_EQ(draw->drawnSoul->id, "p3");
    // A ten-draw that drew nothing is still accepted.
    ASSERT_TRUE(souls->decodeHeroGetTenSoulData(contentOf(drawReply(GodSoulEnum_ResulttType_SUCCESS, 8, {}))));
    // Down from 10 to 0: each accepted ten-draw replaces the drawn souls and does not add to them.
    EXPECT_EQ(draw->drawnSouls->count(), 0u);
}

// The card decoder fills an object passed in by the caller, while the recruit decoder just reports
// acceptance and text. Neither stores anything in the manager's list.
TEST_F(HeroSoulDataManagerTest, CardAndRecruitRepliesFromTheStore)
{
    HeroSoulPartnerIndex* card = HeroSoulPartnerIndex::create();
    // Values set beforehand show which fields a decode overwrites and which it leaves.
    card->name = "before";
    card->life = 5;
    StoreResponse store;
    store.mutable_request()->set_requesttype(StoreEnum_StoreRequestType_List);
    // A reply without items is accepted and the card stays as it was, so true does not prove that
    // the card was filled.
    EXPECT_TRUE(souls->decodeHeroGetHeroCardMessage(contentOf(store), card));
    EXPECT_EQ(card->name, "before");

    GoodsBuf* item = store.add_item();
    item->set_id("g1");
    item->set_modelid("m1");
    // The id and the model id sit on the item itself, the hero's attributes in this nested
    // message.
    GoodsHeroBuf* hero = item->mutable_goodsherobuf();
    hero->set_careertype(1);
    hero->set_careername("Archer");
    hero->set_force(8);
    hero->set_heroquality(StoreEnum_GoodsHeroQualityType_THREE_STAR);
    hero->set_skillname("Volley");
    ASSERT_TRUE(souls->decodeHeroGetHeroCardMessage(contentOf(store), card));
    EXPECT_EQ(card->heroId, "g1");
    EXPECT_EQ(card->modelId, "m1");
    EXPECT_EQ(card->careerName, "Archer");
    EXPECT_EQ(card->force, 8);
    EXPECT_EQ(card->quality, 2);
    EXPECT_EQ(card->skillName, "Volley");
    // What the item does not carry stays.
    EXPECT_EQ(card->name, "before");
    EXPECT_EQ(card->life, 5);

    store.set_result(StoreEnum_StoreResulttType_Fail);
    store.set_resultcontent("the bag is full");
    EXPECT_FALSE(souls->decodeHeroGetHeroCardMessage(contentOf(store), card));
    // The card decoder reports a fixed text and ignores the store's own, while the recruit decoder
    // below passes on the text from the same reply.
    EXPECT_EQ(souls->getErrorMessage(), "Error!");
    EXPECT_FALSE(souls->decodeHeroCallHeroData(contentOf(store)));
    EXPECT_EQ(souls->getErrorMessage(), "the bag is full");
    // The text stays in the reply while the result changes, so acceptance depends on the result
    // and not on whether there is a text.
    store.set_result(StoreEnum_StoreResulttType_Success);
    EXPECT_TRUE(souls->decodeHeroCallHeroData(contentOf(store)));
    EXPECT_EQ(souls->getHeroSoulListSize(), 0);
}

TEST_F(HeroSoulDataManagerTest, TheShopsReleaseKeepsTheDrawIndexOnce)
{
    ASSERT_TRUE(souls->decodeHeroSoulDataList(contentOf(heroReply(HeroEnum_HeroResulttType_SUCCESS, {"h1"}))));
    // Arrives while the shop list is still held, as when the draw screen opens before the shop
    // closes, and so sets a mark that protects the new record from one release.
    ASSERT_TRUE(souls->decodeHeroGetSoulDataList(drawIndex()));
    souls->releaseHeroSoulListData();
    ASSERT_NE(souls->getHeroSoulIndexAt(0), nullptr);
    // The mark is used up by now, so this release drops the draw record.
    souls->releaseHeroSoulListData();
    EXPECT_EQ(souls->getHeroSoulListSize(), 0);
}

} // namespace
