/*
 * Drives the equipment sale pop-up with taps and list pulls and checks what it shows, sends and
 * keeps. Each test first decodes an ONSOLD page into the shared equipment data, then opens the
 * pop-up and waits for its rows, because the list takes no touch while they slide in. Replies are
 * set before the press that needs them. Results are read from labels, row marks, the selection,
 * the toasts and the requests the server recorded. The equipment data is one shared holder, so a
 * page that the pop-up loads itself also changes how many rows the helpers look at.
 */
#include "scene_equipment/EquipmentScreenFixture.h"

#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Equipment/EquipmentMainLayer.h"
#include "Scene/Equipment/EquipmentSaleLayer.h"
#include "Scene/Equipment/EquipmentSelectListItem.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using equipmenttest::ids;
using equipmenttest::listPage;
using equipmenttest::saleReply;

// The type of the opening page, and the type a refresh after a sale or a next page has to ask for
// again.
constexpr auto kOnSold = EquipmentEnum_EquipmentListType_ONSOLD;

class EquipmentSaleLayerTest : public EquipmentScreenFixture {
protected:
    // The sale pop-up over page 1 of the ONSOLD list, priced as given, one frame past its entering.
    EquipmentSaleLayer* openSale(const std::vector<int>& prices)
    {
        // One entry per price, with ids counted from 0: openSale({100, 250}) lists id0 at 100 and
        // id1 at 250.
        EquipmentResponse page = listPage(1, kOnSold, ids(0, static_cast<int>(prices.size())));
        for (std::size_t i = 0; i < prices.size(); ++i)
            page.mutable_equipmentbuf(static_cast<int>(i))->set_recycleprice(prices[i]);
        return openSale(page);
    }
    EquipmentSaleLayer* openSale(const EquipmentResponse& page)
    {
        // The show call below takes no list, so the page has to be in the shared data before it.
        EXPECT_TRUE(data().decodeEquipmentListProtoData(testsupport::contentOf(page)));
        ScenesManager::shareManage()->showEquipmentSaleLayer();
        m_engine.stepFrame();
        EquipmentSaleLayer* sale = newestOnRunningScene<EquipmentSaleLayer>();
        // A missing pop-up is returned as null, which the tests assert against before using it. A
        // failed wait in awaitRows leaves only that function; the test is marked failed but still
        // gets the layer.
        if (sale) awaitRows(sale->getList());
        return sale;
    }

    static EquipmentSelectListItem* row(EquipmentSaleLayer* sale, unsigned int index)
    {
        return rowOf<EquipmentSelectListItem>(sale->getList(), index);
    }
    static std::vector<bool> marks(EquipmentSaleLayer* sale)
    {
        std::vector<bool> marked;
        // Goes by the entries in the data, not by the cells on screen. A row without a cell gives
        // false, so false can mean unmarked or not shown.
        for (unsigned int i = 0; i < static_cast<unsigned int>(data().getEquipmentListSize()); ++i) {
            EquipmentSelectListItem* shownRow = row(sale, i);
            marked.push_back(shownRow && shownRow->isSelected());
        }
        return marked;
    }
    static std::vector<std::string> selectedIds(EquipmentSaleLayer* sale)
    {
        std::vector<std::string> picked;
        // The ids come in the order the selection holds them, and the tests compare that order
        // too.
        for (engine::Ref* record : *sale->getSelection()) picked.push_back(static_cast<Equipment*>(record)->id);
        return picked;
    }
    void pressSale(EquipmentSaleLayer* sale) { tap(member<engine::ControlButton>(sale, "m_Sale")); }
};

