/*
 * Opens the partner screens' pop-ups from bag rows and checks that a record leaves the bag once
 * the server confirms it is gone. Each test opens the bag on one kind's tab, answers a row's
 * detail request, presses the pop-up's button and then reads the goods data and the table. The
 * same record sits in two lists, its kind's and the All list, and both must lose it. A refused
 * sale must leave the lists and the table as they were.
 */
#include "scene_newstore/BagFixture.h"

#include "support/EquipmentReplies.h"

#include "Data/HeroSoulDataList.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/HeroPartner/HeroCardMsg.h"
#include "Scene/HeroPartner/HeroCardScene.h"
#include "Scene/HeroPartner/HeroPartnerEquitment.h"
#include "Scene/HeroPartner/HeroPartnerEquitmentPart.h"
#include "Scene/NewStore/EquipmentItem.h"
#include "Scene/NewStore/HeroItem.h"

#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

namespace {

using storetest::goods;
using storetest::idsOf;

// The partner screens' pop-ups as the bag opens them: what they take away on the server's
// confirmation leaves the bag's lists and its table.
class BagDetailPopupsTest : public BagFixture {
protected:
    // Opens the bag on the tab with the records, the same records also in the All list.
    NewStoreLayer* openWith(int tab, StoreEnum_GoodsTypeBuf kind)
    {
        // Here the page fills the tab's own list, so the All list is filled by hand below. Both
        // end up as {k2, k1}, the reverse of the page's order.
        NewStoreLayer* bag = openBag(page({goods("k1", kind), goods("k2", kind)}), tab);
        if (!bag) return nullptr;
        for (const char* id : {"k2", "k1"}) {
            GameGoods* copy = GameGoods::create();
            copy->id = id;
            bagData().goodsBuf->addObject(copy);
        }
        return bag;
    }
    static StoreResponse detailOf(const char* id, StoreEnum_GoodsTypeBuf kind)
    {
        StoreResponse reply = storetest::reply(StoreEnum_StoreRequestType_GetDetail, {goods(id, kind)});
        // The hero fields are filled in for hero records alone; the name set here is read back
        // later from the summoning screen.
        if (kind == StoreEnum_GoodsTypeBuf_HERO) {
            GoodsHeroBuf* hero = reply.mutable_item(0)->mutable_goodsherobuf();
            hero->set_careertype(0);
            hero->set_careername("Sage");
            hero->set_name("Lan");
        }
        return reply;
    }
};

TEST_F(BagDetailPopupsTest, ARecruitedCardLeavesTheHeroAndAllListsAndShowsItsSummoning)
{
    NewStoreLayer* bag = openWith(StoreEnum_StoreGoodsType_HERO_Type, StoreEnum_GoodsTypeBuf_HERO);
    ASSERT_NE(nullptr, bag);
    // The detail reply names the card the pop-up works on: it says k2, and k2 is the id that must
    // be gone afterwards.
    replyWith(kStore, detailOf("k2", StoreEnum_GoodsTypeBuf_HERO));
    pressAndAwaitReply([&] { tap(rowOf<HeroItem>(bag, 2)); });
    auto* card = newestOnRunningScene<HeroCardScene>();
    ASSERT_NE(nullptr, card);
    m_engine.stepFrames(2);

    // This reply carries no item, only the request type and the result, so the id to remove has to
    // come from what the client already holds.
    StoreResponse recruited;
    recruited.mutable_request()->set_requesttype(StoreEnum_StoreRequestType_RECRUIT_HERO);
    recruited.set_result(StoreEnum_StoreResulttType_Success);
    replyWith(kStore, recruited);
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(card, "m_OnCallButton")); });
    m_engine.stepFrame();
    EXPECT_EQ(StoreEnum_StoreRequestType_RECRUIT_HERO, lastRequest<StoreRequest>(kStore).requesttype());
    EXPECT_EQ((std::vector<std::string>{"k1"}), idsOf(bagData().herosBuf));
    EXPECT_EQ((std::vector<std::string>{"k1"}), idsOf(bagData().goodsBuf));
    // Two rows are the extension tip row and k1; before the recruiting there were three.
    EXPECT_EQ(2u, bag->numberOfCellsInTableView(bag->getTable())) << "the table shows the list without the card";
    EXPECT_EQ(nullptr, newestOnRunningScene<HeroCardScene>());
    HeroCardMsg* summoned = newestOnRunningScene<HeroCardMsg>();
    ASSERT_NE(nullptr, summoned);
    // The recruiting reply names no hero, so "Lan" can only have come through from the detail
    // reply.
    EXPECT_EQ("Lan", text(summoned, "m_Name"));
}

TEST_F(BagDetailPopupsTest, ASoldItemLeavesTheEquipmentAndAllListsWithAToastOverTheBag)
{
    // The refused pass runs first and the accepted one opens a fresh bag, so neither pass depends
    // on what the other left in the lists.
    for (const bool accepted : {false, true}) {
        SCOPED_TRACE(accepted ? "accepted" : "refused");
        NewStoreLayer* bag = openWith(StoreEnum_StoreGoodsType_EQUIPMENT_Type, StoreEnum_GoodsTypeBuf_EQUIPMENT);
        ASSERT_NE(nullptr, bag);
        replyWith(kStore, detailOf("k1", StoreEnum_GoodsTypeBuf_EQUIPMENT));
        pressAndAwaitReply([&] { tap(rowOf<EquipmentItem>(bag, 1)); });
        auto* popup = newestOnRunningScene<HeroPartnerEquitment>();
        ASSERT_NE(nullptr, popup);
        m_engine.stepFrames(2);

        // Both replies carry the text "cannot sell", yet the accepted pass expects the toast to
        // show the client's own success text.
        replyWith(kStore, equipmenttest::saleReply(accepted ? StoreEnum_StoreResulttType_Success
                                                            : StoreEnum_StoreResulttType_Fail,
                                                   "cannot sell"));
        tap(member<engine::ControlButton>(popup->getEquitmentPart(), "m_OnSellButton"));
        YesNoBox* box = newestOnRunningScene<YesNoBox>();
        ASSERT_NE(nullptr, box);
        m_engine.stepFrame();
        // The sell button only brings up the question; the request awaited here is the one sent by
        // its confirm button.
        pressAndAwaitReply([&] { tap(member<engine::ControlButton>(box, "m_Confirm")); });
        m_engine.stepFrame();
        if (accepted) {
            EXPECT_EQ((std::vector<std::string>{"k2"}), idsOf(bagData().equipmentsBuf));
            EXPECT_EQ((std::vector<std::string>{"k2"}), idsOf(bagData().goodsBuf));
            EXPECT_EQ(2u, bag->numberOfCellsInTableView(bag->getTable()));
            EXPECT_EQ(textOf("HeroPartnerEquitmentPart_Sell_Success_Tips"), testsupport::toastsOver(bag).back());
            EXPECT_EQ(nullptr, newestOnRunningScene<HeroPartnerEquitment>());
        } else {
            // Both records stay, which with the tip row makes three table rows, and no toast
            // appears over the bag.
            EXPECT_EQ((std::vector<std::string>{"k2", "k1"}), idsOf(bagData().equipmentsBuf));
            EXPECT_EQ(3u, bag->numberOfCellsInTableView(bag->getTable()));
            EXPECT_TRUE(testsupport::toastsOver(bag).empty());
        }
        // Takes down whatever pop-ups the pass left open, so the next pass cannot find an old one
        // when it looks for the newest.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

} // namespace
