/*
 * Follows a gift reply from the shared gift data into the dialog and out again through its two
 * buttons. Each test decodes a reply first and opens the dialog after it, because the dialog shows
 * whatever the data holds at that moment. The request type in the reply also decides where the
 * buttons lead. Data, scene and server last through the whole table of button cases, so each case
 * clears up before the next one starts.
 */
#include "ActivityFixture.h"

#include "Scene/Activity/ActivityGiftLayer.h"
#include "Scene/Activity/ActivityGiftLayerItem.h"
#include "Scene/Activity/SevenDayGiftLayer.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

namespace {
namespace activitygiftlayertest {

using Type = GeneralActivityEnum_GeneralActivityRequestType;
constexpr auto kSuccess = GeneralActivityEnum_GeneralActivityResultType_SUCCESS;

class ActivityGiftLayerTest : public ActivityFixture {
protected:
    // The dialog after a reply of the type that left `goods` goods lines.
    ActivityGiftLayer* openAfter(Type type, int goods = 2)
    {
        // The reason becomes the dialog's title. A failed decode is reported but returns only from
        // decode(), so the dialog is still opened, over the older data.
        decode(giftReply(type, kSuccess, {60000}, goods, "恭喜获得"));
        return openSubLayer<ActivityGiftLayer>(&ScenesManager::showActivityGiftSubLayer);
    }
    static engine::Node* closeItem(ActivityGiftLayer* dialog)
    {
        // The tap has to land on the item inside the menu, not on the menu, which may cover a
        // different area.
        return member<engine::Menu>(dialog, "m_CloseMenu")->getFirstChild();
    }
    static engine::ControlButton* confirm(ActivityGiftLayer* dialog)
    {
        return member<engine::ControlButton>(dialog, "m_Get");
    }
};

TEST_F(ActivityGiftLayerTest, TheDialogListsTheGoodsUnderTheReplysReason)
{
    ActivityGiftLayer* dialog = openAfter(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_TAKE_GIFT, 3);
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("恭喜获得", labelText(dialog, "m_Title"));
    CUITableView* table = dialog->getGoodsTable();
    ASSERT_NE(nullptr, table);
    EXPECT_EQ(3u, dialog->numberOfCellsInTableView(table));
    for (unsigned int i = 0; i < 3; ++i) {
        CUITableViewCell* cell = table->cellAtIndex(i);
        ASSERT_NE(nullptr, cell);
        EXPECT_EQ("goods-" + std::to_string(i), labelText(cell->getFirstChild(), "m_Name"));
        // The fixture counts in tens, so the third row reads "30".
        EXPECT_EQ(std::to_string(10 * (i + 1)), labelText(cell->getFirstChild(), "m_Desc"));
    }
    // The y axis points up, so the first row has the larger y.
    EXPECT_GT(centreOf(table->cellAtIndex(0)).y, centreOf(table->cellAtIndex(1)).y) << "the list reads from the top";
    EXPECT_EQ(engine::Size(340, 300), table->getViewSize());
}

TEST_F(ActivityGiftLayerTest, ARowAskedBeyondTheGoodsKeepsWhatItShowed)
{
    ASSERT_NE(nullptr, openAfter(GeneralActivityEnum_GeneralActivityRequestType_ONLINE_TAKE_GIFT, 1));
    ActivityGiftLayerItem* row = ActivityGiftLayerItemNodeLoader::load();
    ASSERT_NE(nullptr, row);
    row->updateTitleAtIndex(0);
    // One goods line leaves 0 as the only valid index. Index 1 must change neither label, so the
    // row still reads "goods-0" and "10".
    row->updateTitleAtIndex(1);
    EXPECT_EQ("goods-0", labelText(row, "m_Name"));
    EXPECT_EQ("10", labelText(row, "m_Desc"));
}

TEST_F(ActivityGiftLayerTest, TheButtonsLeadBackWhereTheGiftCameFrom)
{
    // The hub and the board are shown inside the game main scene, so it has to exist before the
    // first press.
    showGameFrame();
    enum class Outcome { kHub, kClosed, kBoard, kNothing };
    struct Case {
        Type type;
        bool confirmPressed;
        Outcome outcome;
    };
    // Both buttons are tried for each type, because the seven-day types are the ones where they
    // differ: closing only closes, confirming goes on to the board.
    const Case cases[] = {
        {GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX, false, Outcome::kHub},
        {GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX, true, Outcome::kHub},
        {GeneralActivityEnum_GeneralActivityRequestType_ONLINE_TAKE_GIFT, false, Outcome::kHub},
        {GeneralActivityEnum_GeneralActivityRequestType_ONLINE_TAKE_GIFT, true, Outcome::kHub},
        {GeneralActivityEnum_GeneralActivityRequestType_FRESH_SERVEN_INDEX, false, Outcome::kClosed},
        {GeneralActivityEnum_GeneralActivityRequestType_FRESH_SERVEN_INDEX, true, Outcome::kBoard},
        {GeneralActivityEnum_GeneralActivityRequestType_FRESH_SERVEN_TAKE_GIFT, false, Outcome::kClosed},
        {GeneralActivityEnum_GeneralActivityRequestType_FRESH_SERVEN_TAKE_GIFT, true, Outcome::kBoard},
        {GeneralActivityEnum_GeneralActivityRequestType_BAISHEN_INDEX, false, Outcome::kNothing},
        {GeneralActivityEnum_GeneralActivityRequestType_BAISHEN_INDEX, true, Outcome::kNothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.confirmPressed ? " confirm" : " close"));
        ActivityGiftLayer* dialog = openAfter(c.type);
        ASSERT_NE(nullptr, dialog);
        const auto press = [&] { tap(c.confirmPressed ? confirm(dialog) : closeItem(dialog)); };
        // Counted for each case, so that hub requests of earlier cases are not held against this
        // one.
        const std::size_t hubRequests = requestsOf(kHero);
        if (c.outcome == Outcome::kHub) {
            // asksForTheHub runs the press itself; pressing before it would tap twice.
            EXPECT_TRUE(asksForTheHub(press));
        } else {
            press();
            // Gives the press two frames to take effect before the absence of a request is
            // checked.
            m_engine.stepFrames(2);
            EXPECT_TRUE(nothingSentSince(kHero, hubRequests));
        }
        // The hub outcome expects the dialog to be still open: the server refuses the line-up, so
        // nothing replaces the frame.
        const bool closed = c.outcome == Outcome::kClosed || c.outcome == Outcome::kBoard;
        EXPECT_EQ(closed, newestOnRunningScene<ActivityGiftLayer>() == nullptr);
        EXPECT_EQ(c.outcome == Outcome::kBoard, mainSceneContent<SevenDayGiftLayer>() != nullptr);
        // Without a plain layer back in place, the next case would find this board and take it for
        // its own.
        if (c.outcome == Outcome::kBoard) ScenesManager::shareManage()->replaceMainSceneLayer(engine::Layer::create());
        // The hub and nothing outcomes leave their dialog up, and the next search for the newest
        // one must not meet it.
        ScenesManager::shareManage()->removeAllSubLayer();
        // A reply still on its way would otherwise be handled in the middle of the next case.
        ASSERT_TRUE(stepUntilRepliesHandled());
    }
}

} // namespace activitygiftlayertest
} // namespace
