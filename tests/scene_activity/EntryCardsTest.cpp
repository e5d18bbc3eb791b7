/*
 * Drives the two entry cards, the one for team dungeons and the one for the boss, from a press on
 * the enter button to what the player then sees. A typical test opens a card through
 * ScenesManager, queues a canned reply for one service, taps, and steps the engine until the reply
 * has been handled. The reply must be queued before the tap, because the tap sends the request it
 * answers. Results are read from the main scene's content, the toasts, the loading overlay and the
 * message box. Tables of cases run inside one fixture, so a loop opens a fresh card on each pass
 * where the reply may replace it.
 */
#include "ActivityFixture.h"

#include "support/BossReplies.h"
#include "support/CopyReplies.h"
#include "support/TouchInjector.h"

#include "Scene/Activity/BossIndexScene.h"
#include "Scene/Activity/CopyMainScene.h"
#include "Scene/Boss/BossLayer.h"
#include "Scene/Common/TopMenuView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Copy/CopyTeamMainScene.h"
#include "Scene/Copy/CopyTeamScene.h"
#include "Scene/RushLevelGift/RushLevelGiftLayer.h"
#include "Scene/UI/CUITableView.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"

#include "BossService.pb.h"
#include "GeneralActivityService.pb.h"
#include "MapService.pb.h"

#include <gtest/gtest.h>

