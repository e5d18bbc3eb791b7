/*
 * Tests the temporary store screen from its first page to the return to the bag, with the replies
 * coming from a loopback server. A page is decoded into the shared goods data, the screen builds
 * its rows from there, and a pull past the end or a button sends the next Store request. Tests
 * therefore register a reply before the action that asks for it, step the engine until the answer
 * has landed, and then compare requests, records, rows and toasts. The eCleanStoresEmpty flag is
 * shared with the bag and decides whether the next decoded page replaces the lists or adds to
 * them.
 */
#include "scene_equipment/EquipmentScreenFixture.h"

#include "support/StoreReplies.h"
#include "support/StoreResponder.h"

#include "AppShell/DataInfoFile.h"
#include "Data/GameGoods.h"
#include "Data/GoodsData.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/NewStore/ExpandLayer.h"
#include "Scene/NewStore/ExpandTips.h"
#include "Scene/NewStore/NewStoreLayer.h"
#include "Scene/NewStore/TGoodsItem.h"
#include "Scene/NewStore/TempStoreLayer.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"

#include "storeService.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using storetest::goodsList;
using storetest::idsOf;

constexpr auto kSuccess = StoreEnum_StoreResulttType_Success;
constexpr auto kFail = StoreEnum_StoreResulttType_Fail;
constexpr auto kList = StoreEnum_StoreRequestType_List;
constexpr auto kTempStoreIndex = StoreEnum_StoreRequestType_TempStoreIndex;
constexpr auto kAddToStore = StoreEnum_StoreRequestType_AddToStore;

// The temporary store as the bag's button opens it: its first page decoded into the goods data,
// then the navigator's show operation, over a server that answers each Store request by its type.
class TempStoreLayerTest : public EquipmentScreenFixture {
protected:
    static GoodsData& goods() { return *GameDataManager::shareManager()->getGoodsData(); }

    // The server answers every later Store request of the type with the reply (or the bytes).
    void answer(StoreEnum_StoreRequestType type, const StoreResponse& reply) { m_store.answer(type, reply); }
    void answerBytes(StoreEnum_StoreRequestType type, std::string bytes) { m_store.answerBytes(type, std::move(bytes)); }

    // A temporary-store page of the records, with the bag's capacity.
    static StoreResponse page(const std::vector<GoodsBuf>& items, StoreEnum_StoreResulttType result = kSuccess,
                              int used = 10, int capacity = 50)
    {
        // The two counts steer the add button: 49 of 50 leaves a free cell and the add is sent,
        // while 50 of 50 brings up the expansion notice instead. The default of 10 of 50 keeps the
        // bag out of the way.
        StoreResponse reply = storetest::reply(kTempStoreIndex, items, result);
        reply.set_currentcount(used);
        reply.set_maxcount(capacity);
        return reply;
    }

    // Opens the screen on the given page and returns it, or null when it does not become the
    // scene's content in time, so callers check the pointer first. The decode comes before the
    // show call because the screen takes its first rows from the goods data and sends no request
    // for them.
    TempStoreLayer* openStore(const StoreResponse& first)
    {
        // Set before the decode so that records left in the shared goods data by an earlier step
        // are dropped instead of being kept beside the new page.
        eCleanStoresEmpty = true;
        EXPECT_TRUE(GameDataManager::shareManager()->decodeGoodsProtoData(testsupport::contentOf(first)));
        ScenesManager::shareManage()->showTempStore();
        if (!stepUntil([] { return content<TempStoreLayer>() != nullptr; })) return nullptr;
        m_engine.stepFrame();
        TempStoreLayer* screen = content<TempStoreLayer>();
        // Row items can only be looked up once the table has built them, so the helper waits for
        // them here and tests may call row() straight away.
        if (screen && rows(screen) > 0) awaitRows(screen->getList());
        return screen;
    }
    TempStoreLayer* openStore(int records) { return openStore(page(goodsList("t", records))); }

