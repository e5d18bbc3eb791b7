/*
 * Runs shop, stamina, purchase, recharge and VIP replies through the hub's decoders and checks the
 * mall data, the player record and the values handed back to the caller. Shop pages carry the most
 * state: whether a page is merged, restarts the list or is refused depends on the category and
 * page number the mall holds already. Most tables are therefore sequences, in which each row
 * starts from what the previous one left. The tests also pin down where the replies differ in
 * treating a refusal, an absent field or an absent result.
 */
#include "Data/GameDataManager.h"
#include "Data/MallData.h"
#include "Data/UserInfo.h"

#include "support/GameData.h"
#include "support/GameReplies.h"

#include "engine/base/AutoreleasePool.h"

#include "ChargeService.pb.h"
#include "ShopService.pb.h"
#include "VipService.pb.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using testsupport::contentOf;
using testsupport::hub;

MallData& mall()
{
    return *hub().getMallData();
}

// Builds a page with one offer per id, in the given order. An empty result optional leaves the
// field out of the message, which is not the same as setting SUCCESS. The id serves as the name
// too, and the title is derived from it.
ShopResponse shopPage(std::optional<ShopEnum_ShopResultTypeBuf> result, int category, int pageNo,
                      std::vector<const char*> offers)
{
    ShopResponse reply;
    ShopRequest* request = reply.mutable_request();
    request->set_requesttype(ShopEnum_ShopRequestType_INDEX);
    request->set_shopitemtype(category);
    request->set_pageno(pageNo);
    if (result) reply.set_result(*result);
    for (const char* id : offers) {
        SalesItem* offer = reply.add_salesitem();
        offer->set_id(id);
        offer->set_title(std::string("title-") + id);
        offer->set_spriteid(1);
        offer->set_name(id);
        offer->set_count(1);
    }
    return reply;
}

// A category with the fields the schema requires.
void addCategory(ShopResponse& reply, const std::string& id, int type)
{
    ShopItem* category = reply.add_shopitem();
    category->set_id(id);
    category->set_title("Tab " + id);
    // Derived from the type, so type 3 gives picture 13 and each category has a value that can be
    // told from its neighbour's.
    category->set_spriteid(10 + type);
    category->set_type(type);
}

// Reads through the mall's size and index accessors, so comparing the result checks both together
// with the order of the offers.
std::vector<std::string> offerIds()
{
    std::vector<std::string> ids;
    for (int i = 0; i < mall().getSalesItemListSize(); ++i) ids.push_back(mall().getSalesItemAt(i)->id);
    return ids;
}

class MallDataTest : public ::testing::Test {
protected:
    void TearDown() override { engine::AutoreleasePool::current().drain(); }
};