namespace {

constexpr int kMap = RequestEnum_Command_MapService;
constexpr int kBoss = RequestEnum_Command_BossService;
// Both answers to the team card's press carry this request type; only the result type tells the
// list from the player's own room.
constexpr auto kTeamList = MapEnum_MapRequestType_ARMYCOPY_MAP_LIST;

class EntryCardsTest : public ActivityFixture {
protected:
    // T cannot be deduced from the member pointer, so callers name it, and it must be the class
    // that show puts up. The wait can end without finding it, which is why callers assert on the
    // pointer before using it.
    template <class T>
    T* openCard(void (ScenesManager::*show)())
    {
        (ScenesManager::shareManage()->*show)();
        return waitForContent<T>();
    }
    // Both card classes keep their button under the same member name, so one template serves the
    // two unrelated types.
    template <class T>
    static engine::ControlButton* enter(T* card)
    {
        return member<engine::ControlButton>(card, "m_Enter");
    }
    static MapResponse dungeons()
    {
        MapResponse list = copytest::mapReply(kTeamList);
        copytest::addTeamDungeon(list, "d0");
        return list;
    }
    // Differs from dungeons() in the result type, which says the player is already in a team. The
    // members are "me" and "u2", so a test using it sets the player's id to "me" first.
    static MapResponse ownTeam()
    {
        MapResponse own = copytest::teamReply(kTeamList, "t1", "d0", {"me", "u2"});
        own.set_resulttype(MapEnum_MapResultType_IS_IN_ARMY);
        return own;
    }
};

TEST_F(EntryCardsTest, BothCardsStandUnderTheBarAboveTheFrame)
{
    for (const bool team : {true, false}) {
        SCOPED_TRACE(team);
        // The branches yield pointers to different classes, which the conditional operator cannot
        // unite by itself. Casting one to Node* lets the other convert to the same base.
        engine::Node* card = team ? static_cast<engine::Node*>(openCard<CopyMainScene>(&ScenesManager::showCopyMainScene))
                                  : openCard<BossIndexScene>(&ScenesManager::showBossIndexScene);
        ASSERT_NE(nullptr, card);
        EXPECT_EQ(99, card->getZOrder());
        TopMenuView* bar = nullptr;
        // Through a Node pointer the bar can only be found by its type among the direct children.
        // The loop does not stop at a match, so the last bar would win if there were several.
        for (engine::Node* child : card->getChildren()) {
            if (auto* found = dynamic_cast<TopMenuView*>(child)) bar = found;
        }
        ASSERT_NE(nullptr, bar);
        EXPECT_EQ(engine::Point(0, 580), bar->getPosition());
    }
}

TEST_F(EntryCardsTest, TheTeamCardOpensTheListOrTheRoomOfThePlayersTeam)
{
    player().userId = "me";
    struct Case {
        const char* name;
        MapResponse reply;
        bool list;
    };
    // The request is the same in both cases and the reply alone decides the screen: the plain list
    // leads to CopyTeamMainScene, the IS_IN_ARMY result to CopyTeamScene.
    for (const Case& c : {Case{"the team dungeons", dungeons(), true}, Case{"in a team", ownTeam(), false}}) {
        SCOPED_TRACE(c.name);
        CopyMainScene* card = openCard<CopyMainScene>(&ScenesManager::showCopyMainScene);
        ASSERT_NE(nullptr, card);
        replyWith(kMap, c.reply);
        // The overlay is checked inside the callback, straight after the tap, while the reply is
        // still outstanding. The check at the end of the loop covers the other half: the overlay
        // has to be gone once the new screen stands.
        const MapRequest sent = requestSentBy<MapRequest>(kMap, [&] {
            tap(enter(card));
            EXPECT_TRUE(loadingShown());
        });
        EXPECT_EQ(kTeamList, sent.requesttype());
        if (c.list) {
            EXPECT_NE(nullptr, waitForContent<CopyTeamMainScene>());
        } else {
            EXPECT_NE(nullptr, waitForContent<CopyTeamScene>());
        }
        EXPECT_FALSE(loadingShown());
    }
}

TEST_F(EntryCardsTest, TheTeamCardTellsARefusalAndShowsErrorsInTheMessageBox)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> toasts;
        bool messageBox;
    };
    // The refusal arrives as a successful reply whose content says no, so its own text is toasted.
    // A list sent under another command is dropped without a word, although its content would open
    // the screen. The server error is the one case that raises a box, and it stands last so that
    // its box cannot be found by the cases expecting none.
    const Case cases[] = {
        {"refused", testsupport::okReply(kMap, testsupport::contentOf(copytest::refusal(kTeamList, "等级不足"))), {"等级不足"}, false},
        {"another service", otherCommand(dungeons()), {}, false},
        {"server error", serverError(kMap), {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CopyMainScene* card = openCard<CopyMainScene>(&ScenesManager::showCopyMainScene);
        ASSERT_NE(nullptr, card);
        replyWithBytes(kMap, c.bytes);
        pressAndAwaitReply([&] { tap(enter(card)); });
        // Comparing pointers rather than only the type shows that the very card that was pressed
        // is still in place.
        EXPECT_EQ(card, mainSceneContent<CopyMainScene>());
        EXPECT_EQ(c.toasts, toasts(card));
        EXPECT_EQ(c.messageBox, newestOnRunningScene<WindowsTips>() != nullptr);
    }
}

TEST_F(EntryCardsTest, TheRoomsReturnComesBackToTheTeamCardWithoutARequest)
{
    player().userId = "me";
    CopyMainScene* card = openCard<CopyMainScene>(&ScenesManager::showCopyMainScene);
    ASSERT_NE(nullptr, card);
    replyWith(kMap, ownTeam());
    tap(enter(card));
    CopyTeamScene* room = waitForContent<CopyTeamScene>();
    ASSERT_NE(nullptr, room);
    // The count below is a baseline, so the replies must be settled first. It then covers the
    // card's own request and whatever the room has asked for up to here.
    ASSERT_TRUE(stepUntilRepliesHandled());
    const std::size_t sent = requestsOf(kMap);
    // The member is the menu, while the tap has to land on the item inside it.
    tap(member<engine::Menu>(room, "m_TReturnMenu")->getFirstChild());
    EXPECT_NE(nullptr, waitForContent<CopyMainScene>());
    EXPECT_LE(requestsOf(kMap), sent + 1) << "at most the room's own poll";
}

TEST_F(EntryCardsTest, TheBossCardAsksForTheIndexAndRefreshesTheBarOnTheReply)
{
    BossIndexScene* card = openCard<BossIndexScene>(&ScenesManager::showBossIndexScene);
    ASSERT_NE(nullptr, card);
    // The reply's header lists eight activities, which the bar shows at the shared offset.
    ResponseHeader withMenus = testsupport::replyHeader(kBoss);
    // The eight entries share one type and still have to give eight cells, so the bar counts
    // entries and does not merge equal types.
    for (int i = 0; i < 8; ++i) withMenus.add_activitymenubuf()->set_type(ResponseHeader_ActivityMenuBuf_ActivityTypeBuf_POWER);
    const std::string noContent;
    replyWithBytes(kBoss, testsupport::replyBytes(withMenus, &noContent));
    // The offset is shared state outside the card. It is written after the card has opened, so the
    // bar built along with the card cannot have used it, and finding -200 in the table later shows
    // that the reply's refresh applied it.
    topMenuContentOffsetX = -200;
    const BossRequest sent = requestSentBy<BossRequest>(kBoss, [&] { tap(enter(card)); });
    EXPECT_EQ(BossEnum_BossRequestType_INDEX, sent.requesttype());
    ASSERT_TRUE(stepUntilRepliesHandled());
    m_engine.stepFrame();
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(8u, card->getTopMenu()->numberOfCellsInTableView(card->getTopMenu()->getIconTable()));
    EXPECT_FLOAT_EQ(-200.0f, card->getTopMenu()->getIconTable()->getContentOffset().x);
}

TEST_F(EntryCardsTest, TheBossCardOpensTheBossScreenOnAnAcceptedIndexAndToastsARefusal)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool opens;
        std::vector<std::string> toasts;
    };
    // The accepted index reports the boss as dead and still opens the screen, so acceptance alone
    // decides. The last case carries the same content under another command and must neither open
    // nor toast.
    const Case cases[] = {
        {"accepted",
         testsupport::okReply(kBoss, testsupport::contentOf(bosstest::bossIndex(BossEnum_BossActiveStatusType_BOSS_DEAD, 0))),
         true, {}},
        {"refused", testsupport::okReply(kBoss, testsupport::contentOf(bosstest::refusal(BossEnum_BossRequestType_INDEX, "活动未开启"))),
         false, {"活动未开启"}},
        {"another service", otherCommand(bosstest::bossIndex(BossEnum_BossActiveStatusType_BOSS_DEAD, 0)), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BossIndexScene* card = openCard<BossIndexScene>(&ScenesManager::showBossIndexScene);
        ASSERT_NE(nullptr, card);
        replyWithBytes(kBoss, c.bytes);
        pressAndAwaitReply([&] { tap(enter(card)); });
        if (c.opens) {
            EXPECT_NE(nullptr, waitForContent<BossLayer>());
            // Once BossLayer is the content, the card has been replaced and its pointer must not
            // be read again, so the checks below are left to the cases that keep it.
            continue;
        }
        EXPECT_EQ(card, mainSceneContent<BossIndexScene>());
        EXPECT_EQ(c.toasts, toasts(card));
    }
}