TEST_F(EquipmentSaleLayerTest, ThePopUpStandsAtItsPlaceWithItsButtonsAboveIt)
{
    EquipmentSaleLayer* sale = openSale({100});
    ASSERT_NE(nullptr, sale);
    EXPECT_EQ(engine::Point(0, 82), sale->getPosition());
    EXPECT_EQ(engine::Size(436, 84), sale->tableCellSizeForIndex(sale->getList(), 0));
    EXPECT_EQ("0", labelText(sale, "m_Money"));
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // A control stands above the pop-up for touches by having a priority one less than the layer's
    // own; the button, the return menu and the list are all held to that.
    EXPECT_EQ(sale->getTouchPriority() - 1, dispatcher.getPriority(member<engine::ControlButton>(sale, "m_Sale")));
    EXPECT_EQ(sale->getTouchPriority() - 1, dispatcher.getPriority(member<engine::Menu>(sale, "m_ReturnMenu")));
    EXPECT_EQ(sale->getTouchPriority() - 1, dispatcher.getPriority(sale->getList()));
    // The list is placed relative to the frame, 10 points to the right at the same height, so the
    // check holds wherever the frame itself stands.
    const engine::Point frame = member<engine::Node>(sale, "m_ContentBG")->getPosition();
    EXPECT_EQ(engine::Point(frame.x + 10, frame.y), sale->getList()->getPosition());
}

TEST_F(EquipmentSaleLayerTest, TheSelectionDecidesTheTotalAndHoldsEachItemOnce)
{
    EquipmentSaleLayer* sale = openSale({100, 250});
    ASSERT_NE(nullptr, sale);
    tap(row(sale, 0));
    EXPECT_EQ("100", labelText(sale, "m_Money"));
    tap(row(sale, 1));
    EXPECT_EQ("350", labelText(sale, "m_Money"));
    // A tap on a marked row takes its price off again: 350 - 100 = 250.
    tap(row(sale, 0));
    EXPECT_EQ("250", labelText(sale, "m_Money"));
    EXPECT_EQ((std::vector<bool>{false, true}), marks(sale));
    // Picking id0 again puts it behind id1, so the selection follows the order of picking and not
    // that of the rows.
    tap(row(sale, 0));
    EXPECT_EQ("350", labelText(sale, "m_Money"));
    EXPECT_EQ((std::vector<std::string>{"id1", "id0"}), selectedIds(sale));

    // A refreshed row shows no mark; its record stays picked and is counted once.
    sale->getList()->reloadData();
    EXPECT_EQ((std::vector<bool>{false, false}), marks(sale));
    awaitRows(sale->getList());
    // The row came back unmarked, so this tap marks it instead of clearing it. Its record is still
    // picked; a second entry for it would give 350 + 250 = 600 and a count of 3.
    tap(row(sale, 1));
    EXPECT_EQ("350", labelText(sale, "m_Money"));
    EXPECT_EQ(2u, sale->getSelection()->count());
}

TEST_F(EquipmentSaleLayerTest, TotalsBeyondThirtyTwoBitsAreKept)
{
    // The first price is the largest 32 bit int, 2147483647. Adding 1000 gives 2147484647, which
    // an int can no longer hold.
    EquipmentSaleLayer* sale = openSale({std::numeric_limits<int>::max(), 1000});
    ASSERT_NE(nullptr, sale);
    tap(row(sale, 0));
    tap(row(sale, 1));
    EXPECT_EQ("2147484647", labelText(sale, "m_Money"));
    // The number is checked beside its text, since either could be narrowed without the other.
    EXPECT_EQ(2147484647LL, sale->getTotal());
}

TEST_F(EquipmentSaleLayerTest, AnUnsellableItemIsExplainedAndANothingPickedSaleSendsNothing)
{
    EquipmentResponse page = listPage(1, kOnSold, ids(0, 2));
    // The reason is what sets this entry apart from its neighbour: a tap on it shows the text and
    // leaves the row unpicked.
    page.mutable_equipmentbuf(0)->set_reason("Worn");
    EquipmentSaleLayer* sale = openSale(page);
    ASSERT_NE(nullptr, sale);
    tap(row(sale, 0));
    pressSale(sale);
    m_engine.stepFrames(3);
    // The first text answers the tap on the entry with a reason, the second the sale button. The
    // second can only come if the tap left the selection empty.
    EXPECT_EQ((std::vector<std::string>{"Worn", "请先选择要出售的装备"}), toasts(sale));
    EXPECT_EQ((std::vector<bool>{false, false}), marks(sale));
    EXPECT_EQ(0u, server().requestCount());
}

