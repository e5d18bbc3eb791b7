/*
 * Drives a bag layer with scripted server replies and checks what it shows, what it asks for and
 * what it leaves in the shared bag lists. A test opens the bag on a prepared page, queues the next
 * reply, causes a request with a tap or a pull, and then reads the request sent, the rows and the
 * lists. The reply has to be queued before the gesture, because the wait ends only once it has
 * been handled. Cells count from the bottom: under a complete tab the tip row is cell 0, and list
 * entry n is cell n + 1.
 */
#include "scene_newstore/BagFixture.h"

#include "support/EquipmentReplies.h"

#include "Data/EquipmentData.h"
#include "Data/HeroSoulDataList.h"
#include "Scene/Equipment/EquipmentEnhanceLayer.h"
#include "Scene/HeroPartner/HeroCardScene.h"
#include "Scene/HeroPartner/HeroPartnerEquitment.h"
#include "Scene/NewStore/EquipmentItem.h"
#include "Scene/NewStore/GoodsItem.h"
#include "Scene/NewStore/HeroItem.h"
#include "Scene/NewStore/StoreManager.h"

#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"

#include "EquipmentEnhanceService.pb.h"
#include "HeroService.pb.h"

#include <gtest/gtest.h>

namespace {
namespace newstorelayertest {

using storetest::goods;
using storetest::goodsList;
using storetest::idsOf;

constexpr auto kAll = StoreEnum_StoreGoodsType_ALL_TYPE;
constexpr auto kEquipmentTab = StoreEnum_StoreGoodsType_EQUIPMENT_Type;
constexpr auto kHeroTab = StoreEnum_StoreGoodsType_HERO_Type;
constexpr auto kToolTab = StoreEnum_StoreGoodsType_TOOL_Type;
constexpr auto kOtherTab = StoreEnum_StoreGoodsType_OTHERS_Type;

// The mixed page puts three row classes into one list. Since the list runs from the last record
// sent to the first, a test finds the tool in cell 1, the hero in cell 2 and the equipment in cell
// 3, with the tip row in cell 0.
class NewStoreLayerTest : public BagFixture {
protected:
    // A bag page of one equipment item, one hero card and one tool, in that server order.
    static std::vector<GoodsBuf> mixedPage()
    {
        return {goods("e1", StoreEnum_GoodsTypeBuf_EQUIPMENT), goods("h1", StoreEnum_GoodsTypeBuf_HERO),
                goods("t1", StoreEnum_GoodsTypeBuf_TOOL)};
    }
    static engine::MenuItemImage* tab(NewStoreLayer* bag, const char* name)
    {
        return member<engine::MenuItemImage>(bag, name);
    }
    // Returns a copy, so a test can keep the request it has read while later ones go out.
    StoreRequest lastStoreRequest() { return lastRequest<StoreRequest>(kStore); }
};

TEST_F(NewStoreLayerTest, ThePageShowsInServerOrderFromTheTopWithTheRowKindByGoodsTypeAndTheTipRowAtTheBottom)
{
    NewStoreLayer* bag = openBag(page(mixedPage()));
    ASSERT_NE(nullptr, bag);
    EXPECT_EQ(99, bag->getZOrder());
    EXPECT_EQ("容量: 3/50", text(bag, "m_capacity"));
    EXPECT_FALSE(eCleanStoresEmpty);
    EXPECT_TRUE(tab(bag, "m_All")->isSelected());
    EXPECT_FALSE(tab(bag, "m_Equipment")->isSelected());

    CUITableView* table = bag->getTable();
    // Three records and the tip row make four cells. Three is less than the ten records of a full
    // page, so nothing more is expected from the server.
    ASSERT_EQ(4u, bag->numberOfCellsInTableView(table)) << "a short page ends the tab with the tip row";
    EXPECT_EQ(engine::Size(445, 104), bag->tableCellSizeForIndex(table, 3));
    EXPECT_EQ(textOf("Store_Extend_Tips"), tipsText(bag));
    // Each index is asked for with the row class its goods type should give, so the null checks
    // below cover the choice of class as well as the order.
    EquipmentItem* equipment = rowOf<EquipmentItem>(bag, 3);
    HeroItem* hero = rowOf<HeroItem>(bag, 2);
    GoodsItem* tool = rowOf<GoodsItem>(bag, 1);
    ASSERT_NE(nullptr, equipment);
    ASSERT_NE(nullptr, hero);
    ASSERT_NE(nullptr, tool);
    // The y axis points up, so the greater centre is the higher row.
    EXPECT_GT(centreOf(equipment).y, centreOf(hero).y) << "the first record the server sent is the top row";
    EXPECT_GT(centreOf(hero).y, centreOf(tool).y);
    EXPECT_EQ("goods e1", text(equipment, "m_Name"));
    EXPECT_EQ("goods t1", text(tool, "m_Name"));
}

TEST_F(NewStoreLayerTest, TheListEndsAboveTheExpandTemporaryStoreAndSortButtons)
{
    NewStoreLayer* bag = openBag(page(mixedPage()));
    ASSERT_NE(nullptr, bag);
    // World boxes are compared because the table and the buttons need not share a parent node.
    const float listBottom = worldBoxOf(bag->getTable()).getMinY();
    for (const char* name : {"m_Expand", "m_TempStore", "m_Clean"}) {
        SCOPED_TRACE(name);
        // The top edge of each button has to lie strictly below the list; merely touching it
        // already fails.
        EXPECT_LT(worldBoxOf(member<engine::Node>(bag, name)).getMaxY(), listBottom);
    }
}

TEST_F(NewStoreLayerTest, TheMainScreensBagItemAsksForPageOneOfAllAndOpensTheBagOnItsReply)
{
    // The bag starts on the tool tab, so the request for All further down must come from the main
    // screen's item and not from the tab that was open.
    NewStoreLayer* first = openBag(page({}), kToolTab);
    ASSERT_NE(nullptr, first);
    // A leftover in another tab's list. It has to be gone once the bag has been opened again.
    bagData().spiritsBuf->addObject(GameGoods::create());
    GameMainScene* frame = ScenesManager::shareManage()->getGameMainScene();
    ASSERT_NE(nullptr, frame);
    replyWith(kStore, page(goodsList("a", 2)));
    pressAndAwaitReply([&] { tap(member<engine::MenuItemImage>(frame, "m_BackpackMenuItem")); });
    // The old bag remains the content until the new one replaces it. Without the comparison with
    // first, the wait would end at once on the old layer.
    ASSERT_TRUE(stepUntil([&] { return content<NewStoreLayer>() && content<NewStoreLayer>() != first; }));
    const StoreRequest sent = lastStoreRequest();
    EXPECT_EQ(StoreEnum_StoreRequestType_List, sent.requesttype());
    EXPECT_EQ(kAll, sent.storegoodstype());
    EXPECT_EQ(1, sent.pageno());
    EXPECT_EQ(kAll, bagData().storeGoodsType);
    // The list holds the newest record first: a0 was sent first and so ends up last.
    EXPECT_EQ((std::vector<std::string>{"a1", "a0"}), idsOf(bagData().goodsBuf));
    EXPECT_EQ(0u, bagData().spiritsBuf->count()) << "the bag starts from this page alone";
    EXPECT_TRUE(member<engine::Sprite>(frame, "m_StoreBG")->isVisible());
    EXPECT_FALSE(loadingShown());

    // With the bag already open, a second tap is given three frames in which a request could go
    // out, and the count must not move.
    const std::size_t sentBefore = requestsOf(kStore);
    tap(member<engine::MenuItemImage>(frame, "m_BackpackMenuItem"));
    m_engine.stepFrames(3);
    EXPECT_EQ(sentBefore, requestsOf(kStore)) << "the bag page shown is not asked again";
}

TEST_F(NewStoreLayerTest, AnotherTabListsItsPageOneAnewAndTheCurrentTabSendsNothing)
{
    NewStoreLayer* bag = openBag(page(mixedPage()));
    ASSERT_NE(nullptr, bag);
    // All comes last on purpose: the bag opens on it, and a tap on the current tab sends nothing,
    // so as the first entry it would leave the wait without a reply. The hero tab is the one with
    // a tip text of its own.
    const struct {
        const char* item;
        StoreEnum_StoreGoodsType tab;
        StoreEnum_GoodsTypeBuf kind;
        const char* tipsKey;
    } tabs[] = {
        {"m_Equipment", kEquipmentTab, StoreEnum_GoodsTypeBuf_EQUIPMENT, "Store_Extend_Tips"},
        {"m_Hero", kHeroTab, StoreEnum_GoodsTypeBuf_HERO, "Store_CallPartner_Tips"},
        {"m_Goods", kToolTab, StoreEnum_GoodsTypeBuf_TOOL, "Store_Extend_Tips"},
        {"m_Other", kOtherTab, StoreEnum_GoodsTypeBuf_MATERIAL, "Store_Extend_Tips"},
        {"m_All", kAll, StoreEnum_GoodsTypeBuf_TOOL, "Store_Extend_Tips"},
    };
    for (const auto& each : tabs) {
        SCOPED_TRACE(each.item);
        // What the list held before goes: coming back to a tab starts it again from page 1.
        bagData().getStoreBuf(each.tab)->addObject(GameGoods::create());
        replyWith(kStore, page(goodsList(each.item, 2, each.kind)));
        pressAndAwaitReply([&] { tap(tab(bag, each.item)); });
        awaitRows(bag);
        const StoreRequest sent = lastStoreRequest();
        EXPECT_EQ(StoreEnum_StoreRequestType_List, sent.requesttype());
        EXPECT_EQ(each.tab, sent.storegoodstype());
        EXPECT_EQ(1, sent.pageno());
        EXPECT_EQ(each.tab, bagData().storeGoodsType);
        EXPECT_TRUE(tab(bag, each.item)->isSelected());
        // Two and not three: the record planted above was dropped before the page's two were
        // added.
        EXPECT_EQ(2u, bagData().getStoreBuf(each.tab)->count());
        // Two records and the tip row.
        EXPECT_EQ(3u, bag->numberOfCellsInTableView(bag->getTable()));
        EXPECT_EQ(textOf(each.tipsKey), tipsText(bag));
        EXPECT_EQ(0, bag->getPageCount(each.tab)) << "a complete tab counts no page";
        EXPECT_FALSE(loadingShown());

        // The same tab is tapped again while it is current. It must neither send a request nor
        // lose its selected look.
        const std::size_t sentBefore = requestsOf(kStore);
        tap(tab(bag, each.item));
        m_engine.stepFrames(3);
        EXPECT_EQ(sentBefore, requestsOf(kStore));
        EXPECT_TRUE(tab(bag, each.item)->isSelected());
    }
}

TEST_F(NewStoreLayerTest, PullingPastTheEndAddsFullPagesBelowTheRowsInViewUntilAnEmptyPageEndsTheTab)
{
    // Ten records are a full page. The tab therefore stays open: no tip row yet, and one page
    // counted.
    NewStoreLayer* bag = openBag(page(goodsList("p1-", 10)));
    ASSERT_NE(nullptr, bag);
    EXPECT_EQ(10u, bag->numberOfCellsInTableView(bag->getTable())) << "a full page may have more behind it";
    EXPECT_EQ(1, bag->getPageCount(kAll));

    replyWith(kStore, page(goodsList("p2-", 10)));
    // Offset 0 is the lower end of the list, and a positive offset means it has been pulled past
    // that end. Only the latter asks for a page.
    pullTo(bag, 0.0f);
    m_engine.stepFrames(2);
    EXPECT_EQ(0u, requestsOf(kStore)) << "the end itself is no pull";
    pullTo(bag, 12.0f);
    EXPECT_TRUE(loadingShown());
    // A second pull while page 2 is still on its way. It sends nothing, but it does move the list,
    // so the offset check below starts from 30 and not from 12.
    pullTo(bag, 30.0f);
    ASSERT_TRUE(stepUntilRepliesHandled());
    m_engine.stepFrame();
    EXPECT_EQ(1u, requestsOf(kStore)) << "pulls before the reply ask for nothing";
    const StoreRequest sent = lastStoreRequest();
    EXPECT_EQ(StoreEnum_StoreRequestType_List, sent.requesttype());
    EXPECT_EQ(kAll, sent.storegoodstype());
    EXPECT_EQ(2, sent.pageno());
    EXPECT_EQ(20u, bag->numberOfCellsInTableView(bag->getTable()));
    EXPECT_EQ(2, bag->getPageCount(kAll));
    // Ten rows were added at the bottom, which pushes the older rows up by ten row heights.
    // Lowering the offset by the same amount keeps the visible rows in place.
    EXPECT_FLOAT_EQ(30.0f - 10 * kRowHeight, offsetY(bag)) << "the new rows grow below the rows in view";
    // Page 2 goes in front of page 1: the very first record stays at the back, and the last one
    // received is at the front.
    EXPECT_EQ("p1-0", idsOf(bagData().goodsBuf).back());
    EXPECT_EQ("p2-9", idsOf(bagData().goodsBuf).front());

    // Page 3 comes back empty. That is how a tab ends when its number of records is an exact
    // multiple of ten.
    replyWith(kStore, page({}));
    pullTo(bag, 0.0f);
    pressAndAwaitReply([&] { pullTo(bag, 5.0f); });
    EXPECT_EQ(3, lastStoreRequest().pageno());
    EXPECT_EQ(21u, bag->numberOfCellsInTableView(bag->getTable())) << "the empty page adds the tip row alone";
    // The tip row is the only new cell, so the offset drops by one row height, from 5 to 5 less
    // one row.
    EXPECT_FLOAT_EQ(5.0f - kRowHeight, offsetY(bag));
    // Only full pages are counted, so the empty third page leaves the count at 2.
    EXPECT_EQ(2, bag->getPageCount(kAll));

    pullTo(bag, 0.0f);
    pullTo(bag, 40.0f);
    m_engine.stepFrames(3);
    // The two requests are those for page 2 and page 3; the page the bag was opened with is not in
    // this count.
    EXPECT_EQ(2u, requestsOf(kStore)) << "a complete tab asks no more";
    EXPECT_FALSE(loadingShown());
}

TEST_F(NewStoreLayerTest, ShortAndEmptyFirstPagesEndTheTabAtOnce)
{
    // Three records give four cells, and none gives the tip row alone. In both cases the tab is
    // complete from the start, so a pull sends nothing.
    for (const int size : {3, 0}) {
        SCOPED_TRACE(size);
        NewStoreLayer* bag = openBag(page(goodsList("s", size)), kToolTab);
        ASSERT_NE(nullptr, bag);
        EXPECT_EQ(static_cast<unsigned int>(size) + 1, bag->numberOfCellsInTableView(bag->getTable()));
        EXPECT_EQ(textOf("Store_Extend_Tips"), tipsText(bag));
        // The count is taken before the pulls and compared afterwards, so requests from opening
        // the bag or from the earlier round do not matter.
        const std::size_t sent = requestsOf(kStore);
        pullTo(bag, 0.0f);
        pullTo(bag, 40.0f);
        m_engine.stepFrames(3);
        EXPECT_EQ(sent, requestsOf(kStore));
    }
}

TEST_F(NewStoreLayerTest, TheRefreshMovesTheOffsetByItsScrollMode)
{
    // 12 records of a complete tab: the last page brought 2 records and the tip row.
    const struct {
        NewStoreLayer::ReloadScrollMode mode;
        float shift;
    } modes[] = {
        {NewStoreLayer::kRowRemoved, kRowHeight},
        {NewStoreLayer::kKeepOffset, 0.0f},
        {NewStoreLayer::kPageAdded, -3 * kRowHeight},
    };
    NewStoreLayer* bag = openBag(page(goodsList("r", 12)));
    ASSERT_NE(nullptr, bag);
    for (const auto& each : modes) {
        SCOPED_TRACE(each.mode);
        // Every round starts again from -200, so the shift of one mode does not carry over into
        // the next.
        pullTo(bag, -200.0f);
        // The mode must be set before the reload, which uses it to place the list.
        bag->setReloadScrollMode(each.mode);
        bag->reloadStoreListView();
        // From -200, kRowRemoved ends one row height higher, kKeepOffset stays at -200, and
        // kPageAdded ends three row heights lower: two records beyond the first ten, plus the tip
        // row.
        EXPECT_FLOAT_EQ(-200.0f + each.shift, offsetY(bag));
        EXPECT_TRUE(bag->isPagingArmed());
    }
    pullTo(bag, -200.0f);
    // Measures where a plain table refresh puts the offset, without any correction by the bag. The
    // last mode has to end at this same value.
    const float top = [&] {
        bag->getTable()->updateData();
        return offsetY(bag);
    }();
    // Moves the list away again. Otherwise the offset left by the measurement would satisfy the
    // check even if the reload did nothing.
    pullTo(bag, -200.0f);
    bag->setReloadScrollMode(NewStoreLayer::kAsRefreshed);
    bag->reloadStoreListView();
    EXPECT_FLOAT_EQ(top, offsetY(bag)) << "mode 3 keeps what the refresh set";
    EXPECT_EQ(0u, requestsOf(kStore)) << "a refresh is never a pull";
}

TEST_F(NewStoreLayerTest, AnEquipmentRowOpensItsDetailAndItsButtonTheEnhanceContainerWhichReturnsToTheBag)
{
    NewStoreLayer* bag = openBag(page(mixedPage()));
    ASSERT_NE(nullptr, bag);
    StoreResponse detail = storetest::reply(StoreEnum_StoreRequestType_GetDetail, {goods("e1", StoreEnum_GoodsTypeBuf_EQUIPMENT)});
    replyWith(kStore, detail);
    // A tap on the row itself asks for the detail. The row's m_Strength button, used further down,
    // leads to the enhance request instead.
    pressAndAwaitReply([&] { tap(rowOf<EquipmentItem>(bag, 3)); });
    const StoreRequest asked = lastStoreRequest();
    EXPECT_EQ(StoreEnum_StoreRequestType_GetDetail, asked.requesttype());
    EXPECT_EQ(StoreEnum_GoodsTypeBuf_EQUIPMENT, asked.goodstypebuf());
    EXPECT_EQ("e1", asked.id());
    auto* popup = newestOnRunningScene<HeroPartnerEquitment>();
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(bag, popup->getNewStoreLayer());
    EXPECT_FALSE(popup->getSelectModeType()) << "the bag's mode: sell instead of strip";
    // Cell 3 less the tip row is list index 2, the last of the three entries.
    EXPECT_EQ(2, bag->getTouchedCellIndex()) << "the top row holds the record inserted first";
    // The popup is closed before the row's button is tapped, so that the tap meets the bag.
    ScenesManager::shareManage()->removeAllSubLayer();
    m_engine.stepFrame();

    EquipmentEnhanceResponse steps;
    // The reply repeats the request it answers, with the type and the id of the item whose button
    // is tapped.
    steps.mutable_request()->set_requesttype(EquipmentEnhanceEnum_RequestType_EnhanceIndex);
    steps.mutable_request()->set_equipmentid("e1");
    steps.set_resultttype(EquipmentEnhanceEnum_ResulttType_Success);
    equipmenttest::fillItem(steps.mutable_equipmentbuf(), "e1");
    replyWith(RequestEnum_Command_EquipmentEnhance, steps);
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(rowOf<EquipmentItem>(bag, 3), "m_Strength")); });
    EXPECT_EQ("e1", lastRequest<EquipmentEnhanceRequest>(RequestEnum_Command_EquipmentEnhance).equipmentid());
    ASSERT_TRUE(stepUntil([] { return content<EquipmentEnhanceLayer>() != nullptr; }));
    EquipmentEnhanceLayer* container = content<EquipmentEnhanceLayer>();
    EXPECT_TRUE(eCleanStoresEmpty) << "leaving the bag marks its lists for emptying";
    EXPECT_EQ(0u, bagData().goodsBuf->count());
    m_engine.stepFrame();

    // The way back needs a list reply of its own, since the bag's lists were emptied on leaving. A
    // new id, e7, stands for content the old bag never held.
    replyWith(kStore, page({goods("e7", StoreEnum_GoodsTypeBuf_EQUIPMENT)}));
    pressAndAwaitReply([&] { tap(member<engine::MenuItemImage>(container, "m_Return")); });
    const StoreRequest back = lastStoreRequest();
    EXPECT_EQ(StoreEnum_StoreRequestType_List, back.requesttype());
    // The bag was left on All but comes back on the equipment tab, at page 1.
    EXPECT_EQ(kEquipmentTab, back.storegoodstype());
    EXPECT_EQ(1, back.pageno());
    ASSERT_TRUE(stepUntil([] { return content<NewStoreLayer>() != nullptr; }));
    NewStoreLayer* again = content<NewStoreLayer>();
    awaitRows(again);
    EXPECT_EQ(kEquipmentTab, bagData().storeGoodsType);
    // One record and the tip row; the equipment is therefore in cell 1.
    EXPECT_EQ(2u, again->numberOfCellsInTableView(again->getTable()));
    EXPECT_NE(nullptr, rowOf<EquipmentItem>(again, 1));
}

