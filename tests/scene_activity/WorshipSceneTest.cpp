/*
 * Drives the worship screen with injected touches and scripted server replies, then checks what it
 * shows, what it sends and when its dialog comes and goes. The tests open it through showWorship,
 * which decodes an index reply into the shared gift data before the scene is built. The
 * worshipVisited value in that data goes with the two forms of one dialog: 0 for a look at the
 * gift, whose buttons just close it, and 1 after an accepted visit, whose buttons ask for the
 * index again. A good index reply rebuilds the screen, so tests compare screen pointers to tell a
 * rebuilt screen from an untouched one.
 */
#include "ActivityFixture.h"

#include "support/SoundEffects.h"
#include "support/SpritePicture.h"

#include "Data/RushLevelGiftDataManager.h"
#include "Scene/Activity/WorshipPartMsg.h"
#include "Scene/Activity/WorshipScene.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/RushLevelGift/RushLevelGiftLayer.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/TextureCache.h"

#include <gtest/gtest.h>

namespace {
namespace worshipscenetest {

using testsupport::TouchInjector;
constexpr auto kSuccess = GeneralActivityEnum_GeneralActivityResultType_SUCCESS;
constexpr auto kFail = GeneralActivityEnum_GeneralActivityResultType_FAIL;
constexpr auto kClick = GeneralActivityEnum_GeneralActivityRequestType_BAISHEN_CLICK;
constexpr auto kIndex = GeneralActivityEnum_GeneralActivityRequestType_BAISHEN_INDEX;

class WorshipSceneTest : public ActivityFixture {
protected:
    // Empties the activity menu list before each test body, so the tests here start without any
    // entry in it.
    WorshipSceneTest() { header().activityMenus.clear(); }

    // A worship reply: `count` visits of `condition`, two goods, the tips line.
    static GeneralActivityResponse worshipReply(GeneralActivityEnum_GeneralActivityRequestType type,
                                                GeneralActivityEnum_GeneralActivityResultType result, int count,
                                                int condition, bool visitedToday, const std::string& reason = "")
    {
        GeneralActivityResponse reply = giftReply(type, result, {}, 2, reason);
        GeneralActivityBuf* worship = reply.add_generalactivitybuf();
        worship->set_count(count);
        worship->set_condition(condition);
        reply.set_hascounttoday(visitedToday);
        reply.set_tips("三日参拜可得好礼");
        return reply;
    }
    // Decoding has to come before showWorshipScene, since the texts and picture the tests expect
    // come from this reply. The result can be null when the screen does not appear, so callers
    // assert on it before use.
    WorshipScene* showWorship(int count, int condition, bool visitedToday)
    {
        showGameFrame();
        // EXPECT rather than ASSERT, because a fatal gtest assertion cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(gifts().decodeWorshipGiftProtoData(
            testsupport::contentOf(worshipReply(kIndex, kSuccess, count, condition, visitedToday))));
        ScenesManager::shareManage()->showWorshipScene();
        return waitForContent<WorshipScene>();
    }
    // Searches the running scene afresh at every call, so a null result is how the tests see that
    // no dialog is open.
    static WorshipPartMsg* dialog() { return newestOnRunningScene<WorshipPartMsg>(); }
    static engine::ControlButton* visitButton(WorshipScene* screen)
    {
        return member<engine::ControlButton>(screen, "m_VisitButton");
    }
    static engine::ControlButton* confirm(WorshipPartMsg* shown)
    {
        return member<engine::ControlButton>(shown, "m_ConfirmButton");
    }
    static engine::Node* closeItem(WorshipPartMsg* shown)
    {
        // The layout member is the menu, while the touch has to land on the item inside it, its
        // first child.
        return member<engine::Menu>(shown, "m_CloseMenu")->getFirstChild();
    }
};