TEST_F(EquipmentSaleLayerTest, ASaleSendsTheIdsAndOnSuccessReloadsTheListWithTheServersText)
{
    EquipmentSaleLayer* sale = openSale({100, 250, 40});
    ASSERT_NE(nullptr, sale);
    replyWith(kStore, saleReply(StoreEnum_StoreResulttType_Success, "Sold for 350"));
    // Answers the reload that follows a successful sale; only the unsold id2 is left in it.
    replyWith(kEquipment, listPage(1, kOnSold, {"id2"}));
    // Row 1 goes first so that the ids sent, id1 then id0, tell the order of picking from the
    // order of the list.
    tap(row(sale, 1));
    tap(row(sale, 0));
    pressSale(sale);
    EXPECT_FALSE(loadingShown()) << "the sale shows no overlay";
    // Waiting for the request alone would be too early: the list changes only when the reply has
    // been handled, so the overlay and the new size are awaited too.
    ASSERT_TRUE(stepUntil(
        [&] { return requestsOf(kEquipment) == 1 && !loadingShown() && data().getEquipmentListSize() == 1; }));
    m_engine.stepFrame();

    const StoreRequest sold = lastRequest<StoreRequest>(kStore);
    EXPECT_EQ(StoreEnum_StoreRequestType_Recycle, sold.requesttype());
    EXPECT_EQ(StoreEnum_GoodsTypeBuf_EQUIPMENT, sold.goodstypebuf());
    EXPECT_EQ((std::vector<std::string>{"id1", "id0"}),
              std::vector<std::string>(sold.shellid().begin(), sold.shellid().end()));
    const EquipmentRequest refresh = lastRequest<EquipmentRequest>(kEquipment);
    EXPECT_EQ(kOnSold, refresh.listtype());
    EXPECT_EQ(1, refresh.pageno());
    EXPECT_TRUE(lastAskedForUserInfo());

    WindowsTips* box = newestOnRunningScene<WindowsTips>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("Sold for 350", box->getMessageLabel()->getString());
    EXPECT_EQ(1u, sale->numberOfCellsInTableView(sale->getList()));
    EXPECT_EQ((std::vector<bool>{false}), marks(sale));
    EXPECT_EQ("0", labelText(sale, "m_Money"));
    // The sold records must leave the selection with the reload, or the next sale would send id1
    // and id0 again.
    EXPECT_EQ(0u, sale->getSelection()->count());
}