TEST_F(NewStoreLayerTest, AHeroRowOpensTheCardWhereverTouchedAndAGoodsRowAsksForItsDetail)
{
    NewStoreLayer* bag = openBag(page(mixedPage()));
    ASSERT_NE(nullptr, bag);
    StoreResponse card = storetest::reply(StoreEnum_StoreRequestType_GetDetail, {goods("h1", StoreEnum_GoodsTypeBuf_HERO)});
    card.mutable_item(0)->mutable_goodsherobuf()->set_careertype(1);
    card.mutable_item(0)->mutable_goodsherobuf()->set_careername("Archer");
    card.mutable_item(0)->mutable_goodsherobuf()->set_name("Lan");
    replyWith(kStore, card);
    // The button inside the hero row is tapped here, not the row, and it still asks for the card's
    // detail. This differs from the equipment row, whose button has a request of its own.
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(rowOf<HeroItem>(bag, 2), "m_Call")); });
    StoreRequest asked = lastStoreRequest();
    EXPECT_EQ(StoreEnum_StoreRequestType_GetDetail, asked.requesttype());
    EXPECT_EQ(StoreEnum_GoodsTypeBuf_HERO, asked.goodstypebuf());
    EXPECT_EQ("h1", asked.id());
    auto* shown = newestOnRunningScene<HeroCardScene>();
    ASSERT_NE(nullptr, shown);
    // The name comes from the detail reply, which shows that the reply's hero data reached the
    // card.
    EXPECT_EQ("Lan", shown->getCardIndex()->name);
    ScenesManager::shareManage()->removeAllSubLayer();
    m_engine.stepFrame();

    StoreResponse detail = storetest::reply(StoreEnum_StoreRequestType_GetDetail, {goods("t1")});
    detail.mutable_item(0)->set_uselevel(12);
    replyWith(kStore, detail);
    pressAndAwaitReply([&] { tap(rowOf<GoodsItem>(bag, 1)); });
    asked = lastStoreRequest();
    EXPECT_EQ(StoreEnum_StoreRequestType_GetDetail, asked.requesttype());
    EXPECT_EQ(StoreEnum_GoodsTypeBuf_TOOL, asked.goodstypebuf());
    EXPECT_EQ("t1", asked.id());
    // The use level is set only in the detail reply, so finding 12 here proves that the detail was
    // taken over.
    EXPECT_EQ(12, bagData().getGoodsDetailList()->useLevel);
    // The tool is in cell 1, which is list index 0: it was the last record sent.
    EXPECT_EQ(0, bag->getTouchedCellIndex());

    const std::size_t sent = requestsOf(kStore);
    // Cell 0 is the tip row. The touch goes to its child node, and no request may follow.
    CUITableViewCell* tips = bag->getTable()->cellAtIndex(0);
    ASSERT_NE(nullptr, tips);
    tap(tips->getFirstChild());
    m_engine.stepFrames(3);
    EXPECT_EQ(sent, requestsOf(kStore)) << "the tip row asks nothing";
    EXPECT_TRUE(bag->isPagingArmed());
}

