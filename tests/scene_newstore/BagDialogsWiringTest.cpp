/*
 * Follows the bag's rows and buttons into the count, details and expansion dialogs and checks what
 * each dialog is handed and what it changes in the bag afterwards. A dialog carries the bag and a
 * list index, and its reply alters the goods data, the table and the capacity text. Two index
 * rules run through the tests: a decoded page is held in reverse order, and table row 0 is the
 * extension tip, so list index i is row i + 1. The server's answer is set before the press that
 * needs it.
 */
#include "scene_newstore/BagFixture.h"

#include "Scene/NewStore/DevideLayer.h"
#include "Scene/NewStore/ExpandLayer.h"
#include "Scene/NewStore/ExpandSelector.h"
#include "Scene/NewStore/GoodsDetailsLayer.h"
#include "Scene/NewStore/GoodsItem.h"

#include "engine/base/Retained.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

namespace {

using storetest::goods;
using storetest::idsOf;

// The bag's rows and buttons leading to its dialogs, and what the dialogs tell the bag back.
class BagDialogsWiringTest : public BagFixture {
protected:
    // A tool stack of `count` of the sub-type.
    static GoodsBuf stack(const std::string& id, int count,
                          StoreEnum_ToolSubType subType = StoreEnum_ToolSubType_UNDEFINED, int canEat = 0)
    {
        // The eat count is set only when positive, so a stack made with 0 leaves the field out of
        // the message altogether.
        GoodsBuf buf = goods(id);
        buf.set_count(count);
        buf.set_toolsubtype(subType);
        if (canEat > 0) buf.set_caneatcount(canEat);
        return buf;
    }
    // Three tool stacks, "s0" of 5 on top; with the tip row the table shows s0 as row 3.
    NewStoreLayer* openBagOfStacks()
    {
        // The list holds {s2, s1, s0}, so s0 is index 2 and row 3, s1 is row 2 and s2 is row 1.
        // The capacity starts at 3/50.
        return openBag(page({stack("s0", 5), stack("s1", 1), stack("s2", 1)}));
    }
    // The count dialog behind the button of table row `row`.
    DevideLayer* pressRowButton(NewStoreLayer* bag, unsigned int row)
    {
        tap(member<engine::ControlButton>(rowOf<GoodsItem>(bag, row), "m_Build"));
        m_engine.stepFrame();
        // Null when the press opened no count dialog; sureWith checks for that before using it.
        return newestOnRunningScene<DevideLayer>();
    }
    // Sure on the dialog with the count shown, until its reply closed it.
    void sureWith(DevideLayer* shown, int count)
    {
        // A failed assertion here ends this helper only, and the calling test goes on to its next
        // line.
        ASSERT_NE(nullptr, shown);
        engine::Retained<DevideLayer> dialog;
        dialog = shown; // closing frees it
        // The count is written straight into the label, which is where sure takes it from, so the
        // slider need not be moved.
        member<engine::Label>(dialog, "m_Count")->setString(std::to_string(count).c_str());
        pressAndAwaitReply([&] { tap(member<engine::ControlButton>(dialog, "m_Sure")); });
        // The reply being handled is not enough: the dialog must also have left its parent before
        // the caller looks at the bag or presses another row.
        ASSERT_TRUE(stepUntil([&] { return dialog->getParent() == nullptr; }));
    }
    static StoreResponse result(StoreEnum_StoreRequestType type, const char* text)
    {
        StoreResponse reply = storetest::reply(type);
        reply.set_resultcontent(text);
        return reply;
    }
    static StoreResponse options()
    {
        StoreResponse reply = result(StoreEnum_StoreRequestType_ExtendIndex, "pick one");
        // Gives two options in this order, 5 cells and then 10, so the dialog's second option is
        // the one for 10.
        for (const int count : {5, 10}) {
            ExtendDesBuf* option = reply.add_extenddes();
            option->set_count(count);
            option->set_des(std::to_string(count) + " cells");
        }
        return reply;
    }
    // Buys the extension behind the button, the server raising the bag to `maxCount` cells.
    void buyExtension(engine::ControlButton* button, int maxCount)
    {
        // The reply states the new total and not the cells added: buying 10 on top of 50 is
        // answered with 60.
        StoreResponse bought = result(StoreEnum_StoreRequestType_Extend, "bigger");
        bought.set_maxcount(maxCount);
        replyWith(kStore, bought);
        pressAndAwaitReply([&] { tap(button); });
    }
    StoreRequest lastStoreRequest() { return lastRequest<StoreRequest>(kStore); }
};

TEST_F(BagDialogsWiringTest, ARowsButtonOpensTheCountDialogByToolKind)
{
    struct Case {
        const char* what;
        GoodsBuf record;
        int mode;
        int maximum;
        const char* key;
    };
    // The maximum is the stack's count except for power tools, which are held to what may still be
    // eaten: 6 with 4 left gives 4, and 6 with none left still gives 1. Power tools are keyed by
    // model id, "mp" for "p", and the rest by their own id.
    const Case cases[] = {
        {"box", stack("b", 3, StoreEnum_ToolSubType_BOX), DevideLayer::kOpenBox, 3, "b"},
        {"power, nothing left to eat", stack("p", 6, StoreEnum_ToolSubType_POWER), DevideLayer::kUsePowerTool, 1, "mp"},
        {"power, four left to eat", stack("q", 6, StoreEnum_ToolSubType_POWER, 4), DevideLayer::kUsePowerTool, 4, "mq"},
        {"anything else", stack("r", 7), DevideLayer::kRecycle, 7, "r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second stack puts the record at list index 1, since {record, z} is held as {z,
        // record}. Its button is thus in row 2, and an index of 0 passed by default would not go
        // unnoticed.
        NewStoreLayer* bag = openBag(page({c.record, stack("z", 1)}));
        ASSERT_NE(nullptr, bag);
        const std::size_t sent = requestsOf(kStore);
        DevideLayer* dialog = pressRowButton(bag, 2);
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(sent, requestsOf(kStore)) << "the button asks for no details";
        EXPECT_EQ(c.mode, dialog->devideType);
        EXPECT_EQ(c.maximum, dialog->maxUseCount);
        EXPECT_EQ(c.record.count(), dialog->goodsCount);
        EXPECT_EQ(c.key, dialog->goodsId);
        EXPECT_EQ(1, dialog->goodsIndex);
        EXPECT_EQ(bag, dialog->storeLayer);
        EXPECT_EQ(engine::Point(0.0f, -20.0f), dialog->getPosition());
        EXPECT_EQ(std::to_string(c.maximum), text(dialog, "m_Count"));
        // Closes the dialog, so the next case's lookup finds its own.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

TEST_F(BagDialogsWiringTest, ASaleOfAWholeStackTakesItsRowAndACellAwayWhilePartOfAStackKeepsIt)
{
    NewStoreLayer* bag = openBagOfStacks();
    ASSERT_NE(nullptr, bag);
    EXPECT_EQ("容量: 3/50", text(bag, "m_capacity"));
    replyWith(kStore, result(StoreEnum_StoreRequestType_Recycle, "sold"));

    // Selling 2 of 5 leaves s0 in its place at index 2 with a count of 3, and the bag still uses
    // three cells.
    sureWith(pressRowButton(bag, 3), 2);
    EXPECT_EQ(StoreEnum_StoreRequestType_Recycle, lastStoreRequest().requesttype());
    EXPECT_EQ(2, lastStoreRequest().count());
    EXPECT_EQ((std::vector<std::string>{"s2", "s1", "s0"}), idsOf(bagData().goodsBuf));
    EXPECT_EQ(3, static_cast<GameGoods*>(bagData().goodsBuf->objectAtIndex(2))->count);
    EXPECT_EQ("容量: 3/50", text(bag, "m_capacity"));
    EXPECT_EQ("sold", testsupport::toastsOver(engine::Director::instance().getRunningScene()).back());

    // The 3 that remain are now the whole stack, so s0 goes and the capacity drops to 2/50. The
    // table keeps three rows: the tip, s2 and s1.
    sureWith(pressRowButton(bag, 3), 3);
    EXPECT_EQ((std::vector<std::string>{"s2", "s1"}), idsOf(bagData().goodsBuf));
    EXPECT_EQ("容量: 2/50", text(bag, "m_capacity"));
    EXPECT_EQ(3u, bag->numberOfCellsInTableView(bag->getTable()));

    // The sale's reply, late for a later request of the bag, applies nothing more.
    pressAndAwaitReply([&] { tap(rowOf<GoodsItem>(bag, 2)); });
    // The server still answers with the sale, so the details request from this tap gets a Recycle
    // reply. Two records and 2/50 show that it was not applied again.
    EXPECT_EQ(2u, bagData().goodsBuf->count());
    EXPECT_EQ("容量: 2/50", text(bag, "m_capacity"));
}

TEST_F(BagDialogsWiringTest, APowerToolIsUsedByItsModelAndAnOpenedBoxListsTheTabAnew)
{
    // Held as {b, p}, so the power tool is row 2 and the box row 1.
    NewStoreLayer* bag = openBag(page({stack("p", 4, StoreEnum_ToolSubType_POWER, 2), stack("b", 2, StoreEnum_ToolSubType_BOX)}));
    ASSERT_NE(nullptr, bag);
    replyWith(kStore, result(StoreEnum_StoreRequestType_UsePowerTool, "eaten"));
    sureWith(pressRowButton(bag, 2), 2);
    const StoreRequest used = lastStoreRequest();
    EXPECT_EQ(StoreEnum_StoreRequestType_UsePowerTool, used.requesttype());
    EXPECT_EQ("mp", used.modelid());
    // Two of the four were used, and the record at index 1 keeps the other 2.
    EXPECT_EQ(2, static_cast<GameGoods*>(bagData().goodsBuf->objectAtIndex(1))->count);

    replyWith(kStore, result(StoreEnum_StoreRequestType_OpenBox, "opened"));
    // Opening the box leads to two requests, so their places are counted from here instead of
    // taking the last one.
    const std::size_t before = requestsOf(kStore);
    sureWith(pressRowButton(bag, 1), 1);
    // The box's reply sends the list at once: each request is read by its order.
    EXPECT_EQ(StoreEnum_StoreRequestType_OpenBox, requestOf<StoreRequest>(kStore, before).requesttype());
    const StoreRequest relist = requestOf<StoreRequest>(kStore, before + 1);
    EXPECT_EQ(StoreEnum_StoreRequestType_List, relist.requesttype());
    // The list asked for is that of the tab the bag is on, from page 1, because what a box yields
    // is not known to the client.
    EXPECT_EQ(StoreEnum_StoreGoodsType_ALL_TYPE, relist.storegoodstype());
    EXPECT_EQ(1, relist.pageno());
    EXPECT_TRUE(eCleanStoresEmpty) << "the page that comes back replaces every list";
    EXPECT_EQ(2u, bagData().goodsBuf->count()) << "the box's row waits for that page";
}

TEST_F(BagDialogsWiringTest, AGoodsRowOpensItsDetailsOverTheBagAndTheirSellReachesTheRow)
{
    NewStoreLayer* bag = openBagOfStacks();
    ASSERT_NE(nullptr, bag);
    StoreResponse detail = storetest::reply(StoreEnum_StoreRequestType_GetDetail, {stack("s1", 1)});
    replyWith(kStore, detail);
    // Row 2 is s1 at index 1; the pop-up has to keep both that index and the bag for a sale made
    // from it.
    pressAndAwaitReply([&] { tap(rowOf<GoodsItem>(bag, 2)); });
    auto* popup = newestOnRunningScene<GoodsDetailsLayer>();
    ASSERT_NE(nullptr, popup);
    ASSERT_NE(nullptr, popup->getGoods());
    EXPECT_EQ("s1", popup->getGoods()->id);
    EXPECT_EQ(1, popup->goodsIndex);
    EXPECT_EQ(bag, popup->storeLayer);
    EXPECT_EQ(engine::Point(0.0f, -30.0f), popup->getPosition());
    EXPECT_EQ(engine::Point(0.5f, 0.5f), popup->getAnchorPoint());
    EXPECT_EQ(5, popup->getZOrder());

    tap(member<engine::ControlButton>(popup, "m_Devide"));
    m_engine.stepFrame();
    DevideLayer* dialog = newestOnRunningScene<DevideLayer>();
    ASSERT_NE(nullptr, dialog);
    replyWith(kStore, result(StoreEnum_StoreRequestType_Recycle, "sold"));
    // One of one is the whole stack, so the row goes. It shows that the index survived two
    // dialogs: s1 is removed from the middle and its neighbours stay.
    sureWith(dialog, 1);
    EXPECT_EQ((std::vector<std::string>{"s2", "s0"}), idsOf(bagData().goodsBuf));
    EXPECT_EQ("容量: 2/50", text(bag, "m_capacity"));
}

TEST_F(BagDialogsWiringTest, TheExpandButtonOpensTheOptionsAndABoughtExpansionRewritesTheCapacity)
{
    NewStoreLayer* bag = openBagOfStacks();
    ASSERT_NE(nullptr, bag);
    replyWith(kStore, options());
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(bag, "m_Expand")); });
    const StoreRequest asked = lastStoreRequest();
    EXPECT_EQ(StoreEnum_StoreRequestType_ExtendIndex, asked.requesttype());
    // Asking for the options buys nothing, so the number of cells in the request is 0; the
    // purchase further down sends 10.
    EXPECT_EQ(0, asked.extendtimes());
    engine::Retained<ExpandLayer> dialog;
    dialog = newestOnRunningScene<ExpandLayer>(); // closing frees it
    ASSERT_NE(nullptr, dialog.get());
    EXPECT_EQ(ExpandLayer::kOpenedByBag, dialog->openType);
    EXPECT_EQ(bag, dialog->storeLayer);
    EXPECT_EQ(3, dialog->getZOrder());
    EXPECT_EQ("10 cells", text(dialog, "m_Extend2Des"));

    // The second option sends its own count, 10, while the capacity text takes the 60 from the
    // reply.
    buyExtension(member<engine::ControlButton>(dialog, "m_Expand2"), 60);
    EXPECT_EQ(10, lastStoreRequest().extendtimes());
    EXPECT_EQ("容量: 3/60", text(bag, "m_capacity"));
    EXPECT_EQ(nullptr, dialog->getParent());

    // Closing the dialog shows the capacity as the bag data holds it.
    replyWith(kStore, options());
    pressAndAwaitReply([&] { tap(member<engine::ControlButton>(bag, "m_Expand")); });
    dialog = newestOnRunningScene<ExpandLayer>();
    ASSERT_NE(nullptr, dialog.get());
    // The data is changed behind the bag's back, so 70 can show up only if closing the dialog
    // reads the data again.
    bagData().maxCount = 70;
    tap(member<engine::ControlButton>(dialog, "m_Close"));
    m_engine.stepFrame();
    EXPECT_EQ("容量: 3/70", text(bag, "m_capacity"));
}

TEST_F(BagDialogsWiringTest, AConfirmedExtensionOverTheBagRewritesItsCapacity)
{
    NewStoreLayer* bag = openBagOfStacks();
    ASSERT_NE(nullptr, bag);
    engine::Retained<ExpandSelector> confirm;
    // A confirmation for 3 cells, put over the bag by hand with no pointer to it set here. The
    // bag's text must still change once the purchase succeeds.
    confirm = ExpandSelectorLoader::load(ExpandSelector::kConfirm, 3);
    ASSERT_NE(nullptr, confirm.get());
    bag->addChild(confirm, 10);
    m_engine.stepFrame();
    buyExtension(member<engine::ControlButton>(confirm, "m_Sure"), 53);
    EXPECT_EQ(3, lastStoreRequest().extendtimes());
    // The three cells bought raise 50 to 53, and the three stacks still fill three of them.
    EXPECT_EQ("容量: 3/53", text(bag, "m_capacity"));
    EXPECT_EQ(nullptr, confirm->getParent());
}

} // namespace