TEST_F(EquipmentSaleLayerTest, ARefusedOrLostSaleKeepsTheSelectionMarksAndTotal)
{
    const struct {
        const char* name;
        std::string reply;
        // True where the failure is told by a toast; where it is false, the wait below ends on a
        // message box.
        bool toasted;
    } cases[] = {
        {"refused",
         testsupport::okReply(kStore, testsupport::contentOf(saleReply(StoreEnum_StoreResulttType_LackMoney, "No"))),
         true},
        {"without a result",
         testsupport::okReply(kStore,
                              [] {
                                  // Made as a success and then stripped of its result, so the
                                  // field is absent rather than set to a refusal. An absent result
                                  // must not pass for a sale.
                                  StoreResponse reply = saleReply(StoreEnum_StoreResulttType_Success, "?");
                                  reply.clear_result();
                                  return testsupport::contentOf(reply);
                              }()),
         true},
        {"a server error", serverError(kStore), false},
    };
    for (const auto& lost : cases) {
        SCOPED_TRACE(lost.name);
        EquipmentSaleLayer* sale = openSale({100, 250});
        ASSERT_NE(nullptr, sale);
        replyWithBytes(kStore, lost.reply);
        tap(row(sale, 1));
        // The cases share one server, so the sale is recognised by a count above the one before
        // the press.
        const std::size_t before = server().requestCount();
        pressSale(sale);
        ASSERT_TRUE(stepUntil([&] {
            return server().requestCount() > before && (!toasts(sale).empty() || newestOnRunningScene<WindowsTips>());
        }));
        m_engine.stepFrames(3);
        EXPECT_EQ(lost.toasted, !toasts(sale).empty());
        EXPECT_EQ(0u, requestsOf(kEquipment)) << "the list is not reloaded";
        EXPECT_EQ((std::vector<bool>{false, true}), marks(sale));
        EXPECT_EQ("250", labelText(sale, "m_Money"));
        EXPECT_EQ(std::vector<std::string>{"id1"}, selectedIds(sale));
        // Clears the pop-up and the message of this case. A box left standing would end the next
        // case's wait too early.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

TEST_F(EquipmentSaleLayerTest, PagesMoveTheListByTheirEightyFourPointRowsUntilTheListIsComplete)
{
    EquipmentSaleLayer* sale = openSale(std::vector<int>(10, 5));
    ASSERT_NE(nullptr, sale);
    replyWith(kEquipment, listPage(2, kOnSold, ids(10, 5)));
    pressAndAwaitReply([&] { pullTo(sale->getList(), 11.0f); });
    EXPECT_EQ(2, lastRequest<EquipmentRequest>(kEquipment).pageno());
    EXPECT_EQ(kOnSold, lastRequest<EquipmentRequest>(kEquipment).listtype());
    EXPECT_EQ(15u, sale->numberOfCellsInTableView(sale->getList()));
    // Five new rows of 84 points move the offset to -(5 * 84) = -420; the ten old rows do not
    // enter into it.
    EXPECT_EQ(engine::Point(0, -420), sale->getList()->getContentOffset());
    EXPECT_EQ(nullptr, newestOnRunningScene<WindowsTips>()) << "a next page shows no message";

    // A page without entries and with the NoMore result completes the list.
    replyWith(kEquipment, listPage(3, kOnSold, {}, EquipmentEnum_ResulttType_NoMore));
    pullTo(sale->getList(), 0.0f);
    pressAndAwaitReply([&] { pullTo(sale->getList(), 11.0f); });
    EXPECT_TRUE(data().getNoMore());
    pullTo(sale->getList(), 0.0f);
    pullTo(sale->getList(), 30.0f);
    m_engine.stepFrames(3);
    // The two requests are those for the second and third page; the pull to 30 on the complete
    // list adds none.
    EXPECT_EQ(2u, requestsOf(kEquipment));
}

TEST_F(EquipmentSaleLayerTest, ReturnShowsTheEquipmentListInPlaceOfThePopUp)
{
    // Gives the game main scene an empty layer as its content, which the equipment list is later
    // seen to replace.
    ScenesManager::shareManage()->showWithGameBackground(engine::Layer::create());
    m_engine.stepFrame();
    EquipmentSaleLayer* sale = openSale({10});
    ASSERT_NE(nullptr, sale);
    replyWith(kEquipment, listPage(1, EquipmentEnum_EquipmentListType_NORMAL, ids(0, 3)));
    tap(member<engine::MenuItemImage>(sale, "m_Return"));
    EXPECT_TRUE(loadingShown());
    ASSERT_TRUE(stepUntil([] { return content<EquipmentMainLayer>() != nullptr; }));
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<EquipmentSaleLayer>());
    EXPECT_EQ(EquipmentEnum_EquipmentListType_NORMAL, lastRequest<EquipmentRequest>(kEquipment).listtype());
    // The NORMAL page has taken the place of the single ONSOLD entry in the shared data.
    EXPECT_EQ(3, data().getEquipmentListSize());
}

} // namespace