TEST_F(NewStoreLayerTest, ASortToastsItsTextThenListsPageOneAndCountsTheButtonDownFromTen)
{
    NewStoreLayer* bag = openBag(page(goodsList("x", 4)), kToolTab);
    ASSERT_NE(nullptr, bag);
    auto* sort = member<engine::ControlButton>(bag, "m_Clean");
    StoreResponse refused = storetest::reply(StoreEnum_StoreRequestType_Sort, {}, StoreEnum_StoreResulttType_Fail);
    refused.set_resultcontent("too soon");
    // The refused sort comes first, because an accepted one disables the button and would block
    // the second tap.
    replyWith(kStore, refused);
    pressAndAwaitReply([&] { tap(sort); });
    EXPECT_EQ(StoreEnum_StoreRequestType_Sort, lastStoreRequest().requesttype());
    EXPECT_EQ("too soon", testsupport::toastsOver(bag).back());
    m_engine.stepFrames(3);
    EXPECT_EQ(1u, requestsOf(kStore)) << "a refused sort lists nothing";
    EXPECT_TRUE(sort->isEnabled());

    StoreResponse sorted = storetest::reply(StoreEnum_StoreRequestType_Sort);
    sorted.set_resultcontent("sorted");
    replyWith(kStore, sorted);
    pressAndAwaitReply([&] { tap(sort); });
    EXPECT_EQ("sorted", testsupport::toastsOver(bag).back());
    // The three requests are the refused sort, the accepted sort and the list request that follows
    // it without another tap. That last one has to be waited for.
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kStore) == 3; }));
    EXPECT_FALSE(loadingShown()) << "the re-list runs without the overlay";
    const StoreRequest relist = lastStoreRequest();
    EXPECT_EQ(StoreEnum_StoreRequestType_List, relist.requesttype());
    EXPECT_EQ(kToolTab, relist.storegoodstype());
    EXPECT_EQ(1, relist.pageno());
    EXPECT_TRUE(eCleanStoresEmpty);

    // The title is read anew on every call, since it changes with each tick.
    auto title = [&] { return static_cast<engine::Label*>(sort->getTitleLabel())->getString(); };
    EXPECT_FALSE(sort->isEnabled());
    EXPECT_EQ("10", title());
    // Ten steps of one second take the title from 10 down to 0, and the button is still disabled
    // while 0 is shown.
    for (int shown = 9; shown >= 0; --shown) {
        m_engine.stepSeconds(1.0);
        EXPECT_EQ(std::to_string(shown), title());
        EXPECT_FALSE(sort->isEnabled());
    }
    // The eleventh second enables the button and restores its title.
    m_engine.stepSeconds(1.0);
    EXPECT_TRUE(sort->isEnabled()) << "back on the tick after 0";
    EXPECT_EQ("整理", title());
}