// The condition picks both the picture and the label's second number: {3, true} gives the label
// 已参拜1/3次, kVisitsPicture and the visited button, while {5, false} gives 1/5, kFiveVisitsPicture
// and the ordinary button.
TEST_F(WorshipSceneTest, TheScreenShowsTheVisitsThePictureByTheVisitsNeededAndTodaysLook)
{
    struct Case {
        int condition;
        bool visitedToday;
        const char* picture;
    };
    const Case cases[] = {
        {5, false, WorshipScene::kFiveVisitsPicture},
        {3, true, WorshipScene::kVisitsPicture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        WorshipScene* screen = showWorship(1, c.condition, c.visitedToday);
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ("已参拜1/" + std::to_string(c.condition) + "次", labelText(screen, "m_VisitCountTips"));
        EXPECT_EQ(c.picture, testsupport::packagePictureOf(member<engine::Sprite>(screen, "m_Desc")));
        engine::ControlButton* button = visitButton(screen);
        EXPECT_EQ(WorshipScene::kVisitButtonPriority, button->getTouchPriority());
        // Holds for both cases: a visit already made today changes the button's look and does not
        // disable it.
        EXPECT_TRUE(button->isEnabled());
        for (unsigned int state : {engine::kControlStateNormal, engine::kControlStateHighlighted}) {
            const engine::SpriteFrame* look = button->getBackgroundSpriteForState(state)->getSpriteFrame();
            // Textures are compared by pointer, which relies on the cache handing back one object
            // for one file. A look without a frame or texture counts as not visited.
            const bool visitedLook = look && look->getTexture() &&
                                     look->getTexture() == engine::TextureCache::instance().addImage(WorshipScene::kVisitedButton);
            EXPECT_EQ(c.visitedToday, visitedLook) << state;
        }
        EXPECT_EQ(engine::Point(0, 580), screen->getTopMenu()->getPosition());
        EXPECT_EQ(99, screen->getZOrder());
    }
}

TEST_F(WorshipSceneTest, ATapLowOnTheScreenOpensTheGiftToLookAtAndOtherTouchesDoNothing)
{
    WorshipScene* screen = showWorship(1, 3, false);
    ASSERT_NE(nullptr, screen);
    // Set to 1 beforehand so that the 0 expected after the loop proves that the opening tap reset
    // it.
    gifts().worshipVisited = 1;
    struct Case {
        const char* label;
        engine::Point from;
        engine::Point to;
        bool opens;
        WorshipScene::Swipe swipe;
    };
    // The opening case must stay last, because its dialog remains on the scene and dialog() would
    // then be non-null for a case that expects none. The moves also bracket the swipe distance: 60
    // across, from 100 to 160, is a swipe, while 40 across and 20 up still counts as a tap. The
    // tap at height 570 moves just 10 and is no swipe, yet opens nothing because of where it lies.
    const Case cases[] = {
        {"a swipe to the left below the bar", {300, 300}, {200, 300}, false, WorshipScene::Swipe::Left},
        {"a swipe to the right below the bar", {100, 300}, {160, 300}, false, WorshipScene::Swipe::Right},
        {"a tap on the bar's height", {240, 570}, {250, 570}, false, WorshipScene::Swipe::None},
        {"a short move below the bar", {240, 300}, {280, 320}, true, WorshipScene::Swipe::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::size_t before = server().requestCount();
        const unsigned int sounds = testsupport::effectsPlayedWhile([&] { TouchInjector::pressMoveRelease(c.from, c.to); });
        m_engine.stepFrame();
        EXPECT_EQ(c.swipe, screen->getLastSwipe());
        EXPECT_EQ(c.opens, dialog() != nullptr);
        EXPECT_EQ(c.opens ? 1u : 0u, sounds);
        // Holds for the opening tap too: the gift is shown from data decoded earlier, without
        // asking the server.
        EXPECT_EQ(before, server().requestCount());
    }
    EXPECT_EQ(0, gifts().worshipVisited);
    WorshipPartMsg* shown = dialog();
    EXPECT_EQ("参拜好礼", labelText(shown, "m_GiftTitle"));
    EXPECT_EQ("关闭", confirm(shown)->getTitleForState(engine::kControlStateNormal));
    EXPECT_EQ("三日参拜可得好礼", labelText(shown, "m_GiftDesc"));
    CUITableView* table = shown->getPartMsgTableView();
    ASSERT_EQ(2u, shown->numberOfCellsInTableView(table));
    // Cell indexes start at 0, so this is the second of the two goods that worshipReply put in.
    EXPECT_EQ("goods-1", labelText(table->cellAtIndex(1)->getFirstChild(), "m_Name"));
    EXPECT_EQ("20", labelText(table->cellAtIndex(1)->getFirstChild(), "m_Count"));
}

// Both ways out of the looking form are tried, each on a newly opened screen. Neither may send a
// request, in contrast to the dialog that follows an accepted visit.
TEST_F(WorshipSceneTest, ALookingDialogsButtonsOnlyCloseIt)
{
    for (bool closePressed : {false, true}) {
        SCOPED_TRACE(closePressed ? "close" : "confirm");
        WorshipScene* screen = showWorship(1, 3, false);
        ASSERT_NE(nullptr, screen);
        TouchInjector::tap(engine::Point(240, 300));
        m_engine.stepFrame();
        WorshipPartMsg* shown = dialog();
        ASSERT_NE(nullptr, shown);
        const std::size_t before = server().requestCount();
        tap(closePressed ? closeItem(shown) : confirm(shown));
        m_engine.stepFrames(2);
        EXPECT_EQ(nullptr, dialog());
        EXPECT_EQ(before, server().requestCount());
        // The same pointer as before the tap shows that closing did not rebuild the screen.
        EXPECT_EQ(screen, mainSceneContent<WorshipScene>());
    }
}

// Follows a whole visit: the click reply raises the count from 1 to 2 and opens the dialog, then
// either button fetches the index and a new screen takes the old one's place.
TEST_F(WorshipSceneTest, AnAcceptedVisitOpensTheDialogWhoseButtonsRebuildTheScreen)
{
    for (bool closePressed : {false, true}) {
        SCOPED_TRACE(closePressed ? "close" : "confirm");
        WorshipScene* screen = showWorship(1, 3, false);
        ASSERT_NE(nullptr, screen);
        // The bar is scrolled to -40 while the remembered offset is -100, so finding -100 after
        // the reply can only mean that the remembered value was applied.
        screen->getTopMenu()->getIconTable()->setContentOffset(engine::Point(-40, 0), false);
        topMenuContentOffsetX = -100.0f;
        replyWith(kGeneral, worshipReply(kClick, kSuccess, 2, 3, true));
        const GeneralActivityRequest sent =
            requestSentBy<GeneralActivityRequest>(kGeneral, [&] { tap(visitButton(screen)); });
        EXPECT_EQ(kClick, sent.requesttype());
        EXPECT_EQ("", sent.generalactivitycfgid());
        EXPECT_EQ(1, gifts().worshipVisited);
        ASSERT_TRUE(stepUntil([] { return dialog() != nullptr; }));
        m_engine.stepSeconds(0.2);
        EXPECT_FLOAT_EQ(-100.0f, screen->getTopMenu()->getIconTable()->getContentOffset().x) << "the bar's offset is restored";
        WorshipPartMsg* shown = dialog();
        EXPECT_EQ("恭喜获得", labelText(shown, "m_GiftTitle"));
        EXPECT_EQ("确定", confirm(shown)->getTitleForState(engine::kControlStateNormal));
        // The scripted answer is swapped before the tap, since the dialog's button asks for the
        // index and the click reply set above would otherwise still be the one sent back.
        replyWith(kGeneral, worshipReply(kIndex, kSuccess, 2, 3, true));
        const GeneralActivityRequest index = requestSentBy<GeneralActivityRequest>(kGeneral, [&] {
            tap(closePressed ? closeItem(shown) : confirm(shown));
        });
        EXPECT_EQ(kIndex, index.requesttype());
        WorshipScene* rebuilt = nullptr;
        // The old pointer serves for comparison from here on and is not followed again, because
        // its screen has been replaced.
        ASSERT_TRUE(stepUntil([&] { return (rebuilt = mainSceneContent<WorshipScene>()) && rebuilt != screen; }));
        m_engine.stepFrame();
        EXPECT_EQ(nullptr, dialog());
        EXPECT_EQ("已参拜2/3次", labelText(rebuilt, "m_VisitCountTips"));
    }
}

TEST_F(WorshipSceneTest, ARefusedVisitToastsItsReasonAndOtherRepliesOnlyRefreshTheBar)
{
    struct Case {
        const char* label;
        std::string bytes;
        std::vector<std::string> toasts;
        bool messageBox;
    };
    // Only the refusal carries a text to toast. A server error shows a message box instead, and
    // the unreadable reply and the one for another command show nothing at all.
    const Case cases[] = {
        {"refused", testsupport::okReply(kGeneral, testsupport::contentOf(worshipReply(kClick, kFail, 1, 3, true, "今日已参拜"))),
         {"今日已参拜"}, false},
        {"unreadable after a refusal's text", unreadable(kGeneral), {}, false},
        {"another service", otherCommand(worshipReply(kClick, kSuccess, 2, 3, true)), {}, false},
        {"server error", serverError(kGeneral), {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WorshipScene* screen = showWorship(1, 3, false);
        ASSERT_NE(nullptr, screen);
        // Plants a leftover reason: if a reply without a reason of its own made the screen toast
        // the stored one, this text would turn up in the toast list.
        gifts().reason = "older text";
        topMenuContentOffsetX = -100.0f;
        // The answer is given as raw bytes, because some cases are not a readable reply of this
        // service and could not be passed as a message.
        replyWithBytes(kGeneral, c.bytes);
        pressAndAwaitReply([&] { tap(visitButton(screen)); });
        EXPECT_EQ(nullptr, dialog());
        EXPECT_EQ(c.toasts, sceneToasts());
        EXPECT_EQ(c.messageBox, newestOnRunningScene<WindowsTips>() != nullptr);
        if (!c.messageBox) {
            EXPECT_FLOAT_EQ(-100.0f, screen->getTopMenu()->getIconTable()->getContentOffset().x);
        }
        // Layers and toasts of this case have to be gone before the next one, which compares the
        // whole toast list and expects no leftover dialog or box.
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepSeconds(3.0);
    }
}

// Both replies leave the same screen in place. They differ in the dialog: a refusal closes it and
// toasts the reason, while an unreadable reply keeps it open and says nothing.
TEST_F(WorshipSceneTest, ARefusedOrUnreadableRefreshLeavesTheScreenAndTheDialogClosesOnlyOnARefusal)
{
    struct Case {
        const char* label;
        std::string bytes;
        bool dialogStays;
        std::vector<std::string> toasts;
    };
    const Case cases[] = {
        {"refused", testsupport::okReply(kGeneral, testsupport::contentOf(worshipReply(kIndex, kFail, 0, 0, false, "活动已结束"))),
         false, {"活动已结束"}},
        {"unreadable", unreadable(kGeneral), true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WorshipScene* screen = showWorship(1, 3, false);
        ASSERT_NE(nullptr, screen);
        // Puts the dialog straight into its after-visit form without playing a click first, so its
        // confirm button sends the index request that these cases answer.
        gifts().worshipVisited = 1;
        ScenesManager::shareManage()->showWorshipSubLayer();
        m_engine.stepFrame();
        WorshipPartMsg* shown = dialog();
        ASSERT_NE(nullptr, shown);
        replyWithBytes(kGeneral, c.bytes);
        pressAndAwaitReply([&] { tap(confirm(shown)); });
        EXPECT_EQ(screen, mainSceneContent<WorshipScene>());
        EXPECT_EQ(c.dialogStays, dialog() == shown);
        EXPECT_EQ(c.toasts, sceneToasts());
        if (c.dialogStays) {
            // Toasts are looked for on the dialog itself as well as on the scene, since the dialog
            // is still there to carry one.
            EXPECT_TRUE(toasts(shown).empty()) << "no older reason shows";
        }
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepSeconds(3.0);
    }
}

// Asks for the neighbouring activity from the worship screen: the request must carry the level
// rush index type, and its reply must bring up RushLevelGiftLayer as the new content.
TEST_F(WorshipSceneTest, TheLevelRushNeighbourOpensOnItsGivenIndex)
{
    WorshipScene* screen = showWorship(1, 3, false);
    ASSERT_NE(nullptr, screen);
    GeneralActivityResponse rush;
    rush.mutable_request()->set_requesttype(GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_INDEX);
    rush.set_result(kSuccess);
    rush.add_generalactivitybuf()->set_giftid("gift-0");
    replyWith(kGeneral, rush);
    const GeneralActivityRequest sent =
        requestSentBy<GeneralActivityRequest>(kGeneral, [&] { screen->requestRushLevelNeighbour(); });
    EXPECT_EQ(GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_INDEX, sent.requesttype());
    EXPECT_NE(nullptr, waitForContent<RushLevelGiftLayer>());
}

} // namespace worshipscenetest
} // namespace
