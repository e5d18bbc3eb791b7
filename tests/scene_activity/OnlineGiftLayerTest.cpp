/*
 * Checks the online gift dialog against the shared list behind `gifts()`: what it shows, how its
 * countdown runs, and where a take or a close leads. Replies fed through `decode` fill that list
 * before the dialog opens, since the dialog reads its gift, reason and goods from there. The
 * countdown writes back into record 0 of the list, so the tests follow the remaining time both on
 * the label and in the record. Clock steps drive the count, and for a take that reaches the server
 * the answer is set up before the tap.
 */
#include "ActivityFixture.h"

#include "Scene/Activity/ActivityGiftLayer.h"
#include "Scene/Activity/ActivityGiftLayerItem.h"
#include "Scene/Activity/OnlineGiftLayer.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

#include <gtest/gtest.h>

namespace {
namespace onlinegiftlayertest {

constexpr auto kOnlineIndex = GeneralActivityEnum_GeneralActivityRequestType_ONLINE_INDEX;
constexpr auto kOnlineTake = GeneralActivityEnum_GeneralActivityRequestType_ONLINE_TAKE_GIFT;
constexpr auto kSuccess = GeneralActivityEnum_GeneralActivityResultType_SUCCESS;
constexpr auto kFail = GeneralActivityEnum_GeneralActivityResultType_FAIL;

class OnlineGiftLayerTest : public ActivityFixture {
protected:
    // The dialog as the hub opens it after a refused take of the gift with `deadLine` left.
    OnlineGiftLayer* openRefused(long long deadLine, int goods = 2)
    {
        // The hub's online index holds the gift; the refusal brings its reason and goods, and its
        // copy of the record leaves the list alone.
        decode(giftReply(kOnlineIndex, kSuccess, {deadLine}));
        // The refusal carries one second more than the list, so a copy that overwrote the list
        // would be noticed: with 3500 the first label would come from 4500 and read 00:00:04
        // instead of 00:00:03.
        decode(giftReply(kOnlineTake, kFail, {deadLine + 1000}, goods, "还不能领取"));
        EXPECT_EQ(1, gifts().getOnlineGiftListSize());
        return openSubLayer<OnlineGiftLayer>(&ScenesManager::showOnlineGiftSubLayer);
    }
    static engine::ControlButton* takeButton(OnlineGiftLayer* dialog)
    {
        // Widgets are looked up by member name as a string, so renaming one in the dialog fails
        // here when the test runs, not when it is compiled.
        return member<engine::ControlButton>(dialog, "m_Get");
    }
    static std::string takeTitle(OnlineGiftLayer* dialog)
    {
        return takeButton(dialog)->getTitleForState(engine::kControlStateNormal);
    }
    static engine::Node* closeItem(OnlineGiftLayer* dialog)
    {
        // The close item is found by its place, so it has to stay the menu's first child.
        return member<engine::Menu>(dialog, "m_CloseMenu")->getFirstChild();
    }
};

TEST_F(OnlineGiftLayerTest, TheDialogShowsTheReasonAndTheGoodsOfTheGift)
{
    OnlineGiftLayer* dialog = openRefused(600000, 3);
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("还不能领取", labelText(dialog, "m_Title"));
    ASSERT_NE(nullptr, dialog->getGoodsTable());
    EXPECT_EQ(3u, dialog->numberOfCellsInTableView(dialog->getGoodsTable()));
    EXPECT_EQ(engine::Size(330, 99), dialog->cellSizeForTable(dialog->getGoodsTable()));
    CUITableViewCell* cell = dialog->getGoodsTable()->cellAtIndex(1);
    ASSERT_NE(nullptr, cell);
    // Rows count from 0, so this is the second of the three goods. The texts belong to the item
    // that is the cell's first child, not to the cell itself.
    EXPECT_EQ("goods-1", labelText(cell->getFirstChild(), "m_Name"));
    EXPECT_EQ("20", labelText(cell->getFirstChild(), "m_Desc"));
    // The table is measured against its frame, so the frame may move in the layout as long as the
    // table keeps its offset of 10 and 5 points.
    const engine::Node* frame = member<engine::Node>(dialog, "m_ContentBG");
    EXPECT_EQ(frame->getPosition() + engine::Point(10, 5), dialog->getGoodsTable()->getPosition());
}

TEST_F(OnlineGiftLayerTest, TheCountTakesASecondOffTheSharedRecordAndStopsAtOneSecondLeft)
{
    OnlineGiftLayer* dialog = openRefused(3500);
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("00:00:03", labelText(dialog, "m_LeftTime"));
    // The button's first title is remembered rather than spelled out; what matters is that it
    // stays the same until the gift is ready.
    const std::string laidOut = takeTitle(dialog);
    // 3500 falls to 2500 and then to 1500. The label drops the fraction, and with more than 1000
    // left the count goes on.
    for (const char* next : {"00:00:02", "00:00:01"}) {
        m_engine.stepSeconds(1.0);
        EXPECT_EQ(next, labelText(dialog, "m_LeftTime"));
        EXPECT_EQ(laidOut, takeTitle(dialog));
    }
    // This tick takes 1500 down to 500, which is no longer more than a second, so the title
    // changes and the count ends with 500 still on the record.
    m_engine.stepSeconds(1.0);
    EXPECT_EQ("00:00:00", labelText(dialog, "m_LeftTime"));
    EXPECT_EQ(OnlineGiftLayer::kReadyTitle, takeTitle(dialog));
    EXPECT_EQ(500, gifts().getOnlineGiftAt(0)->deadLine);
    m_engine.stepSeconds(2.0);
    EXPECT_EQ(500, gifts().getOnlineGiftAt(0)->deadLine) << "the count has stopped";
}

TEST_F(OnlineGiftLayerTest, NoCountStartsWithASecondLeftACompletedGiftOrAnotherReplysRequestType)
{
    struct Case {
        const char* name;
        GeneralActivityEnum_GeneralActivityRequestType type;
        long long deadLine;
        bool completed;
    };
    // Each case holds back the count for one reason: 1000 is exactly the limit, while 60000 would
    // be counted down if the gift were not completed or the last reply were not a seven-day one.
    for (const Case& c : {Case{"one second left", kOnlineTake, 1000, false}, Case{"completed", kOnlineIndex, 60000, true},
                          Case{"a seven-day reply", GeneralActivityEnum_GeneralActivityRequestType_FRESH_SERVEN_INDEX,
                               60000, false}}) {
        SCOPED_TRACE(c.name);
        decode(giftReply(kOnlineIndex, kSuccess, {c.deadLine}));
        // The flag goes straight onto the list's record, and before the dialog opens, because the
        // label already shows right after opening whether a count has started.
        gifts().getOnlineGiftAt(0)->completed = c.completed;
        // A seven-day reply that fails leaves the online list as it was and sets its request type.
        if (c.type != kOnlineIndex) decode(giftReply(c.type, kFail, {}));
        OnlineGiftLayer* dialog = openSubLayer<OnlineGiftLayer>(&ScenesManager::showOnlineGiftSubLayer);
        ASSERT_NE(nullptr, dialog);
        const std::string laidOut = takeTitle(dialog);
        EXPECT_EQ("--:--:--", labelText(dialog, "m_LeftTime"));
        m_engine.stepSeconds(2.0);
        EXPECT_EQ(c.deadLine, gifts().getOnlineGiftAt(0)->deadLine);
        EXPECT_EQ(laidOut, takeTitle(dialog));
        ScenesManager::shareManage()->removeAllSubLayer();
    }
}

TEST_F(OnlineGiftLayerTest, TakeRepliesOpenTheGoodsGoBackToTheHubOrChangeNothing)
{
    showGameFrame();
    struct Case {
        const char* name;
        std::string reply;
        bool goodsDialog;
        bool hubAsked;
        bool messageBox;
    };
    // The goods open for a success that still carries a gift. A refusal and a success without a
    // gift both ask for the hub, and replies that cannot be used leave the dialog standing, with a
    // message box for the server error.
    const Case cases[] = {
        {"given", testsupport::okReply(kGeneral, testsupport::contentOf(giftReply(kOnlineTake, kSuccess, {600000}, 2))),
         true, false, false},
        {"refused", testsupport::okReply(kGeneral, testsupport::contentOf(giftReply(kOnlineTake, kFail, {600000}))), false,
         true, false},
        {"no gift left", testsupport::okReply(kGeneral, testsupport::contentOf(giftReply(kOnlineTake, kSuccess, {}))),
         false, true, false},
        {"unreadable", unreadable(kGeneral), false, false, false},
        {"another service", otherCommand(giftReply(kOnlineTake, kSuccess, {600000}, 2)), false, false, false},
        {"server error", serverError(kGeneral), false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OnlineGiftLayer* dialog = openRefused(600000);
        ASSERT_NE(nullptr, dialog);
        replyWithBytes(kGeneral, c.reply);
        // Taken before the tap, so that this number is also the index of the first hero request
        // the tap leads to.
        const std::size_t hubRequests = requestsOf(kHero);
        const GeneralActivityRequest sent =
            requestSentBy<GeneralActivityRequest>(kGeneral, [&] { tap(takeButton(dialog)); });
        EXPECT_EQ(kOnlineTake, sent.requesttype());
        EXPECT_EQ("cfg-0", sent.generalactivitycfgid());
        ASSERT_TRUE(stepUntilRepliesHandled());
        m_engine.stepFrames(2);
        EXPECT_FALSE(loadingShown());
        EXPECT_EQ(c.goodsDialog, newestOnRunningScene<ActivityGiftLayer>() != nullptr);
        // The goods dialog takes the place of this one; after the other replies this dialog is
        // still there, even when the hub has been asked for.
        EXPECT_EQ(!c.goodsDialog, newestOnRunningScene<OnlineGiftLayer>() != nullptr);
        if (c.hubAsked) {
            EXPECT_EQ(HeroEnum_HeroRequestType_IndexListHero, requestOf<HeroRequest>(kHero, hubRequests).requesttype());
        } else {
            EXPECT_TRUE(nothingSentSince(kHero, hubRequests));
        }
        EXPECT_EQ(c.messageBox, newestOnRunningScene<WindowsTips>() != nullptr);
        // Dialogs left over from one case would be found by the next one: the goods of "given"
        // would break the check for none in "refused".
        ScenesManager::shareManage()->removeAllSubLayer();
    }
}

TEST_F(OnlineGiftLayerTest, AnErrorLeavesTheCountGoing)
{
    OnlineGiftLayer* dialog = openRefused(600000);
    ASSERT_NE(nullptr, dialog);
    replyWithBytes(kGeneral, serverError(kGeneral));
    pressAndAwaitReply([&] { tap(takeButton(dialog)); });
    ASSERT_NE(nullptr, newestOnRunningScene<WindowsTips>());
    // Read after the message box has come, because the count may already have ticked while the
    // reply was awaited. From here one second has to cost exactly 1000.
    const long long before = gifts().getOnlineGiftAt(0)->deadLine;
    m_engine.stepSeconds(1.0);
    EXPECT_EQ(before - 1000, gifts().getOnlineGiftAt(0)->deadLine);
}

TEST_F(OnlineGiftLayerTest, CloseGoesBackToTheHub)
{
    showGameFrame();
    OnlineGiftLayer* dialog = openRefused(600000);
    ASSERT_NE(nullptr, dialog);
    EXPECT_TRUE(asksForTheHub([&] { tap(closeItem(dialog)); }));
}

TEST_F(OnlineGiftLayerTest, AReplyThatEmptiesTheOnlineListStopsTheCountAndTheTakeAsksForNothing)
{
    OnlineGiftLayer* dialog = openRefused(600000);
    ASSERT_NE(nullptr, dialog);
    // A successful seven-day index empties the online list under the running count.
    decode(giftReply(GeneralActivityEnum_GeneralActivityRequestType_FRESH_SERVEN_INDEX, kSuccess, {}));
    ASSERT_EQ(0, gifts().getOnlineGiftListSize());
    // The label keeps the last time it showed, whatever that was; with the record gone the later
    // ticks have nothing to count.
    const std::string shown = labelText(dialog, "m_LeftTime");
    m_engine.stepSeconds(3.0);
    EXPECT_EQ(shown, labelText(dialog, "m_LeftTime"));
    tap(takeButton(dialog));
    EXPECT_FALSE(loadingShown());
    // Counting from 0 covers the whole test. The replies above were decoded directly without a
    // request, so one found here could only come from the tap.
    EXPECT_TRUE(nothingSentSince(kGeneral, 0));
}

} // namespace onlinegiftlayertest
} // namespace