TEST_F(NewStoreLayerTest, AUseOnAllTakesAUsedUpStackAwayAndLowersTheUsedCells)
{
    NewStoreLayer* bag = openBag(page(goodsList("u", 3)));
    ASSERT_NE(nullptr, bag);
    StoreManager* manager = bag->getStoreManager();
    // The list is u2, u1, u0, so index 1 is the middle stack, u1.
    auto* stack = static_cast<GameGoods*>(bagData().goodsBuf->objectAtIndex(1));
    stack->count = 5;
    pullTo(bag, -50.0f);
    // The arguments are the count held, the count used and the list index: 5 less 2 leaves 3, so
    // the stack stays in the list.
    manager->useGoodsAtIndex(5, 2, 1);
    EXPECT_EQ(3, stack->count);
    EXPECT_EQ(3u, bagData().goodsBuf->count());
    EXPECT_FLOAT_EQ(-50.0f, offsetY(bag)) << "a changed count keeps the offset";
    EXPECT_EQ("容量: 3/50", text(bag, "m_capacity"));

    pullTo(bag, -50.0f);
    // 3 less 3 leaves nothing, so u1 is taken out of the list, and the total and the capacity text
    // go from 3 to 2.
    manager->useGoodsAtIndex(3, 3, 1);
    EXPECT_EQ((std::vector<std::string>{"u2", "u0"}), idsOf(bagData().goodsBuf));
    EXPECT_EQ(2, bagData().currentCount);
    EXPECT_EQ("容量: 2/50", text(bag, "m_capacity"));
    // The list became one row shorter. Raising the offset by one row height leaves the rows above
    // the gap in place, while those below move up.
    EXPECT_FLOAT_EQ(-50.0f + kRowHeight, offsetY(bag)) << "the rows above stay where they were";
    // Two records and the tip row.
    EXPECT_EQ(3u, bag->numberOfCellsInTableView(bag->getTable()));

    // Index 7 lies outside the two remaining records, so neither the list nor the total may
    // change.
    manager->useGoodsAtIndex(1, 1, 7);
    EXPECT_EQ(2u, bagData().goodsBuf->count()) << "a row outside the list pays nothing";
    EXPECT_EQ(2, bagData().currentCount);
}