TEST_F(MallDataTest, ShopPagesMergeOnlyInOrderWithinOneCategory)
{
    // Works on a copy, so a picture can be added to a page inside the table without a named
    // variable for it.
    const auto withVip = [](ShopResponse reply, int vipSpriteId) {
        reply.set_uservipspritedid(vipSpriteId);
        return reply;
    };
    struct Case {
        const char* label;
        ShopResponse reply;
        bool accepted;
        std::vector<std::string> offers;
        int category;
        int pageNo;
        // Becomes true through NO_MORE or through a page without offers. Loading page 1 again
        // resets it, as the step from category 6, page 4 to page 1 shows; a further page does not.
        bool noMore;
        // Counts the offers of the last accepted page, not the whole list. A refused page leaves
        // it alone: after the rejected page 3 it is still 2 from the first page.
        int added;
        int vipSpriteId;
    };
    // The order of the rows matters. In these steps a page is taken if it is page 1 or the one
    // after the current page. At category 4, page 1, page 3 is refused and page 2 merged. Category
    // 6, page 3 then follows page 2 in number, but the new category drops a, b and c first.
    // Loading page 1 twice leaves one "g", because page 1 empties the list.
    const Case cases[] = {
        {"first page", shopPage(ShopEnum_ShopResultTypeBuf_SUCCESS, 4, 1, {"a", "b"}), true, {"a", "b"}, 4, 1, false, 2, 0},
        {"page 3 at page 1 is refused, yet its VIP picture is taken",
         withVip(shopPage(ShopEnum_ShopResultTypeBuf_SUCCESS, 4, 3, {"x"}), 9), false, {"a", "b"}, 4, 1, false, 2, 9},
        {"page 2 is merged; no result counts as success", shopPage(std::nullopt, 4, 2, {"c"}), true, {"a", "b", "c"}, 4,
         2, false, 1, 9},
        {"FAIL changes nothing, not even the VIP picture",
         withVip(shopPage(ShopEnum_ShopResultTypeBuf_FAIL, 4, 3, {"x"}), 5), false, {"a", "b", "c"}, 4, 2, false, 1, 9},
        {"another category at the next page restarts the list there",
         shopPage(ShopEnum_ShopResultTypeBuf_SUCCESS, 6, 3, {"d"}), true, {"d"}, 6, 3, false, 1, 9},
        {"NO_MORE with offers merges them and ends the paging",
         shopPage(ShopEnum_ShopResultTypeBuf_NO_MORE, 6, 4, {"e", "f"}), true, {"d", "e", "f"}, 6, 4, true, 2, 9},
        {"page 1 again empties before merging", shopPage(ShopEnum_ShopResultTypeBuf_SUCCESS, 6, 1, {"g"}), true, {"g"}, 6,
         1, false, 1, 9},
        {"page 1 twice does not duplicate", shopPage(ShopEnum_ShopResultTypeBuf_SUCCESS, 6, 1, {"g"}), true, {"g"}, 6, 1,
         false, 1, 9},
        {"another category at page 2 while at page 1 holds only that page",
         shopPage(ShopEnum_ShopResultTypeBuf_SUCCESS, 8, 2, {"j"}), true, {"j"}, 8, 2, false, 1, 9},
        {"a page without offers ends the paging", shopPage(ShopEnum_ShopResultTypeBuf_SUCCESS, 8, 3, {}), true, {"j"}, 8,
         3, true, 0, 9},
        {"another refusal such as NO_FEE is still a page; the ended paging stays ended",
         shopPage(ShopEnum_ShopResultTypeBuf_NO_FEE, 8, 4, {"h"}), true, {"j", "h"}, 8, 4, true, 1, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.accepted, hub().decodeShopListData(contentOf(c.reply)));
        EXPECT_EQ(c.offers, offerIds());
        EXPECT_EQ(c.category, mall().getShopItemType());
        EXPECT_EQ(c.pageNo, mall().getPageNo());
        EXPECT_EQ(c.noMore, mall().getNoMore());
        EXPECT_EQ(c.added, mall().getAddedCount());
        // Follows a rule of its own: a page refused for its number still delivers the picture, 0
        // to 9, whereas FAIL does not, so the 5 never appears.
        EXPECT_EQ(c.vipSpriteId, mall().userVipSpriteId);
    }
    // The first index past the end and a negative index both give null, so a caller can probe
    // without checking the size first.
    EXPECT_EQ(nullptr, mall().getSalesItemAt(mall().getSalesItemListSize()));
    EXPECT_EQ(nullptr, mall().getSalesItemAt(-1));
}