TEST_F(EntryCardsTest, TheBossCardsLevelRushNeighbourOpensOnItsIndex)
{
    BossIndexScene* card = openCard<BossIndexScene>(&ScenesManager::showBossIndexScene);
    ASSERT_NE(nullptr, card);
    GeneralActivityResponse rush;
    // The reply names the request type it answers, as a real index reply would, and lists a single
    // gift.
    rush.mutable_request()->set_requesttype(GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_INDEX);
    rush.set_result(GeneralActivityEnum_GeneralActivityResultType_SUCCESS);
    rush.add_generalactivitybuf()->set_giftid("gift-0");
    replyWith(kGeneral, rush);
    const GeneralActivityRequest sent =
        requestSentBy<GeneralActivityRequest>(kGeneral, [&] { card->requestRushLevelNeighbour(); });
    EXPECT_EQ(GeneralActivityEnum_GeneralActivityRequestType_LEVEL_RUSH_INDEX, sent.requesttype());
    EXPECT_NE(nullptr, waitForContent<RushLevelGiftLayer>());
}

TEST_F(EntryCardsTest, TheBossCardTellsASwipeAlongTheStripFromATap)
{
    struct Case {
        engine::Point from;
        engine::Point to;
        BossIndexScene::Swipe swipe;
    };
    // The first two cases move 100 points sideways and count, the second despite a drift of 20
    // upwards in y. Moving 40 is too short. The last moves 200, further than those that count, but
    // at a y of 600 instead of 300, so it lies off the strip and gives None.
    const Case cases[] = {
        {{300, 300}, {200, 300}, BossIndexScene::Swipe::Left},
        {{200, 300}, {300, 320}, BossIndexScene::Swipe::Right},
        {{200, 300}, {240, 300}, BossIndexScene::Swipe::None},
        {{300, 600}, {100, 600}, BossIndexScene::Swipe::None},
    };
    BossIndexScene* card = openCard<BossIndexScene>(&ScenesManager::showBossIndexScene);
    ASSERT_NE(nullptr, card);
    // One card serves all four cases, so the third also shows that a short move overwrites the
    // Right recorded before it with None.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.to.x));
        testsupport::TouchInjector::pressMoveRelease(c.from, c.to);
        EXPECT_EQ(c.swipe, card->getLastSwipe());
        // The same points go through the real touch path and through the static function, and both
        // must agree.
        EXPECT_EQ(c.swipe, BossIndexScene::swipeOf(c.from, c.to));
    }
}

TEST_F(EntryCardsTest, ErrorsShowTheMessageBoxWithTheTextOrTheTimeOut)
{
    BossIndexScene* card = openCard<BossIndexScene>(&ScenesManager::showBossIndexScene);
    ASSERT_NE(nullptr, card);
    replyWithBytes(kBoss, serverError(kBoss));
    pressAndAwaitReply([&] { tap(enter(card)); });
    EXPECT_NE(nullptr, newestOnRunningScene<WindowsTips>());
    // Clears the box raised by the server error, so that the next check can be met only by a new
    // one.
    ScenesManager::shareManage()->removeAllSubLayer();
    // Calls the handler directly with code 0 and a null object, which covers an error that brings
    // no reply text to show.
    card->onExecuteHttpError(0, nullptr);
    m_engine.stepFrame();
    EXPECT_NE(nullptr, newestOnRunningScene<WindowsTips>());
}

} // namespace