TEST_F(NewStoreLayerTest, AUseOnGoodsOrOtherKeepsTheCapacityAndEquipmentOrHeroChangesNothing)
{
    for (const int tabIndex : {int(kToolTab), int(kOtherTab), int(kEquipmentTab), int(kHeroTab)}) {
        SCOPED_TRACE(tabIndex);
        // Only these two tabs react to a use here; on the equipment and hero tabs the same calls
        // must leave everything as it was.
        const bool goodsRows = tabIndex == kToolTab || tabIndex == kOtherTab;
        NewStoreLayer* bag = openBag(page(goodsList("g", 2)), tabIndex);
        ASSERT_NE(nullptr, bag);
        engine::Array* list = bagData().getStoreBuf(tabIndex);
        auto* first = static_cast<GameGoods*>(list->objectAtIndex(0));
        first->count = 4;
        bag->getStoreManager()->useGoodsAtIndex(4, 1, 0);
        // On a goods tab 4 less 1 leaves 3; elsewhere the count stays at 4.
        EXPECT_EQ(goodsRows ? 3 : 4, first->count);
        // Uses up the three that are left. A goods tab loses the record and keeps one, the others
        // keep both.
        bag->getStoreManager()->useGoodsAtIndex(3, 3, 0);
        EXPECT_EQ(goodsRows ? 1u : 2u, list->count());
        // The total stays at 2 even where a record was removed. This is the difference from a use
        // on All, which lowers it.
        EXPECT_EQ(2, bagData().currentCount);
        EXPECT_EQ("容量: 2/50", text(bag, "m_capacity"));
        // The table follows the list: its remaining records and the tip row.
        EXPECT_EQ(list->count() + 1, bag->numberOfCellsInTableView(bag->getTable()));
    }
}