TEST_F(MallDataTest, ShopPageFillsCategoriesOffersAndFirstChargeMark)
{
    // Starts without offers, because the two added below need prices that the helper does not set.
    ShopResponse reply = shopPage(ShopEnum_ShopResultTypeBuf_SUCCESS, 2, 1, {});
    addCategory(reply, "cat2", 2);
    addCategory(reply, "cat3", 3);
    SalesItem* offer = reply.add_salesitem();
    offer->set_id("s1");
    offer->set_title("Ten potions");
    offer->set_spriteid(31);
    offer->set_name("Potion");
    offer->set_count(10);
    offer->mutable_original()->set_coupon(500);
    offer->mutable_original()->set_shenbi(50);
    // Only one of the two current prices is set, so the coupon price has to come out as 0 and not
    // be borrowed from the original price of 500.
    offer->mutable_current()->set_shenbi(40);
    // Has no price records at all; its prices are expected to read as 0.
    SalesItem* unpriced = reply.add_salesitem();
    unpriced->set_id("s2");
    unpriced->set_title("Free");
    unpriced->set_spriteid(32);
    unpriced->set_name("Gift");
    unpriced->set_count(1);
    reply.set_isfirstcharge(true);
    ASSERT_TRUE(hub().decodeShopListData(contentOf(reply)));
    // With the pool drained, the categories and offers read below exist only through the mall's
    // own references.
    engine::AutoreleasePool::current().drain();

    ASSERT_EQ(2, mall().getShopItemListSize());
    const GameShopItem& tab = *mall().getShopItemAt(1);
    EXPECT_EQ("cat3", tab.id);
    EXPECT_EQ("Tab cat3", tab.title);
    EXPECT_EQ(13, tab.spriteId);
    EXPECT_EQ(3, tab.type);
    // The mall's list is the only owner left after the drain; a higher count would mean that the
    // category is never freed.
    EXPECT_EQ(1u, tab.getReferenceCount());
    EXPECT_EQ(nullptr, mall().getShopItemAt(2));

    const GameSalesItem& potion = *mall().getSalesItemAt(0);
    EXPECT_EQ("Ten potions", potion.title);
    EXPECT_EQ(31, potion.spriteId);
    EXPECT_EQ("Potion", potion.name);
    EXPECT_EQ(10, potion.count);
    EXPECT_EQ(500, potion.originalCoupon);
    EXPECT_EQ(50, potion.originalShenbi);
    EXPECT_EQ(0, potion.currentCoupon);
    EXPECT_EQ(40, potion.currentShenbi);
    const GameSalesItem& free = *mall().getSalesItemAt(1);
    EXPECT_EQ(0, free.originalCoupon);
    EXPECT_EQ(0, free.currentShenbi);

    // The first-charge mark is the player's, not the mall's.
    EXPECT_TRUE(hub().getPlayerInfo()->isFirstCharge);
    EXPECT_FALSE(mall().getIsFirstCharge());

    // The next page replaces the categories and keeps the mark it does not carry.
    ShopResponse next = shopPage(ShopEnum_ShopResultTypeBuf_SUCCESS, 2, 2, {"s3"});
    addCategory(next, "only", 9);
    ASSERT_TRUE(hub().decodeShopListData(contentOf(next)));
    ASSERT_EQ(1, mall().getShopItemListSize());
    EXPECT_EQ("only", mall().getShopItemAt(0)->id);
    EXPECT_EQ((std::vector<std::string>{"s1", "s2", "s3"}), offerIds());
    EXPECT_TRUE(hub().getPlayerInfo()->isFirstCharge);
}

// For shop replies that are not pages. The purchase test uses it too, with another request type.
// An empty optional leaves the result out of the message.
ShopResponse staminaReply(ShopEnum_ShopRequestType type, std::optional<ShopEnum_ShopResultTypeBuf> result)
{
    ShopResponse reply;
    reply.mutable_request()->set_requesttype(type);
    if (result) reply.set_result(*result);
    return reply;
}