    static unsigned int rows(TempStoreLayer* screen) { return screen->numberOfCellsInTableView(screen->getList()); }
    // Index 0 is the bottom row. A full page of ten has t0 at row 9 and t9 at row 0; a short page
    // of three has the tip at row 0, the last record at row 1 and the first at row 3.
    static TGoodsItem* row(TempStoreLayer* screen, unsigned int index)
    {
        return rowOf<TGoodsItem>(screen->getList(), index);
    }
    // The row shows the text of the tip key and no record.
    static bool isTipRow(TempStoreLayer* screen, unsigned int index)
    {
        // A cell that is not built, has no child or holds a goods item counts as no tip row.
        // Otherwise one of the direct child labels must carry exactly the text stored under the
        // tip key.
        CUITableViewCell* cell = screen->getList()->cellAtIndex(index);
        if (!cell || !cell->getFirstChild() || dynamic_cast<TGoodsItem*>(cell->getFirstChild())) return false;
        const std::string tip = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey(TempStoreLayer::kTipsKey);
        for (engine::Node* child : cell->getFirstChild()->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && label->getString() == tip) return true;
        }
        return false;
    }
    // The list is held in reverse server order: a page p0, p1, p2 reads back as p2, p1, p0, so
    // front() is the last record the server sent.
    static std::vector<std::string> records() { return idsOf(goods().goodsBuf); }

    // Pulls the list past its bottom end and waits until the request was answered.
    void pullAndAwaitReply(TempStoreLayer* screen)
    {
        // The pull goes to -1 first and then to 1, so that it crosses zero. Only the second step
        // is wrapped in the wait, since that is the one expected to send the request.
        pullTo(screen->getList(), -1.0f);
        pressAndAwaitReply([&] { pullTo(screen->getList(), 1.0f); });
    }
    StoreRequest lastStoreRequest() { return lastRequest<StoreRequest>(kStore); }

private:
    // Built on the base fixture's server, which exists by then because base classes are
    // constructed before members.
    testsupport::StoreResponder m_store{server()};
};

TEST_F(TempStoreLayerTest, AnEmptyStoreShowsOnlyTheTipRowAndAsksForNoPage)
{
    TempStoreLayer* screen = openStore(0);
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(99, screen->getZOrder());
    EXPECT_EQ(1u, rows(screen));
    EXPECT_TRUE(isTipRow(screen, 0));
    EXPECT_FALSE(eCleanStoresEmpty);

    // Zero records is a short page, so there is nothing further to ask for; the extra frames give
    // a wrongly sent request time to reach the server.
    pullTo(screen->getList(), 30.0f);
    m_engine.stepFrames(3);
    EXPECT_EQ(0u, requestsOf(kStore)) << "the store is complete";
}

TEST_F(TempStoreLayerTest, AFullPageShowsTenRowsInServerOrderAndAShortSecondPageReplacesItAboveTheTipRow)
{
    TempStoreLayer* screen = openStore(10);
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(10u, rows(screen)) << "no tip row under a full page";
    EXPECT_EQ(engine::Size(456, 104), screen->tableCellSizeForIndex(screen->getList(), 0));
    // Ten records without a tip row take the indexes 0 to 9, so 9 is the top row and 8 the one
    // beneath it.
    TGoodsItem* top = row(screen, 9);
    TGoodsItem* below = row(screen, 8);
    ASSERT_NE(nullptr, top) << "the list opens at its top";
    ASSERT_NE(nullptr, below);
    EXPECT_GT(centreOf(top).y, centreOf(below).y) << "row 0 at the bottom";
    EXPECT_EQ("goods t0", labelText(top, "m_Name")) << "the server's first record at the top";
    EXPECT_EQ("goods t1", labelText(below, "m_Name"));

    answer(kTempStoreIndex, page(goodsList("p", 3)));
    pullTo(screen->getList(), -1.0f);
    pullTo(screen->getList(), 1.0f);
    EXPECT_TRUE(loadingShown());
    // This further pull happens while the loading sign is still up. The request count checked
    // after the reply shows that it sent nothing of its own.
    pullTo(screen->getList(), 20.0f);
    // Both conditions are needed: the three records show that the page was decoded, and the hidden
    // loading sign shows that the screen has finished with the reply.
    ASSERT_TRUE(stepUntil([&] { return records().size() == 3 && !loadingShown(); }));
    m_engine.stepFrame();
    EXPECT_EQ(1u, requestsOf(kStore)) << "pulls while the page is out ask for nothing";
    const StoreRequest sent = lastStoreRequest();
    EXPECT_EQ(kTempStoreIndex, sent.requesttype());
    EXPECT_EQ(2, sent.pageno());
    EXPECT_FALSE(sent.has_storegoodstype());

    EXPECT_EQ((std::vector<std::string>{"p2", "p1", "p0"}), records()) << "the page replaced the list";
    // Three records and the tip row make four.
    EXPECT_EQ(4u, rows(screen));
    EXPECT_TRUE(isTipRow(screen, 0)) << "the tip row at the bottom";
    ASSERT_NE(nullptr, row(screen, 3));
    EXPECT_EQ("goods p0", labelText(row(screen, 3), "m_Name"));

    pullTo(screen->getList(), -1.0f);
    pullTo(screen->getList(), 30.0f);
    m_engine.stepFrames(3);
    EXPECT_EQ(1u, requestsOf(kStore)) << "a short page ends the paging";
}