TEST_F(NewStoreLayerTest, OnlyTheAnswerToTheRequestInFlightIsTaken)
{
    NewStoreLayer* bag = openBag(page(goodsList("p1-", 10)));
    ASSERT_NE(nullptr, bag);
    // Each reply reaches the bag while it waits for page 2. The first two carry three records, so
    // taking one of them by mistake would raise the list from 10 to 13.
    const struct {
        const char* name;
        std::string reply;
    } lost[] = {
        {"an answer to another bag request", testsupport::okReply(kStore, storetest::replyBytes(StoreEnum_StoreRequestType_Sort,
                                                                                                goodsList("z", 3)))},
        {"a reply of another command", testsupport::okReply(RequestEnum_Command_Hero,
                                                            testsupport::contentOf(page(goodsList("z", 3))))},
        {"a refused page", testsupport::okReply(kStore, testsupport::contentOf(page({}, StoreEnum_StoreResulttType_Fail)))},
    };
    for (const auto& each : lost) {
        SCOPED_TRACE(each.name);
        replyWithBytes(kStore, each.reply);
        // All rounds use the same bag, so each further pull also shows that the round before it
        // armed paging again.
        pullTo(bag, 0.0f);
        pressAndAwaitReply([&] { pullTo(bag, 20.0f); });
        // The page number follows from the one page counted so far. A lost answer does not raise
        // that count, so the next pull asks for page 2 again.
        EXPECT_EQ(2, lastStoreRequest().pageno()) << "the same page is asked again";
        EXPECT_EQ(10u, bagData().goodsBuf->count());
        EXPECT_EQ(1, bag->getPageCount(kAll));
        EXPECT_FALSE(bagData().noMoreByType[kAll]);
        EXPECT_TRUE(bag->isPagingArmed());
        EXPECT_FALSE(loadingShown());
    }
}