TEST_F(MallDataTest, StaminaOfferTakesEachFieldItCarries)
{
    ShopResponse offer = staminaReply(ShopEnum_ShopRequestType_BUY_POWER_INDEX, ShopEnum_ShopResultTypeBuf_SUCCESS);
    offer.set_reason("three left");
    offer.mutable_buypowerdetail()->set_maxperday(5);
    offer.mutable_buypowerdetail()->set_canbuytimes(3);
    offer.mutable_buypowerdetail()->set_needfee(40);
    offer.set_uservipspritedid(7);
    ShopResponse refused = staminaReply(ShopEnum_ShopRequestType_BUY_POWER_INDEX, ShopEnum_ShopResultTypeBuf_NO_FEE);
    // An explicit 0 is present in the message and has to be stored, unlike the two absent fields:
    // the remaining purchases go from 3 to 0, while 5 per day and the fee of 40 stay.
    refused.mutable_buypowerdetail()->set_canbuytimes(0);
    struct Case {
        const char* label;
        ShopResponse reply;
        int result;
        const char* reason;
        int maxPerday;
        int canBuyTimes;
        int needFee;
        int vipSpriteId;
    };
    const Case cases[] = {
        {"every field", offer, 0, "three left", 5, 3, 40, 7},
        {"a refusal is stored too; absent fields stay", refused, 2, "three left", 5, 0, 40, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // True for the NO_FEE reply as well. The refusal is found in buyPowerResult, where it
        // arrives as 2.
        EXPECT_TRUE(hub().decodeShopBuyIndexData(contentOf(c.reply)));
        EXPECT_EQ(c.result, mall().buyPowerResult);
        EXPECT_EQ(c.reason, mall().buyPowerReason);
        EXPECT_EQ(c.maxPerday, mall().maxPerday);
        EXPECT_EQ(c.canBuyTimes, mall().canBuyTimes);
        EXPECT_EQ(c.needFee, mall().needFee);
        EXPECT_EQ(c.vipSpriteId, mall().userVipSpriteId);
    }
}

TEST_F(MallDataTest, CurrentStaminaGoesToTheMallAndThePlayer)
{
    // Each part can be left out, because an absent field and a field set to 0 mean different
    // things to the decoder.
    const auto notice = [](std::optional<ShopEnum_ShopResultTypeBuf> result, std::optional<int> power,
                           std::optional<int> cap) {
        ShopResponse reply = staminaReply(ShopEnum_ShopRequestType_GET_CURRENT_POWER, result);
        if (power) reply.set_currentpower(*power);
        if (cap) reply.set_maxpower(*cap);
        return reply;
    };
    struct Case {
        const char* label;
        ShopResponse reply;
        bool decoded;
        int power;
        int cap;
    };
    // The second row must leave 30 and 120 in both records. In the third the result is absent,
    // which does not count as a failure, so the stamina moves to 31 while the absent cap stays at
    // 120.
    const Case cases[] = {
        {"both", notice(ShopEnum_ShopResultTypeBuf_SUCCESS, 30, 120), true, 30, 120},
        {"FAIL changes nothing", notice(ShopEnum_ShopResultTypeBuf_FAIL, 1, 2), false, 30, 120},
        {"no result, stamina only", notice(std::nullopt, 31, std::nullopt), true, 31, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.decoded, hub().decodeShopGetPowerData(contentOf(c.reply)));
        EXPECT_EQ(c.power, mall().currentPower);
        // The stamina is kept in two places, the mall and the player record, and both have to
        // change together.
        EXPECT_EQ(c.power, hub().getPlayerInfo()->power);
        EXPECT_EQ(c.cap, mall().maxPower);
        EXPECT_EQ(c.cap, hub().getPlayerInfo()->maxPower);
    }
}

TEST_F(MallDataTest, PurchaseRechargeAndVipRepliesAnswerTheirCaller)
{
    ShopResponse bought = staminaReply(ShopEnum_ShopRequestType_BUY, ShopEnum_ShopResultTypeBuf_FULL_STORE);
    bought.set_reason("bag full");
    // The starting values differ from what the first reply carries, so the checks pass only if the
    // decoder writes both parameters.
    ShopEnum_ShopResultTypeBuf shopResult = ShopEnum_ShopResultTypeBuf_SUCCESS;
    std::string reason = "before";
    EXPECT_TRUE(hub().decodeShopBuyData(contentOf(bought), shopResult, reason));
    EXPECT_EQ(ShopEnum_ShopResultTypeBuf_FULL_STORE, shopResult);
    EXPECT_EQ("bag full", reason);
    // Runs with FULL_STORE and "bag full" still in the variables. A purchase reply without result
    // or reason has to overwrite them with SUCCESS and an empty text, so a caller may reuse its
    // variables.
    EXPECT_TRUE(hub().decodeShopBuyData(contentOf(staminaReply(ShopEnum_ShopRequestType_BUY, std::nullopt)),
                                        shopResult, reason));
    EXPECT_EQ(ShopEnum_ShopResultTypeBuf_SUCCESS, shopResult);
    EXPECT_EQ("", reason);
    // A purchase reply answers only its caller; the list of offers is not filled by it.
    EXPECT_EQ(0, mall().getSalesItemListSize());

    ChargeResponse charged;
    charged.mutable_request()->set_requesttype(ChargeEnum_ChargeRequestType_CHARGE);
    charged.set_chargeresulttype(ChargeEnum_ChargeResultTypeBuf_FAIL);
    charged.set_reason("channel closed");
    // Starts at the opposite of the expected result, so a parameter left unwritten would fail the
    // check.
    ChargeEnum_ChargeResultTypeBuf chargeResult = ChargeEnum_ChargeResultTypeBuf_SUCCESS;
    EXPECT_TRUE(hub().decodeChargeData(contentOf(charged), chargeResult, reason));
    EXPECT_EQ(ChargeEnum_ChargeResultTypeBuf_FAIL, chargeResult);
    EXPECT_EQ("channel closed", reason);

    // A null text leaves the reason out of the message, as the NO_LEVEL row needs.
    const auto vipReply = [](VipEnum_VipResultTypeBuf result, const char* text) {
        VipResponse reply;
        reply.mutable_request()->set_requesttype(VipEnum_VipRequestType_GET_VIP_DAILY_GIFT);
        reply.set_resulttype(result);
        if (text) reply.set_reason(text);
        return reply;
    };
    struct Case {
        const char* label;
        VipResponse reply;
        bool granted;
        const char* reason;
    };
    // The return value says whether the gift was granted, not whether the reply could be decoded.
    // On success the caller's text is left alone even though the reply has one; on a refusal it is
    // always written, and emptied if there is no reason.
    const Case cases[] = {
        {"granted leaves the text", vipReply(VipEnum_VipResultTypeBuf_Success, "ignored"), true, "before"},
        {"HAD_GET gives the server's reason", vipReply(VipEnum_VipResultTypeBuf_HAD_GET, "taken today"), false,
         "taken today"},
        {"NO_LEVEL without a reason gives no stale text", vipReply(VipEnum_VipResultTypeBuf_NO_LEVEL, nullptr), false,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Set anew for each row, so "before" at the end means untouched and an empty text means
        // cleared.
        std::string text = "before";
        EXPECT_EQ(c.granted, hub().decodeVipGetAwardData(contentOf(c.reply), &text));
        EXPECT_EQ(c.reason, text);
    }
    // The text pointer may be null for a caller that wants no reason. The refusal is still
    // reported and its text "x" is dropped.
    EXPECT_FALSE(hub().decodeVipGetAwardData(contentOf(vipReply(VipEnum_VipResultTypeBuf_Fail, "x")), nullptr));
}

// The flag has three states: true, false and absent. Absent leaves the mall's flag as it is, so it
// must not be sent as false.
ChargeResponse chargeList(ChargeEnum_ChargeResultTypeBuf result, std::vector<const char*> ids,
                          std::optional<bool> firstRecharge)
{
    ChargeResponse reply;
    reply.mutable_request()->set_requesttype(ChargeEnum_ChargeRequestType_GET_CHARGE_LIST);
    reply.set_chargeresulttype(result);
    for (const char* id : ids) {
        ChargeItem* item = reply.add_item();
        item->set_id(id);
        item->set_price(std::string("price-") + id);
        item->set_spriteid(1);
    }
    if (firstRecharge) reply.set_isfirstrecharge(*firstRecharge);
    return reply;
}

std::vector<std::string> chargeIds()
{
    std::vector<std::string> ids;
    for (int i = 0; i < mall().getChargeInfoListSize(); ++i) ids.push_back(mall().getChargeInfoAt(i)->id);
    return ids;
}

TEST_F(MallDataTest, RechargeListIsReplacedOnlyBySuccess)
{
    // Starts with no offers but with the flag set; the two offers are added by hand because they
    // need more fields than the helper fills.
    ChargeResponse full = chargeList(ChargeEnum_ChargeResultTypeBuf_SUCCESS, {}, true);
    ChargeItem* offer = full.add_item();
    offer->set_id("c1");
    offer->set_price("6 yuan");
    offer->set_title("60 ingots");
    offer->set_description("best value");
    offer->set_spriteid(21);
    offer->set_value(6);
    offer->set_oldvalue("old 50");
    offer->set_activityvalue("bonus 10");
    offer->set_activityspriteid(22);
    offer->set_isactivity(true);
    ChargeItem* bareItem = full.add_item();
    bareItem->set_id("c2");
    bareItem->set_price("1 yuan");
    bareItem->set_spriteid(0);
    ASSERT_TRUE(hub().decodeChargeListData(contentOf(full)));
    // Has to come before the reference count is read, since a reference still waiting in the pool
    // would be counted as well.
    engine::AutoreleasePool::current().drain();
    ASSERT_EQ(2, mall().getChargeInfoListSize());
    const GameChargeInfo& first = *mall().getChargeInfoAt(0);
    EXPECT_EQ("6 yuan", first.price);
    EXPECT_EQ("60 ingots", first.title);
    EXPECT_EQ("best value", first.description);
    EXPECT_EQ(21, first.spriteId);
    EXPECT_EQ(6, first.value);
    EXPECT_EQ("old 50", first.oldValue);
    EXPECT_EQ("bonus 10", first.activityValue);
    EXPECT_EQ(22, first.activitySpriteId);
    EXPECT_TRUE(first.isActivity);
    EXPECT_EQ(1u, first.getReferenceCount());
    // The second offer leaves out title, value and activity, so they must read as defaults and not
    // repeat the first offer's values.
    const GameChargeInfo& bare = *mall().getChargeInfoAt(1);
    EXPECT_EQ("", bare.title);
    EXPECT_EQ(0, bare.value);
    EXPECT_FALSE(bare.isActivity);
    EXPECT_EQ(nullptr, mall().getChargeInfoAt(2));
    // The flag from the recharge list is the mall's own, unlike the mark on a shop page, which
    // goes to the player record.
    EXPECT_TRUE(mall().getIsFirstCharge());

    struct Case {
        const char* label;
        ChargeResponse reply;
        bool decoded;
        std::vector<std::string> offers;
        bool firstCharge;
    };
    // Continues from the two offers and the true flag set above. FAIL returns false and keeps
    // both, the next success replaces c1 and c2 with c3, and the last empties the list and sets
    // the flag to false.
    const Case cases[] = {
        {"FAIL keeps the offers and the flag, and says so",
         chargeList(ChargeEnum_ChargeResultTypeBuf_FAIL, {"x"}, false), false, {"c1", "c2"}, true},
        {"a success without the flag keeps it", chargeList(ChargeEnum_ChargeResultTypeBuf_SUCCESS, {"c3"}, std::nullopt),
         true, {"c3"}, true},
        {"a success with the flag", chargeList(ChargeEnum_ChargeResultTypeBuf_SUCCESS, {}, false), true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.decoded, hub().decodeChargeListData(contentOf(c.reply)));
        EXPECT_EQ(c.offers, chargeIds());
        EXPECT_EQ(c.firstCharge, mall().getIsFirstCharge());
    }
}

TEST_F(MallDataTest, CleaningEmptiesEveryList)
{
    ShopResponse page = shopPage(ShopEnum_ShopResultTypeBuf_SUCCESS, 1, 1, {"a"});
    // All three lists have to hold something before the cleaning, otherwise the zeros below would
    // prove nothing. This adds the category beside the page's offer "a".
    addCategory(page, "t", 1);
    ASSERT_TRUE(hub().decodeShopListData(contentOf(page)));
    // The empty braces are an empty optional, so the reply carries no first-recharge flag.
    ASSERT_TRUE(hub().decodeChargeListData(contentOf(chargeList(ChargeEnum_ChargeResultTypeBuf_SUCCESS, {"c"}, {}))));
    mall().cleanMallData();
    EXPECT_EQ(0, mall().getShopItemListSize());
    EXPECT_EQ(0, mall().getSalesItemListSize());
    EXPECT_EQ(0, mall().getChargeInfoListSize());
}

} // namespace