TEST_F(TempStoreLayerTest, ARowShowsKindLevelOrDescriptionPriceAndCount)
{
    const struct {
        const char* name;
        StoreEnum_GoodsTypeBuf type;
        const char* kind;
        const char* caption;
        const char* level;
    } cases[] = {
        {"equipment", StoreEnum_GoodsTypeBuf_EQUIPMENT, "(装备)", "强化:", "+3"},
        {"hero card", StoreEnum_GoodsTypeBuf_HERO, "(英雄)", "描述:", "a brave one"},
        {"drug", StoreEnum_GoodsTypeBuf_DRUG, "(物品)", "描述:", "a brave one"},
    };
    std::vector<GoodsBuf> items;
    // Each record carries both an enhancement name and a description, so the text in the level
    // label shows which of the two the goods type selected.
    for (const auto& c : cases) {
        GoodsBuf item = storetest::goods(c.name, c.type);
        item.set_count(7);
        item.set_recycleprice(25);
        item.mutable_equipmentdetail()->set_enhancename("+3");
        item.mutable_goodsdetailbuf()->set_description("a brave one");
        items.push_back(item);
    }
    TempStoreLayer* screen = openStore(page(items));
    ASSERT_NE(nullptr, screen);
    ASSERT_EQ(4u, rows(screen));
    for (unsigned int i = 0; i < 3; ++i) {
        // Rows run from the bottom up and the tip takes row 0, so the cases are read backwards: i
        // = 0 is row 1 with the drug, i = 2 is row 3 with the equipment.
        const auto& c = cases[2 - i];
        SCOPED_TRACE(c.name);
        TGoodsItem* shown = row(screen, i + 1);
        ASSERT_NE(nullptr, shown);
        EXPECT_EQ(std::string("goods ") + c.name, labelText(shown, "m_Name"));
        EXPECT_EQ(c.kind, labelText(shown, "m_Type"));
        EXPECT_EQ(c.caption, labelText(shown, "m_LevelTips"));
        EXPECT_EQ(c.level, labelText(shown, "m_Level"));
        EXPECT_EQ("25银两", labelText(shown, "m_Price"));
        EXPECT_EQ("7", labelText(shown, "m_Count"));
        engine::Label* name = member<engine::Label>(shown, "m_Name");
        // The kind label has no fixed place; its x must equal the name's x plus the name's width,
        // so a longer name pushes it to the right.
        EXPECT_FLOAT_EQ(name->getPosition().x + name->getContentSize().width,
                        member<engine::Label>(shown, "m_Type")->getPosition().x)
            << "the kind follows the name";
    }
}

TEST_F(TempStoreLayerTest, TimeLeftIsWholeDaysAndHoursToTheDeadlineOnTheClock)
{
    // The first case is 194340 seconds ahead: two days take 172800, the remaining 21540 hold five
    // full hours, and the last 3540 seconds are dropped. A deadline already 7200 seconds past
    // shows zeros, not negative numbers.
    const std::int64_t now = testsupport::FakeClock::kStartSeconds;
    const struct {
        const char* name;
        std::int64_t deadlineSeconds;
        const char* shown;
    } cases[] = {
        {"two days, five hours and some minutes", now + 2 * 86400 + 5 * 3600 + 59 * 60, "2天5小时后过期"},
        {"under an hour", now + 3599, "0天0小时后过期"},
        {"a deadline passed", now - 7200, "0天0小时后过期"},
    };
    std::vector<GoodsBuf> items;
    for (const auto& c : cases) {
        GoodsBuf item = storetest::goods(c.name);
        // Deadlines are in milliseconds. The extra 999 guards against rounding up: 3599.999
        // seconds must still read as zero hours, although the nearest second would make a full
        // hour.
        item.set_deadline(c.deadlineSeconds * 1000 + 999);
        items.push_back(item);
    }
    TempStoreLayer* screen = openStore(page(items));
    ASSERT_NE(nullptr, screen);
    for (unsigned int i = 0; i < 3; ++i) {
        SCOPED_TRACE(cases[2 - i].name);
        ASSERT_NE(nullptr, row(screen, i + 1));
        EXPECT_EQ(cases[2 - i].shown, labelText(row(screen, i + 1), "m_EffectiveTime"));
    }
}

