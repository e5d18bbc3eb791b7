/*
 * Checks the dialog that shows a taken gift's goods or a gift's contents, and what refused or
 * unusable replies do to it and to the screen below. The helpers queue a reply, press, wait until
 * it is handled, and leave the test to look the dialog up on the running scene. In the shared data
 * manager, takenDialog tells the dialog which mode to open in and selectedIndex names the gift.
 * Both of its buttons ask for a fresh index, and a successful one reopens the screen.
 */
#include "RushLevelGiftFixture.h"

#include "support/SoundEffects.h"

#include "Scene/Activity/BossIndexScene.h"
#include "Scene/Activity/WorshipScene.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/RushLevelGift/RushLevelGiftPartMsg.h"
#include "Scene/RushLevelGift/RushLevelGiftPartMsgItem.h"

#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"

#include <gtest/gtest.h>

namespace {
namespace rushlevelgiftpartmsgtest {

using testsupport::TouchInjector;
constexpr auto kSuccess = GeneralActivityEnum_GeneralActivityResultType_SUCCESS;
constexpr auto kFail = GeneralActivityEnum_GeneralActivityResultType_FAIL;
constexpr int kOngoing = GeneralActivityEnum_GeneralActivityStatusBuf_ONGOING;
constexpr int kFinish = GeneralActivityEnum_GeneralActivityStatusBuf_FINISH;

class RushLevelGiftPartMsgTest : public RushLevelGiftFixture {
protected:
    // Gift 0 is ready to take, gift 1 completed but still under way.
    RushLevelGiftLayer* showTakeable()
    {
        // Gifts 0 and 1 are the left and right of row 0. The third, made by {}, is under way and
        // not completed, and brings the list to three.
        return showGifts({{true, false, kFinish}, {true, false, kOngoing}, {}});
    }
    static RushLevelGiftPartMsg* dialog() { return newestOnRunningScene<RushLevelGiftPartMsg>(); }
    static engine::ControlButton* confirm(RushLevelGiftPartMsg* shown)
    {
        return member<engine::ControlButton>(shown, "m_ConfirmButton");
    }
    static engine::Node* closeItem(RushLevelGiftPartMsg* shown)
    {
        // The close control is the first child of its menu, and that child is what a test taps.
        return member<engine::Menu>(shown, "m_CloseMenu")->getFirstChild();
    }
    // Presses take on gift 0 with the reply given, and waits for it.
    void takeFirst(RushLevelGiftLayer* screen, const GeneralActivityResponse& reply)
    {
        // The assertion below ends only this helper when it fails, so callers still have to check
        // the dialog or the toasts. A take names the gift by its activity id, "cfg-0", not by its
        // gift id.
        replyWith(kGeneral, reply);
        const GeneralActivityRequest sent = requestSentBy<GeneralActivityRequest>(kGeneral, [&] {
            tap(takeButton(leftGift(screen, 0)));
        });
        EXPECT_EQ(GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_TAKE_GIFT, sent.requesttype());
        EXPECT_EQ("cfg-0", sent.generalactivitycfgid());
        ASSERT_TRUE(stepUntilRepliesHandled());
        m_engine.stepFrame();
    }
    // Opens the dialog after a contents query of gift 1.
    RushLevelGiftPartMsg* openContents(RushLevelGiftLayer* screen, int goods)
    {
        replyWith(kGift, contentsReply(GiftEnum_GiftResulttType_Success, goods));
        // The click is handed to the item directly, at the centre of its picture, without an
        // injected touch. The dialog returned is null if the reply opened none, so callers check
        // it.
        pressAndAwaitReply([&] { rightGift(screen, 0)->clickItem(centreOf(member<engine::Sprite>(rightGift(screen, 0), "m_Icon"))); });
        return dialog();
    }
};

TEST_F(RushLevelGiftPartMsgTest, ATakenGiftOpensTheDialogOfWhatCameInTakenMode)
{
    RushLevelGiftLayer* screen = showTakeable();
    ASSERT_NE(nullptr, screen);
    takeFirst(screen, takeReply(kSuccess, 3));
    RushLevelGiftPartMsg* shown = dialog();
    ASSERT_NE(nullptr, shown);
    EXPECT_FALSE(rushLevel().takenDialog) << "cleared once the dialog has read it";
    EXPECT_EQ(0, rushLevel().selectedIndex);
    EXPECT_EQ("恭喜获得", labelText(shown, "m_GiftTitle"));
    // Taken mode leaves the button's title alone, while contents mode replaces it with "关闭".
    EXPECT_EQ("确定", confirm(shown)->getTitleForState(engine::kControlStateNormal)) << "as laid out";
    EXPECT_FALSE(member<engine::Label>(shown, "m_GiftDesc")->isVisible());
    CUITableView* table = shown->getPartMsgTableView();
    ASSERT_NE(nullptr, table);
    EXPECT_EQ(3u, shown->numberOfCellsInTableView(table));
    EXPECT_EQ(shown->getTableViewContentBG()->getContentSize(), table->getViewSize());
    CUITableViewCell* first = table->cellAtIndex(0);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("goods-0", labelText(first->getFirstChild(), "m_Name"));
    EXPECT_EQ("10", labelText(first->getFirstChild(), "m_Count"));
    EXPECT_EQ(engine::Point(10, -10), first->getFirstChild()->getPosition());
}

TEST_F(RushLevelGiftPartMsgTest, ARefusedTakeToastsItsReasonAndOnlyFinishedGiftsAreSent)
{
    RushLevelGiftLayer* screen = showTakeable();
    ASSERT_NE(nullptr, screen);
    takeFirst(screen, takeReply(kFail, 0, "已领取过"));
    EXPECT_EQ(nullptr, dialog());
    // A flag left set by a refused take would make the next contents dialog open in taken mode.
    EXPECT_FALSE(rushLevel().takenDialog);
    EXPECT_EQ(std::vector<std::string>{"已领取过"}, sceneToasts());
    // A completed gift still under way shows an enabled button, whose press only sounds.
    RushLevelGiftItem* underWay = rightGift(screen, 0);
    ASSERT_TRUE(takeButton(underWay)->isEnabled());
    const std::size_t before = server().requestCount();
    EXPECT_EQ(1u, testsupport::effectsPlayedWhile([&] { tap(takeButton(underWay)); }));
    m_engine.stepFrames(2);
    EXPECT_EQ(before, server().requestCount());
    // The press selects gift 1 even though nothing is sent, so selectedIndex alone does not mean
    // that a request is under way.
    EXPECT_EQ(1, rushLevel().selectedIndex);
    EXPECT_FALSE(loadingShown());
}

TEST_F(RushLevelGiftPartMsgTest, ContentsOpenInContentsModeOrToastTheirRefusal)
{
    RushLevelGiftLayer* screen = showTakeable();
    ASSERT_NE(nullptr, screen);
    RushLevelGiftPartMsg* shown = openContents(screen, 2);
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ(1, rushLevel().selectedIndex);
    EXPECT_EQ("礼包内容", labelText(shown, "m_GiftTitle"));
    EXPECT_EQ("关闭", confirm(shown)->getTitleForState(engine::kControlStateNormal));
    EXPECT_EQ("关闭", confirm(shown)->getTitleForState(engine::kControlStateHighlighted));
    EXPECT_FALSE(member<engine::Label>(shown, "m_GiftDesc")->isVisible());
    EXPECT_EQ(2u, shown->numberOfCellsInTableView(shown->getPartMsgTableView()));
    // The dialog has to go first, or the cases below would find it and take it for one opened by
    // their own reply.
    ScenesManager::shareManage()->removeAllSubLayer();

    struct Case {
        const char* label;
        std::string bytes;
        std::vector<std::string> toasts;
    };
    // Only a refusal from the gift service itself shows its reason. A reply under another command,
    // or one that can't be read, opens no dialog and toasts nothing.
    const Case cases[] = {
        {"refused", testsupport::okReply(kGift, testsupport::contentOf(contentsReply(GiftEnum_GiftResulttType_Fail, 1, "没有礼包"))),
         {"没有礼包"}},
        {"another service", testsupport::okReply(kGeneral, testsupport::contentOf(contentsReply(GiftEnum_GiftResulttType_Success, 1))),
         {}},
        {"unreadable", unreadable(kGift), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        replyWithBytes(kGift, c.bytes);
        pressAndAwaitReply([&] { rightGift(screen, 0)->clickItem(centreOf(member<engine::Sprite>(rightGift(screen, 0), "m_Icon"))); });
        EXPECT_EQ(nullptr, dialog());
        EXPECT_EQ(c.toasts, sceneToasts());
        // The toasts are compared as a whole list, so the time lets one case's toast go before the
        // next case reads them.
        m_engine.stepSeconds(3.0);
    }
}

TEST_F(RushLevelGiftPartMsgTest, BothButtonsReopenTheScreenFromAFreshIndexWithoutASound)
{
    for (bool closePressed : {false, true}) {
        SCOPED_TRACE(closePressed ? "close" : "confirm");
        RushLevelGiftLayer* screen = showTakeable();
        ASSERT_NE(nullptr, screen);
        // Contents with no goods still open the dialog, with an empty table.
        RushLevelGiftPartMsg* shown = openContents(screen, 0);
        ASSERT_NE(nullptr, shown);
        EXPECT_EQ(0u, shown->numberOfCellsInTableView(shown->getPartMsgTableView()));
        // The new index differs from the three gifts shown before: one gift, already taken. A list
        // size of 1 and the title "已领取" can then only come from this reply.
        replyWith(kGeneral, indexReply({{true, true, kFinish}}));
        GeneralActivityRequest sent;
        const unsigned int sounds = testsupport::effectsPlayedWhile([&] {
            sent = requestSentBy<GeneralActivityRequest>(kGeneral, [&] { tap(closePressed ? closeItem(shown) : confirm(shown)); });
        });
        EXPECT_EQ(0u, sounds);
        EXPECT_EQ(GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_INDEX, sent.requesttype());
        EXPECT_EQ("", sent.generalactivitycfgid());
        RushLevelGiftLayer* reopened = nullptr;
        // The old screen stays the content until the reply is handled, so the wait accepts only a
        // different one and keeps it in reopened.
        ASSERT_TRUE(stepUntil([&] { return (reopened = mainSceneContent<RushLevelGiftLayer>()) && reopened != screen; }));
        m_engine.stepFrame();
        EXPECT_EQ(nullptr, dialog());
        EXPECT_EQ(1, rushLevel().getGiftListSize());
        EXPECT_EQ("已领取", takeButton(leftGift(reopened, 0))->getTitleForState(engine::kControlStateDisabled));
    }
}

TEST_F(RushLevelGiftPartMsgTest, ARefusedRefreshClosesTheDialogOverTheSameScreenAndAnUnreadableOneKeepsIt)
{
    struct Case {
        const char* label;
        std::string bytes;
        bool dialogStays;
        std::vector<std::string> sceneToasts;
    };
    // Only a readable refusal of the index closes the dialog. The third reply has the right
    // command but echoes a take request, so it is not accepted as an index even though it reports
    // success.
    const Case cases[] = {
        {"refused", testsupport::okReply(kGeneral, testsupport::contentOf(indexReply({}, kFail, "活动已结束"))), false,
         {"活动已结束"}},
        {"unreadable", unreadable(kGeneral), true, {}},
        {"another echoed request", testsupport::okReply(kGeneral, testsupport::contentOf(takeReply(kSuccess, 1))), true, {}},
        {"server error", serverError(kGeneral), true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RushLevelGiftLayer* screen = showTakeable();
        ASSERT_NE(nullptr, screen);
        RushLevelGiftPartMsg* shown = openContents(screen, 1);
        ASSERT_NE(nullptr, shown);
        replyWithBytes(kGeneral, c.bytes);
        pressAndAwaitReply([&] { tap(confirm(shown)); });
        EXPECT_EQ(screen, mainSceneContent<RushLevelGiftLayer>());
        // One comparison covers both outcomes: the same dialog is still on top, or it is gone.
        EXPECT_EQ(c.dialogStays, dialog() == shown);
        EXPECT_EQ(c.sceneToasts, sceneToasts());
        if (c.dialogStays) {
            EXPECT_TRUE(testsupport::toastsOver(shown).empty()) << "no older reason shows";
        }
        // The tips window is expected for the server error alone. The case is picked by its label,
        // so changing that text changes this check.
        EXPECT_EQ(std::string(c.label) == "server error", newestOnRunningScene<WindowsTips>() != nullptr);
        // The refused index carries no gifts, yet the three decoded earlier must remain, as the
        // same screen still shows them.
        EXPECT_EQ(3, rushLevel().getGiftListSize());
        ScenesManager::shareManage()->removeAllSubLayer();
        // Together with the removal above, this gives the next case a scene without the old
        // dialog, tips window or toast.
        m_engine.stepSeconds(3.0);
    }
}

} // namespace rushlevelgiftpartmsgtest
} // namespace