TEST_F(NewStoreLayerTest, AnEnhanceReplyThatDoesNotDecodeEndsItsWait)
{
    NewStoreLayer* bag = openBag(page({goods("e1", StoreEnum_GoodsTypeBuf_EQUIPMENT)}));
    ASSERT_NE(nullptr, bag);
    // The reply names the right command, but its content cannot be decoded. The wait for it must
    // end all the same, and the bag must stay open.
    replyWithBytes(RequestEnum_Command_EquipmentEnhance, testsupport::okReply(RequestEnum_Command_EquipmentEnhance, "\xff\xff"));
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(rowOf<EquipmentItem>(bag, 1), "m_Strength")); });
    EXPECT_EQ(bag, content<NewStoreLayer>());

    replyWith(kStore, page(goodsList("n", 2)));
    // If the enhance wait were still open, this list page could be taken for its answer. The two
    // records in the tool tab's list show that it was read as a page.
    pressAndAwaitReply([&] { tap(member<engine::MenuItemImage>(bag, "m_Goods")); });
    EXPECT_EQ(2u, bagData().spiritsBuf->count()) << "the next reply is read as what it answers";
    EXPECT_EQ(bag, content<NewStoreLayer>());
}

TEST_F(NewStoreLayerTest, AFailedRequestToastsItsTextOrTheTimeOutTextAndReArmsPaging)
{
    NewStoreLayer* bag = openBag(page(goodsList("p1-", 10)));
    ASSERT_NE(nullptr, bag);
    // A reply with a failure code in its header and no content.
    replyWithBytes(kStore, testsupport::replyBytes(testsupport::replyHeader(kStore, "500"), nullptr));
    pullTo(bag, 0.0f);
    pressAndAwaitReply([&] { pullTo(bag, 20.0f); });
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(bag->isPagingArmed());
    EXPECT_EQ(10u, bagData().goodsBuf->count());
    const std::vector<std::string> toasts = testsupport::toastsOver(bag);
    // Stops the test before back() is called on an empty list. The wording of the toast is left
    // open; it only has to have some text.
    ASSERT_FALSE(toasts.empty());
    EXPECT_FALSE(toasts.back().empty());

    // Calls the error handler directly, without any reply, which is the case that shows the
    // time-out text.
    bag->onExecuteHttpError(0, nullptr);
    EXPECT_EQ(textOf("NetWork_TimeOut"), testsupport::toastsOver(bag).back());
}

TEST_F(NewStoreLayerTest, LeavingEmptiesTheListsMarksThemForEmptyingAndGivesBackTheReplySlot)
{
    NewStoreLayer* bag = openBag(page(goodsList("l", 3)));
    ASSERT_NE(nullptr, bag);
    // A record in the list of a tab that is not open, to show that leaving empties every tab's
    // list and not just the current one.
    bagData().herosBuf->addObject(GameGoods::create());
    // Any other main layer will do; it is the replacement that makes the bag leave.
    ScenesManager::shareManage()->replaceMainSceneLayer(engine::Layer::create());
    m_engine.stepFrame();
    for (int tabIndex = 0; tabIndex < GoodsData::kTabCount; ++tabIndex) {
        EXPECT_EQ(0u, bagData().getStoreBuf(tabIndex)->count()) << tabIndex;
    }
    EXPECT_TRUE(eCleanStoresEmpty);
}

} // namespace newstorelayertest
} // namespace