TEST_F(TempStoreLayerTest, AddingWithAFreeCellMovesTheRecordThenReadsPageOneAgainAFrameLater)
{
    TempStoreLayer* screen = openStore(page(goodsList("t", 10), kSuccess, 49, 50));
    ASSERT_NE(nullptr, screen);
    // The second page is full as well, so the screen stands on page 2 with paging still open when
    // the add is made. That makes the later return to page 1 visible.
    answer(kTempStoreIndex, page(goodsList("p", 10)));
    pullAndAwaitReply(screen);
    ASSERT_EQ(2, screen->getPageCounter());
    ASSERT_NE(nullptr, row(screen, 9)) << "page 2 shown from its top";
    EXPECT_EQ("goods p0", labelText(row(screen, 9), "m_Name"));

    StoreResponse added = storetest::reply(kAddToStore);
    added.set_resultcontent("moved");
    answer(kAddToStore, added);
    // From here on the same request type answers with the first page again. Both replies are in
    // place before the tap, because the re-read follows the add without further action by the
    // test.
    answer(kTempStoreIndex, page(goodsList("t", 10)));
    TGoodsItem* top = row(screen, 9);
    ASSERT_NE(nullptr, top);
    tap(member<engine::ControlButton>(top, "m_AddToStore"));
    // Request one was the pull for page 2 and request two is the add. The re-read goes out a frame
    // later, so stopping at exactly two lets the last request be inspected as the add.
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kStore) == 2; }));
    const StoreRequest add = lastStoreRequest();
    EXPECT_EQ(kAddToStore, add.requesttype());
    EXPECT_EQ("p0", add.id());
    EXPECT_EQ(0, add.count());

    ASSERT_TRUE(stepUntil([&] { return requestsOf(kStore) == 3; }));
    EXPECT_EQ((std::vector<std::string>{"moved"}), toasts(screen));
    const StoreRequest again = lastStoreRequest();
    EXPECT_EQ(kTempStoreIndex, again.requesttype());
    EXPECT_EQ(1, again.pageno());
    // Both pages hold ten records, so the size alone cannot tell them apart; the front changing
    // from p9 to t9 shows that page one has arrived.
    ASSERT_TRUE(stepUntil([&] { return records().size() == 10 && records().front() == "t9" && !loadingShown(); }));
    m_engine.stepFrame();
    EXPECT_EQ(1, screen->getPageCounter());

    // With the counter back at 1, the next pull must ask for 1 + 1 = 2. A counter left at 2 would
    // ask for page 3 and skip a page.
    answer(kTempStoreIndex, page(goodsList("p", 3)));
    pullAndAwaitReply(screen);
    EXPECT_EQ(2, lastStoreRequest().pageno()) << "the next pull asks for page 2 again";
}

TEST_F(TempStoreLayerTest, AddingWithAFullBagOffersTheExpansionWhoseOptionsOpenOverTheStore)
{
    TempStoreLayer* screen = openStore(page(goodsList("t", 2), kSuccess, 50, 50));
    ASSERT_NE(nullptr, screen);
    // Two records give three rows, so row 1 is t1, the lowest record above the tip.
    ASSERT_NE(nullptr, row(screen, 1));
    tap(member<engine::ControlButton>(row(screen, 1), "m_AddToStore"));
    m_engine.stepFrames(2);
    ExpandTips* tips = newestOnRunningScene<ExpandTips>();
    ASSERT_NE(nullptr, tips);
    EXPECT_EQ(screen, tips->owner);
    EXPECT_EQ(tips->getFullTips(), labelText(tips, "m_Result"));
    EXPECT_EQ(0u, requestsOf(kStore)) << "a full bag sends no add";

    StoreResponse options = storetest::reply(StoreEnum_StoreRequestType_ExtendIndex);
    for (int count : {5, 10}) {
        ExtendDesBuf* option = options.add_extenddes();
        option->set_count(count);
        option->set_des("+" + std::to_string(count));
    }
    answer(StoreEnum_StoreRequestType_ExtendIndex, options);
    pressAndAwaitReply([&] { tips->onSurePressed(nullptr, 0); });
    const StoreRequest sent = lastStoreRequest();
    EXPECT_EQ(StoreEnum_StoreRequestType_ExtendIndex, sent.requesttype());
    EXPECT_FALSE(sent.has_extendtimes());
    EXPECT_EQ(2u, goods().extendDesBuf->count());
    // Only direct children of the store are searched, which proves the parent as well as the
    // opening of the dialog.
    ExpandLayer* dialog = nullptr;
    for (engine::Node* child : screen->getChildren()) {
        if (auto* expand = dynamic_cast<ExpandLayer*>(child)) dialog = expand;
    }
    ASSERT_NE(nullptr, dialog) << "the expansion dialog opens over the store, as its child";
    EXPECT_EQ(ExpandLayer::kOpenedByTempStore, dialog->openType);
    EXPECT_EQ(nullptr, dialog->storeLayer);
}

