/*
 * Sends store replies to the one goods holder of the hub and checks its five tab lists, its detail
 * record, its expansion options and its flags. Before a list page is decoded, storeGoodsType
 * selects the tab list that receives it, while temporary-store and sort pages go to list 0. An
 * accepted page first empties the lists marked by the global or per-tab clean flags, then puts its
 * records in front; a refused page leaves lists and clean flags alone. The last tests go through
 * the hub's own entry points, which parse the raw bytes before they forward the reply.
 */
#include "Data/GameDataManager.h"
#include "Data/GameGoods.h"
#include "Data/GoodsData.h"

#include "support/GameReplies.h"
#include "support/LogCapture.h"
#include "support/StoreReplies.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"

#include "storeService.pb.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {
namespace goodsdatatest {

using storetest::goods;
using storetest::goodsList;
using storetest::idsOf;
using storetest::reply;
using storetest::replyBytes;
using testsupport::contentOf;

constexpr auto kList = StoreEnum_StoreRequestType_List;
constexpr auto kTempStoreIndex = StoreEnum_StoreRequestType_TempStoreIndex;
constexpr auto kSuccess = StoreEnum_StoreResulttType_Success;
constexpr auto kFail = StoreEnum_StoreResulttType_Fail;
constexpr auto kNoMore = StoreEnum_StoreResulttType_NO_MORE;

// The holder outlives a single test, as do the lists and flags in it. Tests that expect creation
// values therefore need a holder that has not been used before.
GoodsData& data()
{
    return *GameDataManager::shareManager()->getGoodsData();
}

// Gathers all five sizes in one array, so a comparison also catches a change in a list the test
// did not mean to touch.
std::array<std::size_t, GoodsData::kTabCount> listSizes()
{
    std::array<std::size_t, GoodsData::kTabCount> sizes{};
    for (int tab = 0; tab < GoodsData::kTabCount; ++tab) sizes[tab] = data().getStoreBuf(tab)->count();
    return sizes;
}

// Puts one record into every tab list.
void fillEveryTab()
{
    // The tab must be set before each decode, because the holder and not the reply decides where
    // the records go. If the global clean flag is up, the first page empties all lists and lowers
    // it, so the later pages only add. Afterwards storeGoodsType is left at the last tab, and
    // since one record is a short page, the no-more flag is up.
    for (int tab = 0; tab < GoodsData::kTabCount; ++tab) {
        data().storeGoodsType = tab;
        data().decodeGameGoodsdata(reply(kList, {goods("old" + std::to_string(tab))}));
    }
}

// Gives the record that was inserted last, since pages go in front. The tab must be one of the
// five and its list must not be empty, as nothing is checked here.
GameGoods* front(int tab)
{
    return static_cast<GameGoods*>(data().getStoreBuf(tab)->objectAtIndex(0));
}

// Drains the records the tests make, as the end of a frame does.
class GoodsDataTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(GoodsDataTest, HubHoldsOneHolderWithItsCreationValues)
{
    GoodsData* holder = GameDataManager::shareManager()->getGoodsData();
    ASSERT_NE(nullptr, holder);
    EXPECT_EQ(holder, GameDataManager::shareManager()->getGoodsData());
    // The clean flag starts raised, so the first accepted page begins with empty lists.
    EXPECT_TRUE(eCleanStoresEmpty);
    EXPECT_EQ((std::array<std::size_t, 5>{0, 0, 0, 0, 0}), listSizes());
    EXPECT_EQ(0u, holder->extendDesBuf->count());
    EXPECT_EQ(kSuccess, holder->result);
    EXPECT_EQ(0, holder->storeGoodsType);
    EXPECT_FALSE(holder->noMore || holder->tempNoMore || holder->backFromTempStore);
    // The detail record has its own creation value for the sprite, unlike a goods record, which
    // starts at 0.
    EXPECT_EQ(20001, holder->getGoodsDetailList()->spriteId);
    EXPECT_EQ(0, holder->getGoodsDetailList()->useLevel);
    EXPECT_EQ(StoreEnum_GoodsTypeBuf_TOOL, holder->getGoodsDetailList()->goodsTypeBuf);
}

TEST_F(GoodsDataTest, ARecordTakesEveryFieldTheWireCarries)
{
    GoodsBuf buf = goods("g1", StoreEnum_GoodsTypeBuf_EQUIPMENT);
    buf.set_count(3);
    buf.set_state(1);
    buf.set_equipmenttype(4);
    buf.set_toolsubtype(StoreEnum_ToolSubType_POWER);
    buf.set_spriteid(20007);
    buf.set_recycleprice(120);
    buf.set_caneatcount(5);
    // This value does not fit in 32 bits, so a deadline narrowed to an int anywhere on the way
    // would not come back whole.
    buf.set_deadline(1700000000123LL);
    buf.set_uselevel(30);
    buf.mutable_goodsdetailbuf()->set_description("a sword");
    GoodsEquipmentDetailBuf* detail = buf.mutable_equipmentdetail();
    detail->set_exchangestate(2);
    detail->set_description("sharp");
    detail->set_enhancename("+3");
    detail->set_quality(6);
    // Both effect parts have a normalAttack field, but only the widget part gets one, with value
    // 2. The equipment effect must then read 0, which shows that the two parts are not filled from
    // one another.
    detail->mutable_equipmenteffect()->set_spelldefense(17);
    detail->mutable_equipmenteffect()->set_life(11);
    detail->mutable_widgeteffectbuf()->set_tenacity(13);
    detail->mutable_widgeteffectbuf()->set_normalattack(2);
    detail->mutable_condition()->set_level(40);
    detail->mutable_condition()->set_stature(2);
    detail->mutable_condition()->add_career(1);
    GoodsHeroBuf* hero = buf.mutable_goodsherobuf();
    hero->set_name("hero");
    hero->set_careertype(2);
    hero->set_careername("mage");
    hero->set_life(100);
    hero->set_force(1);
    hero->set_trick(2);
    hero->set_spell(3);
    hero->set_firststrike(4);
    hero->set_skillname("fire");
    // The hero has a sprite of its own, 14, beside the 20007 of the goods record, so the two must
    // not be mixed up.
    hero->set_spriteid(14);
    hero->set_headspriteid(15);
    hero->set_highlightspriteid(16);
    hero->set_heroquality(StoreEnum_GoodsHeroQualityType_FIVE_STAR);

    // Tab 0 is required here because getGoodsAtIndex reads the list of that tab and no other.
    data().storeGoodsType = 0;
    ASSERT_TRUE(data().decodeGameGoodsdata(reply(kList, {buf})));
    const GameGoods* record = data().getGoodsAtIndex(0);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ("g1", record->id);
    EXPECT_EQ("mg1", record->modelId);
    EXPECT_EQ("goods g1", record->name);
    EXPECT_EQ(3, record->count);
    EXPECT_EQ(1, record->state);
    EXPECT_EQ(4, record->equipmentType);
    EXPECT_EQ(StoreEnum_GoodsTypeBuf_EQUIPMENT, record->goodsTypeBuf);
    EXPECT_EQ(StoreEnum_ToolSubType_POWER, record->toolSubType);
    EXPECT_EQ(20007, record->spriteId);
    EXPECT_EQ(120, record->recyclePrice);
    EXPECT_EQ(5, record->canEatCount);
    EXPECT_EQ(1700000000123LL, record->deadline);
    EXPECT_EQ("a sword", record->goodsDetail.description);
    EXPECT_EQ(2, record->equipmentDetail.exchangeState);
    EXPECT_EQ("sharp", record->equipmentDetail.description);
    EXPECT_EQ("+3", record->equipmentDetail.enhanceName);
    EXPECT_EQ(6, record->equipmentDetail.quality);
    EXPECT_EQ(11, record->equipmentDetail.equipmentEffect.life);
    EXPECT_EQ(17, record->equipmentDetail.equipmentEffect.spellDefense);
    EXPECT_EQ(0, record->equipmentDetail.equipmentEffect.normalAttack);
    EXPECT_EQ(2, record->equipmentDetail.widgetEffect.normalAttack);
    EXPECT_EQ(13, record->equipmentDetail.widgetEffect.tenacity);
    EXPECT_EQ(40, record->equipmentDetail.condition.level);
    EXPECT_EQ(2, record->equipmentDetail.condition.stature);
    EXPECT_EQ("hero", record->goodsHero.name);
    EXPECT_EQ(2, record->goodsHero.careerType);
    EXPECT_EQ("mage", record->goodsHero.careerName);
    EXPECT_EQ(100, record->goodsHero.life);
    EXPECT_EQ(1, record->goodsHero.force);
    EXPECT_EQ(2, record->goodsHero.trick);
    EXPECT_EQ(3, record->goodsHero.spell);
    EXPECT_EQ(4, record->goodsHero.firstStrike);
    EXPECT_EQ("fire", record->goodsHero.skillName);
    EXPECT_EQ(14, record->goodsHero.spriteId);
    EXPECT_EQ(15, record->goodsHero.headSpriteId);
    EXPECT_EQ(16, record->goodsHero.highLightSpriteId);
    EXPECT_EQ(StoreEnum_GoodsHeroQualityType_FIVE_STAR, record->goodsHero.heroQuality);
}

TEST_F(GoodsDataTest, FieldsTheWireLacksKeepTheirCreationValues)
{
    GoodsBuf bare;
    bare.set_id("bare");
    GoodsBuf emptyParts;
    emptyParts.set_id("parts");
    // Calling the mutable accessors makes these parts present but leaves them empty. Such a record
    // must end up with the same values as one that lacks the parts altogether, so the filler has
    // to test the fields inside a part as well as the part.
    emptyParts.mutable_goodsdetailbuf();
    emptyParts.mutable_equipmentdetail()->mutable_condition();
    emptyParts.mutable_equipmentdetail()->mutable_equipmenteffect();

    data().storeGoodsType = 0;
    ASSERT_TRUE(data().decodeGameGoodsdata(reply(kList, {bare, emptyParts})));
    // Index 0 is "parts" and index 1 is "bare", since the later record of a page goes in front.
    // The trace names the record in a failure message.
    for (const GameGoods* record : {data().getGoodsAtIndex(0), data().getGoodsAtIndex(1)}) {
        ASSERT_NE(nullptr, record);
        SCOPED_TRACE(record->id);
        // State and equipment type use -1 for unknown, because 0 would look like a value the
        // server had sent; the count simply starts at 0.
        EXPECT_EQ(-1, record->state);
        EXPECT_EQ(-1, record->equipmentType);
        EXPECT_EQ(StoreEnum_GoodsTypeBuf_TOOL, record->goodsTypeBuf);
        EXPECT_EQ(StoreEnum_ToolSubType_UNDEFINED, record->toolSubType);
        EXPECT_EQ(0, record->count);
        EXPECT_EQ("", record->name);
        EXPECT_EQ("", record->goodsDetail.description);
        EXPECT_EQ(-1, record->equipmentDetail.quality);
        EXPECT_EQ("", record->equipmentDetail.enhanceName);
        EXPECT_EQ(0, record->equipmentDetail.condition.level);
        EXPECT_EQ(-1, record->goodsHero.careerType);
        EXPECT_EQ(StoreEnum_GoodsHeroQualityType_ONE_STAR, record->goodsHero.heroQuality);
    }
}

TEST_F(GoodsDataTest, AnAwardRecordFilledWithNameAndCountKeepsTheRest)
{
    // This record never passes through a decoder, so the creation values alone must make it
    // complete enough to read.
    GameGoods* award = GameGoods::create();
    award->name = "Gold";
    award->count = 500;
    EXPECT_EQ("", award->id);
    EXPECT_EQ(-1, award->state);
    EXPECT_EQ(0, award->spriteId);
    EXPECT_EQ(0LL, award->deadline);
    EXPECT_EQ(-1, award->equipmentDetail.quality);
}

// One list reply and the flags it leaves. Every case starts with all no-more flags set, so a
// flag a reply must clear is seen cleared.
struct PageCase {
    const char* name;
    StoreEnum_StoreRequestType requestType;
    int tab;
    // The number of records on the page; the rows use 10 for a full page and fewer for a short
    // one.
    int items;
    // Without a value the reply carries no result field at all, which differs from an explicit
    // success.
    std::optional<StoreEnum_StoreResulttType> result;
    bool noMore;
    // The one tab whose no-more flag is up afterwards, or -1 when none is.
    int tabEnded;
    bool tempNoMore;
    std::array<std::size_t, GoodsData::kTabCount> sizes;
};

TEST_F(GoodsDataTest, APageEndsItsListOnlyWhenItIsTheLastOne)
{
    // An explicit success with fewer than 10 records ends a list, and so does NO_MORE at any
    // length: 7 records end tab 2, 10 do not end tab 3, and 10 with NO_MORE end tab 1. Without a
    // result, 3 records are stored but end nothing. Temporary-store and sort pages land in list 0
    // whatever the tab, and raise the temporary flag instead of a tab flag. Tabs 7 and -1 have no
    // list, so their records are dropped while the general flag still rises.
    const PageCase cases[] = {
        {"short hero page", kList, 2, 7, kSuccess, true, 2, false, {0, 0, 7, 0, 0}},
        {"full page", kList, 3, 10, kSuccess, false, -1, false, {0, 0, 0, 10, 0}},
        {"full page with NO_MORE", kList, 1, 10, kNoMore, true, 1, false, {0, 10, 0, 0, 0}},
        {"empty NO_MORE page", kList, 4, 0, kNoMore, true, 4, false, {0, 0, 0, 0, 0}},
        {"short page without result", kList, 0, 3, std::nullopt, false, -1, false, {3, 0, 0, 0, 0}},
        {"short temporary-store page", kTempStoreIndex, 2, 4, kSuccess, true, -1, true, {4, 0, 0, 0, 0}},
        {"full temporary-store page", kTempStoreIndex, 0, 10, kSuccess, false, -1, false, {10, 0, 0, 0, 0}},
        {"short sort page", StoreEnum_StoreRequestType_Sort, 3, 2, kSuccess, true, -1, true, {2, 0, 0, 0, 0}},
        {"short page of a tab outside the five", kList, 7, 3, kSuccess, true, -1, false, {0, 0, 0, 0, 0}},
        {"negative tab", kList, -1, 2, kSuccess, true, -1, false, {0, 0, 0, 0, 0}},
        {"refused short page", kList, 2, 2, kFail, false, -1, false, {0, 0, 0, 0, 0}},
    };
    for (const PageCase& page : cases) {
        SCOPED_TRACE(page.name);
        // Empties the lists left by the previous row, so the expected sizes are those of this page
        // alone.
        data().releaseStoreBuf();
        data().noMore = data().tempNoMore = true;
        data().noMoreByType.fill(true);
        data().storeGoodsType = page.tab;

        // Even the refused row returns true: the return value does not tell whether the records
        // were taken, so callers have to read the result field.
        EXPECT_TRUE(data().decodeGameGoodsdata(reply(page.requestType, goodsList("p", page.items), page.result)));
        EXPECT_EQ(page.noMore, data().noMore);
        EXPECT_EQ(page.tempNoMore, data().tempNoMore);
        for (int tab = 0; tab < GoodsData::kTabCount; ++tab) {
            // When tabEnded is -1 the comparison is false for each tab, so all five flags must
            // have been lowered by the reply.
            EXPECT_EQ(tab == page.tabEnded, data().noMoreByType[tab]) << "tab " << tab;
        }
        EXPECT_EQ(page.sizes, listSizes());
    }
}

TEST_F(GoodsDataTest, PagesGoInFrontSoTheListReadsBackwards)
{
    data().storeGoodsType = 2;
    data().decodeGameGoodsdata(reply(kList, goodsList("a", 10)));
    data().decodeGameGoodsdata(reply(kList, goodsList("b", 3)));
    // Each record is inserted at index 0, so both the pages and the records within a page come out
    // reversed: b2 to b0 first, then a9 to a0. Code that walks the list in server order has to
    // start from its end.
    EXPECT_EQ((std::vector<std::string>{"b2", "b1", "b0", "a9", "a8", "a7", "a6", "a5", "a4", "a3", "a2", "a1", "a0"}),
              idsOf(data().herosBuf));
    EXPECT_EQ(0u, data().goodsBuf->count());
    // The index getter reads the list of tab 0 even while storeGoodsType is 2, so it finds nothing
    // here.
    EXPECT_EQ(nullptr, data().getGoodsAtIndex(0));
}

TEST_F(GoodsDataTest, TheGlobalCleanFlagEmptiesEveryListOnceAndATabFlagItsOwnList)
{
    fillEveryTab();
    EXPECT_FALSE(eCleanStoresEmpty);
    EXPECT_EQ((std::array<std::size_t, 5>{1, 1, 1, 1, 1}), listSizes());

    // A tab's flag empties that tab only, whichever tab the page is for; the next page goes in front.
    data().cleanFlags[3] = true;
    data().storeGoodsType = 1;
    data().decodeGameGoodsdata(reply(kList, {goods("e")}));
    // From one record per list, tab 1 grows to 2 with the new page and tab 3 drops to 0 through
    // its flag. The flag is lowered in the same step.
    EXPECT_EQ((std::array<std::size_t, 5>{1, 2, 1, 0, 1}), listSizes());
    EXPECT_EQ((std::array<bool, 5>{}), data().cleanFlags);
    // One raised flag is followed by two pages. Both records survive, so the flag works once; if
    // it stayed up, "t2" would wipe out "t1".
    data().cleanFlags[3] = true;
    data().storeGoodsType = 3;
    data().decodeGameGoodsdata(reply(kList, {goods("t1")}));
    data().decodeGameGoodsdata(reply(kList, {goods("t2")}));
    EXPECT_EQ((std::vector<std::string>{"t2", "t1"}), idsOf(data().spiritsBuf));

    eCleanStoresEmpty = true;
    data().storeGoodsType = 1;
    data().decodeGameGoodsdata(reply(kList, {goods("e2")}));
    EXPECT_FALSE(eCleanStoresEmpty);
    // Emptying comes before inserting: all five lists are cleared first and then "e2" goes into
    // tab 1. In the other order the new record would be lost as well.
    EXPECT_EQ((std::array<std::size_t, 5>{0, 1, 0, 0, 0}), listSizes());
    EXPECT_EQ("e2", front(1)->id);
}

TEST_F(GoodsDataTest, ARefusedPageLeavesTheListsAndItsCleanFlagsForTheNextPage)
{
    fillEveryTab();
    data().storeGoodsType = 0;
    // Ten records on top of the one already there make the 11 expected below. A full page also
    // lowers the no-more flag that the one-record pages had raised.
    data().decodeGameGoodsdata(reply(kList, goodsList("a", 10)));
    eCleanStoresEmpty = true;
    data().cleanFlags[2] = true;

    StoreResponse refused = reply(kList, {goods("x")}, kFail);
    refused.set_resultcontent("busy");
    refused.set_currentcount(9);
    // The refusal still delivers its result, text and current count, so that a screen can show
    // them. It must not use up the clean flags, or the next good page would be added to stale
    // records.
    EXPECT_TRUE(data().decodeGameGoodsdata(refused));
    EXPECT_EQ(kFail, data().result);
    EXPECT_EQ("busy", data().resultContent);
    EXPECT_EQ(9, data().currentCount);
    EXPECT_FALSE(data().noMore);
    EXPECT_EQ((std::array<std::size_t, 5>{11, 1, 1, 1, 1}), listSizes());
    EXPECT_TRUE(eCleanStoresEmpty);
    EXPECT_TRUE(data().cleanFlags[2]);

    data().decodeGameGoodsdata(reply(kList, {goods("y")}));
    // The pending global flag takes effect now: 11 + 1 + 1 + 1 + 1 records are removed, and "y" is
    // the only one left.
    EXPECT_EQ((std::array<std::size_t, 5>{1, 0, 0, 0, 0}), listSizes());
    EXPECT_EQ(kSuccess, data().result);
}

TEST_F(GoodsDataTest, TheTemporaryStoreEndsOnlyUntilTheNextPage)
{
    data().decodeGameGoodsdata(reply(kTempStoreIndex, goodsList("t", 2)));
    ASSERT_TRUE(data().tempNoMore);
    data().storeGoodsType = 0;
    // Ten records make a full page of an ordinary list. The temporary flag must fall here, or the
    // end of one list would stop the paging of another.
    data().decodeGameGoodsdata(reply(kList, goodsList("a", 10)));
    EXPECT_FALSE(data().tempNoMore);
}

TEST_F(GoodsDataTest, APageTakesTheCountsAndTextItCarries)
{
    StoreResponse page = reply(kList, {goods("a")});
    page.set_maxcount(60);
    page.set_currentcount(21);
    page.set_resultcontent("ok");
    data().decodeGameGoodsdata(page);
    EXPECT_EQ(60, data().maxCount);
    EXPECT_EQ(21, data().currentCount);
    EXPECT_EQ("ok", data().resultContent);

    // This reply has neither counts, text nor result. Each of the four keeps the value of the page
    // before, so an absent field never resets the holder to 0 or to an empty text.
    data().decodeGameGoodsdata(reply(kList, {goods("b")}, std::nullopt));
    EXPECT_EQ(60, data().maxCount);
    EXPECT_EQ(21, data().currentCount);
    EXPECT_EQ("ok", data().resultContent);
    EXPECT_EQ(kSuccess, data().result);
}

TEST_F(GoodsDataTest, TheAllListIsReadByIndexWithinItsBounds)
{
    data().storeGoodsType = 0;
    data().decodeGameGoodsdata(reply(kList, goodsList("a", 2)));
    EXPECT_EQ(2, data().getGoodsSize());
    EXPECT_EQ("a1", data().getGoodsAtIndex(0)->id);
    EXPECT_EQ("a0", data().getGoodsAtIndex(1)->id);
    // With two records, 2 is the first index past the end. The getters answer null there, below
    // zero and for tab 5, so callers must check the pointer before using it.
    EXPECT_EQ(nullptr, data().getGoodsAtIndex(2));
    EXPECT_EQ(nullptr, data().getGoodsAtIndex(-1));
    EXPECT_EQ(nullptr, data().getStoreBuf(5));
}

TEST_F(GoodsDataTest, EachCleanEmptiesItsOwnListAndReleaseEmptiesAllButTheOptions)
{
    // Ties each clean method to the index of the list it must empty, which also fixes the order of
    // the five tabs.
    const std::vector<std::pair<int, std::function<void()>>> cleans = {
        {0, [] { data().cleanGoodsBuf(); }},   {1, [] { data().cleanEquipmentsBuf(); }},
        {2, [] { data().cleanHerosBuf(); }},   {3, [] { data().cleanSpiritsBuf(); }},
        {4, [] { data().cleanOtherBuf(); }},
    };
    for (const auto& [tab, clean] : cleans) {
        SCOPED_TRACE(tab);
        fillEveryTab();
        clean();
        for (int other = 0; other < GoodsData::kTabCount; ++other) {
            EXPECT_EQ(other == tab ? 0u : 1u, data().getStoreBuf(other)->count()) << "tab " << other;
        }
        // Without this the lists not cleaned in this round would keep their record, and the next
        // fill would bring them to 2 instead of the expected 1.
        data().releaseStoreBuf();
    }

    StoreResponse options = reply(StoreEnum_StoreRequestType_ExtendIndex);
    options.add_extenddes()->set_count(5);
    data().decodeStoreExpandData(options);
    // The lists are filled again so that the release has something to remove. The expansion option
    // must survive it, because the options are not part of the tab lists.
    fillEveryTab();
    data().releaseStoreBuf();
    EXPECT_EQ((std::array<std::size_t, 5>{}), listSizes());
    EXPECT_EQ(1u, data().extendDesBuf->count());
}

TEST_F(GoodsDataTest, TheKeepCachesFlagIsClearedOnceRead)
{
    data().backFromTempStore = true;
    // Reading the flag also lowers it, so one return from the temporary store keeps the caches
    // once. A second call, even just to look, gets false.
    EXPECT_TRUE(data().takeBackFromTempStore());
    EXPECT_FALSE(data().backFromTempStore);
    EXPECT_FALSE(data().takeBackFromTempStore());
}

TEST_F(GoodsDataTest, AResultReplyTakesOnlyItsResultAndText)
{
    data().storeGoodsType = 0;
    data().decodeGameGoodsdata(reply(kList, {goods("a")}));
    // Goods and a maximum count are put into the reply on purpose; this decoder must pass over
    // both and take the result and the text.
    StoreResponse recycled = reply(StoreEnum_StoreRequestType_Recycle, {goods("b")}, StoreEnum_StoreResulttType_Max);
    recycled.set_resultcontent("full");
    recycled.set_maxcount(99);
    EXPECT_TRUE(data().decodeStoreResultData(recycled));
    EXPECT_EQ(StoreEnum_StoreResulttType_Max, data().result);
    EXPECT_EQ("full", data().resultContent);
    // 0 is the creation value, so this check holds only while no earlier reply has given the
    // holder a maximum count.
    EXPECT_EQ(0, data().maxCount);
    EXPECT_EQ((std::vector<std::string>{"a"}), idsOf(data().goodsBuf));

    // With no result and no text in the reply, the values of the previous reply stay, so a caller
    // cannot take them as the answer to this one.
    EXPECT_TRUE(data().decodeStoreResultData(reply(StoreEnum_StoreRequestType_OpenBox, {}, std::nullopt)));
    EXPECT_EQ(StoreEnum_StoreResulttType_Max, data().result);
    EXPECT_EQ("full", data().resultContent);
}

// Takes the requested id separately from the item, because the decoder compares the two before it
// uses the description. Passing different ids gives the mismatch case.
StoreResponse detailReply(const std::string& askedId, const GoodsBuf& item,
                          std::optional<StoreEnum_StoreResulttType> result = kSuccess)
{
    StoreResponse response = reply(StoreEnum_StoreRequestType_GetDetail, {item}, result);
    response.mutable_request()->set_id(askedId);
    return response;
}

TEST_F(GoodsDataTest, ADetailReplyFillsTheDetailRecord)
{
    GoodsBuf item = goods("d1", StoreEnum_GoodsTypeBuf_DRUG);
    item.set_count(4);
    item.set_recycleprice(30);
    item.set_spriteid(20002);
    item.set_uselevel(12);
    item.mutable_goodsdetailbuf()->set_description("heals");
    EXPECT_TRUE(data().decodeGetGoodsDetaildata(detailReply("d1", item)));
    // Held by reference: the same record is filled again by the later replies, so the checks below
    // see each change without fetching it anew.
    const GoodsDetailList& detail = *data().getGoodsDetailList();
    EXPECT_EQ("d1", detail.id);
    EXPECT_EQ("goods d1", detail.name);
    EXPECT_EQ("heals", detail.description);
    EXPECT_EQ(StoreEnum_GoodsTypeBuf_DRUG, detail.goodsTypeBuf);
    EXPECT_EQ(4, detail.count);
    EXPECT_EQ(30, detail.recyclePrice);
    EXPECT_EQ(20002, detail.spriteId);
    EXPECT_EQ(12, detail.useLevel);
    EXPECT_EQ("", data().resultContent);

    // Another item than the one asked for, or one without a description, reads as a blank.
    EXPECT_TRUE(data().decodeGetGoodsDetaildata(detailReply("other", item)));
    // The item still has its description "heals", but it belongs to another id than the one asked
    // for. The result is a single space, neither an empty string nor the text of the last item.
    EXPECT_EQ(" ", detail.description);
    GoodsBuf bare;
    bare.set_id("d2");
    EXPECT_TRUE(data().decodeGetGoodsDetaildata(detailReply("d2", bare)));
    EXPECT_EQ(" ", detail.description);
    // A missing name empties the old one, while a missing count and sprite keep theirs, 4 and
    // 20002. After a sparse reply the record can therefore hold numbers from the item before it.
    EXPECT_EQ("", detail.name);
    EXPECT_EQ("d2", detail.id);
    EXPECT_EQ(4, detail.count);
    EXPECT_EQ(20002, detail.spriteId);

    // A reply without an item leaves the record.
    EXPECT_TRUE(data().decodeGetGoodsDetaildata(reply(StoreEnum_StoreRequestType_GetDetail)));
    EXPECT_EQ("d2", detail.id);
}

TEST_F(GoodsDataTest, ARefusedDetailReplyIsFalseAndLeavesTheRecord)
{
    ASSERT_TRUE(data().decodeGetGoodsDetaildata(detailReply("d1", goods("d1"))));
    StoreResponse refused = detailReply("d9", goods("d9"), kFail);
    refused.set_resultcontent("gone");
    // Unlike a refused list page, a refused detail reply returns false. Result and text are taken
    // all the same, and the record keeps "d1".
    EXPECT_FALSE(data().decodeGetGoodsDetaildata(refused));
    EXPECT_EQ(kFail, data().result);
    EXPECT_EQ("gone", data().resultContent);
    EXPECT_EQ("d1", data().getGoodsDetailList()->id);
    EXPECT_EQ("goods d1", data().getGoodsDetailList()->name);
}

TEST_F(GoodsDataTest, AnExpansionReplyReplacesTheOptionsInWireOrder)
{
    StoreResponse index = reply(StoreEnum_StoreRequestType_ExtendIndex);
    for (int i = 1; i <= 5; ++i) {
        ExtendDesBuf* option = index.add_extenddes();
        // The counts run 5, 10, 15, 20, 25, so each position has its own value and a changed order
        // would be noticed. Options keep the order of the wire, while goods pages are stored in
        // reverse.
        option->set_count(i * 5);
        option->set_des("option " + std::to_string(i));
    }
    // A sixth option with no fields set still takes a place in the list and reads as count 0 with
    // an empty text.
    index.add_extenddes();
    index.set_maxcount(70);
    index.set_resultcontent("choose");
    EXPECT_TRUE(data().decodeStoreExpandData(index));
    ASSERT_EQ(6u, data().extendDesBuf->count());
    for (int i = 0; i < 5; ++i) {
        const auto* option = static_cast<ExtendDes*>(data().extendDesBuf->objectAtIndex(i));
        EXPECT_EQ((i + 1) * 5, option->count);
        EXPECT_EQ("option " + std::to_string(i + 1), option->des);
    }
    const auto* bare = static_cast<ExtendDes*>(data().extendDesBuf->objectAtIndex(5));
    EXPECT_EQ(0, bare->count);
    EXPECT_EQ("", bare->des);
    EXPECT_EQ(70, data().maxCount);
    EXPECT_EQ("choose", data().resultContent);

    // The option list is replaced by each reply, so one without options leaves it empty. The
    // maximum count and the text are absent here and stay as they were.
    EXPECT_TRUE(data().decodeStoreExpandData(reply(StoreEnum_StoreRequestType_Extend, {}, std::nullopt)));
    EXPECT_EQ(0u, data().extendDesBuf->count());
    EXPECT_EQ(70, data().maxCount);
    EXPECT_EQ("choose", data().resultContent);
}

// The hub's Store rows: what each gives for empty, unreadable and good content.
struct ForwardingRow {
    const char* name;
    // Wraps a hub method so that the four entry points, which differ only in name, can share one
    // set of checks.
    std::function<bool(const std::string&)> decode;
    // A reply the holder answers false to, when it has one.
    std::optional<std::string> refused;
};

TEST_F(GoodsDataTest, TheHubsStoreRowsRefuseEmptyAndUnreadableContentAndForwardTheRest)
{
    GameDataManager& hub = *GameDataManager::shareManager();
    const ForwardingRow rows[] = {
        {"goods page", [&](const std::string& c) { return hub.decodeGoodsProtoData(c); }, std::nullopt},
        {"detail", [&](const std::string& c) { return hub.decodeGoodsGetDetailsProtoData(c); },
         replyBytes(StoreEnum_StoreRequestType_GetDetail, {goods("d")}, kFail)},
        {"expansion", [&](const std::string& c) { return hub.decodeStoreExpandData(c); }, std::nullopt},
        {"result", [&](const std::string& c) { return hub.decodeStoreResultData(c); }, std::nullopt},
    };
    // Has a result but no request, which the hub must treat as unreadable just like damaged bytes.
    StoreResponse withoutRequest;
    withoutRequest.set_result(kSuccess);
    for (const ForwardingRow& row : rows) {
        SCOPED_TRACE(row.name);
        {
            // Each capture has its own scope, so the messages of the empty call do not mix with
            // those counted in the next block.
            testsupport::LogCapture log;
            EXPECT_FALSE(row.decode(""));
            // All four entry points log this same text, so the message alone does not tell which
            // of them was called.
            EXPECT_TRUE(log.logged("[GameDataManager] decodeGoodsProtoData List date = NULL"));
        }
        {
            testsupport::LogCapture log;
            EXPECT_FALSE(row.decode("\xff\xff\xff"));
            EXPECT_FALSE(row.decode(contentOf(withoutRequest)));
            // Two refused contents give two messages: one for the damaged bytes and one for the
            // reply without a request.
            EXPECT_EQ(2u, log.countMentions("[GameDataManager] decode Goods List ProtoData list fail!"));
        }
        // The same list reply goes to all four rows and is accepted, so none of the entry points
        // turns a reply away for its request type.
        EXPECT_TRUE(row.decode(replyBytes(StoreEnum_StoreRequestType_List, {goods("g")})));
        if (row.refused) {
            // The detail row is the one with such a reply. Its false comes from the holder after a
            // good parse, so the hub has to pass the holder's answer on instead of returning true
            // for anything it could read.
            EXPECT_FALSE(row.decode(*row.refused));
        }
    }
}

TEST_F(GoodsDataTest, AnUnreadablePageChangesNothing)
{
    fillEveryTab();
    // Raised after the lists are filled, because filling lowers it. If the flag were acted on
    // before the parse succeeded, the five records would be gone and the flag used up with no page
    // to replace them.
    eCleanStoresEmpty = true;
    data().noMore = true;
    EXPECT_FALSE(GameDataManager::shareManager()->decodeGoodsProtoData("\x08"));
    EXPECT_EQ((std::array<std::size_t, 5>{1, 1, 1, 1, 1}), listSizes());
    EXPECT_TRUE(eCleanStoresEmpty);
    EXPECT_TRUE(data().noMore);
}

} // namespace goodsdatatest
} // namespace