TEST_F(TempStoreLayerTest, ARefusedAddReadsNothingAgain)
{
    TempStoreLayer* screen = openStore(page(goodsList("t", 2), kSuccess, 49, 50));
    ASSERT_NE(nullptr, screen);
    StoreResponse refused = storetest::reply(kAddToStore, {}, kFail);
    refused.set_resultcontent("expired");
    answer(kAddToStore, refused);
    pressAndAwaitReply([&] { screen->sendAddToPakageRequest("t1"); });
    // A successful add reads page one again a frame later, so three frames are enough for a wrong
    // re-read to show up in the count.
    m_engine.stepFrames(3);
    EXPECT_EQ(1u, requestsOf(kStore));
    EXPECT_EQ((std::vector<std::string>{"expired"}), toasts(screen));
    EXPECT_EQ((std::vector<std::string>{"t1", "t0"}), records());
}

TEST_F(TempStoreLayerTest, ARefusedLateOrLostPageKeepsTheListAndThePagingGoesOn)
{
    // The refused page still carries three records. Had they been stored, the list would no longer
    // hold the ten it is checked for below.
    StoreResponse refused = page(goodsList("x", 3), kFail);
    refused.set_resultcontent("busy");
    const struct {
        const char* name;
        std::string reply;
        std::vector<std::string> toasts;
    } cases[] = {
        {"a refused page", testsupport::okReply(kStore, testsupport::contentOf(refused)), {"busy"}},
        {"an add's answer arriving late", testsupport::okReply(kStore, storetest::replyBytes(kAddToStore, goodsList("x", 3))), {}},
        {"a reply of another command", otherCommand(page(goodsList("x", 3))), {}},
        {"a reply that does not read", testsupport::okReply(kStore, "\x0a\x02zz"), {}},
        {"a server error", serverError(kStore), {}},
    };
    TempStoreLayer* screen = openStore(10);
    ASSERT_NE(nullptr, screen);
    // All cases run on one open screen, so each must leave the counter at 1 and the paging armed;
    // otherwise the next case's pull would not ask for page 2.
    for (const auto& lost : cases) {
        SCOPED_TRACE(lost.name);
        answerBytes(kTempStoreIndex, lost.reply);
        pullAndAwaitReply(screen);
        EXPECT_EQ(2, lastStoreRequest().pageno());
        EXPECT_EQ(goodsList("t", 10).size(), records().size());
        EXPECT_EQ("t9", records().front());
        EXPECT_EQ(10u, rows(screen));
        EXPECT_EQ(1, screen->getPageCounter());
        EXPECT_TRUE(screen->isPagingArmed());
        EXPECT_EQ(lost.toasts, toasts(screen));
        EXPECT_EQ(screen, content<TempStoreLayer>());
        // Clears any box a case has opened and lets its toast run out, because the next case
        // compares the complete list of toasts.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepSeconds(2.0);
    }
}

TEST_F(TempStoreLayerTest, ATransportErrorShowsTheTimeOutTextAndLetsTheListAskAgain)
{
    TempStoreLayer* screen = openStore(10);
    ASSERT_NE(nullptr, screen);
    // With the server stopped no reply can arrive, so the test waits for the message box instead
    // of using pullAndAwaitReply.
    server().stop();
    pullTo(screen->getList(), -1.0f);
    pullTo(screen->getList(), 1.0f);
    ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<WindowsTips>() != nullptr; }));
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(screen->isPagingArmed());
    EXPECT_EQ(10u, rows(screen));
    EXPECT_EQ(screen, content<TempStoreLayer>());
}

TEST_F(TempStoreLayerTest, ReturningAsksForTheBagsFirstAllPageThatReplacesEveryList)
{
    TempStoreLayer* screen = openStore(4);
    ASSERT_NE(nullptr, screen);
    // Starts from another tab so that the change back to the all tab on return can be seen.
    goods().storeGoodsType = StoreEnum_StoreGoodsType_EQUIPMENT_Type;
    answer(kList, storetest::reply(kList, goodsList("b", 10)));
    pressAndAwaitReply([&] { tap(member<engine::MenuItemImage>(screen, "m_TReturnItem")); });
    const StoreRequest sent = lastStoreRequest();
    EXPECT_EQ(kList, sent.requesttype());
    EXPECT_EQ(StoreEnum_StoreGoodsType_ALL_TYPE, sent.storegoodstype());
    EXPECT_EQ(1, sent.pageno());
    EXPECT_EQ(StoreEnum_StoreGoodsType_ALL_TYPE, goods().storeGoodsType);
    // The store held four records and the bag's page has ten; a list that was added to instead of
    // replaced would hold fourteen.
    EXPECT_EQ(goodsList("b", 10).size(), records().size()) << "only the bag's page 1, no waiting goods";
    EXPECT_EQ("b9", records().front());
    ASSERT_TRUE(stepUntil([] { return content<NewStoreLayer>() != nullptr; }));
    EXPECT_FALSE(goods().backFromTempStore) << "the bag read the keep-caches flag once";
    EXPECT_FALSE(eCleanStoresEmpty) << "the bag's next page adds to its first";
    EXPECT_EQ(goodsList("b", 10).size(), records().size());
}

TEST_F(TempStoreLayerTest, TheBagsButtonOpensTheStoreOnItsFirstPageWhileARefusedPageKeepsTheBag)
{
    // The bag is opened from its own decoded page first, since the button under test sits on the
    // bag. The flag makes that page start from empty lists.
    eCleanStoresEmpty = true;
    ASSERT_TRUE(GameDataManager::shareManager()->decodeGoodsProtoData(
        testsupport::contentOf(storetest::reply(kList, goodsList("b", 10)))));
    ScenesManager::shareManage()->showNewStoreScene();
    ASSERT_TRUE(stepUntil([] { return content<NewStoreLayer>() != nullptr; }));
    m_engine.stepFrame();
    NewStoreLayer* bag = content<NewStoreLayer>();

    // The refused page has no records, so if it were decoded into the lists the bag's ten would be
    // lost.
    StoreResponse refused = page({}, kFail);
    refused.set_resultcontent("closed");
    answer(kTempStoreIndex, refused);
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(bag, "m_TempStore")); });
    m_engine.stepFrames(2);
    EXPECT_EQ(bag, content<NewStoreLayer>());
    EXPECT_EQ((std::vector<std::string>{"closed"}), toasts(bag));
    EXPECT_EQ(goodsList("b", 10).size(), records().size());

    // The same button is pressed again with only the reply changed, which also shows that the
    // refusal left it usable.
    answer(kTempStoreIndex, page(goodsList("t", 3)));
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(bag, "m_TempStore")); });
    const StoreRequest sent = lastStoreRequest();
    EXPECT_EQ(kTempStoreIndex, sent.requesttype());
    EXPECT_EQ(1, sent.pageno());
    ASSERT_TRUE(stepUntil([] { return content<TempStoreLayer>() != nullptr; }));
    m_engine.stepFrame();
    EXPECT_EQ((std::vector<std::string>{"t2", "t1", "t0"}), records()) << "the bag left the store's page";
    EXPECT_EQ(4u, rows(content<TempStoreLayer>()));
}

TEST_F(TempStoreLayerTest, LeavingHasTheNextListDecodeEmptyTheLists)
{
    TempStoreLayer* screen = openStore(3);
    ASSERT_NE(nullptr, screen);
    // Checked while the store is open, so the true value after the scene change can only come from
    // leaving.
    EXPECT_FALSE(eCleanStoresEmpty);
    ScenesManager::shareManage()->showGameMainScene();
    m_engine.stepFrame();
    EXPECT_TRUE(eCleanStoresEmpty);
}

} // namespace
