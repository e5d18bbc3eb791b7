/*
 * Exercises the three world-map pages that spread the passes of the normal dungeons over six, five
 * and five buttons. Tests fill the shared copy data through holdPasses, show a page through the
 * navigator and wait for it with page(), then swipe, tap or call a handler and check the page, the
 * toasts and the requests. The pass list is shared state: a switch between pages keeps it, while
 * leaving a page in another way releases it, so loops hold the passes anew in every round. Pass
 * ids count from 0 and the buttons on a page from 1.
 */
#include "AppShell/ScenesManager.h"
#include "Data/CopyDataManager.h"
#include "Data/CurrentTask.h"
#include "Data/GameDataManager.h"
#include "Data/HeaderData.h"
#include "Data/UserInfo.h"
#include "Scene/Copy/CopyFirstMap.h"
#include "Scene/Copy/CopyNormalScene.h"
#include "Scene/Copy/CopyScene.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/Copy/CopySecondMap.h"
#include "Scene/Copy/CopyThirdMap.h"
#include "Scene/PlayerGuide/PlayerGuideUtil.h"

#include "support/ChildrenOf.h"
#include "support/CopyReplies.h"
#include "support/GameReplies.h"
#include "support/LogCapture.h"
#include "support/ScreenFixture.h"
#include "support/Toasts.h"
#include "support/TouchInjector.h"

#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "MapService.pb.h"
#include "request.pb.h"
#include "TaskService.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
namespace copyworldmaptest {

using copytest::addCheckPoint;
using copytest::copyData;
using copytest::mapReply;
using testsupport::contentOf;
using testsupport::TouchInjector;

// The map requests in these tests go out under this one command and are told apart by their
// request type.
constexpr int kMapService = RequestEnum_Command_MapService;

class CopyWorldMapTest : public testsupport::ScreenFixture {
protected:
    // A held pass list of `passes` entries, the first `open` of them open, each of minimum level 20.
    static void holdPasses(int passes, int open)
    {
        MapResponse list = mapReply(MapEnum_MapRequestType_NORMALCOPY_MAP_LIST);
        for (int i = 0; i < passes; ++i) {
            MapNodeBuf* pass = list.add_mapnodebuf();
            pass->set_mapid("map" + std::to_string(i));
            pass->set_nodeid("pass" + std::to_string(i));
            // With `open` at 3, passes 0 to 2 are open and the rest are held but closed.
            pass->set_isopen(i < open);
            pass->set_minlevel(20);
        }
        // A failure here leaves just this helper; the calling test runs on with the failure
        // recorded.
        ASSERT_TRUE(copyData().decodeGetCopyMapNormalList(contentOf(list)));
    }

    // The world-map page of kind T shown by the navigator, once it is on stage.
    template <class T>
    T* page()
    {
        T* found = nullptr;
        // Waits for more than the page's presence: it also has to be running, so that touches and
        // frame steps reach it. The lookup is stored in `found`, which stays null if no such page
        // appears.
        stepUntil([&] { return (found = mainSceneContent<T>()) != nullptr && found->isRunning(); });
        return found;
    }

    // Reads the lock sprites by their numbered member names, from 1 to `count`; true means locked.
    static std::vector<bool> locksShown(engine::Ref* page, int count)
    {
        std::vector<bool> shown;
        for (int k = 1; k <= count; ++k) {
            shown.push_back(member<engine::Sprite>(page, ("m_CopyLock" + std::to_string(k)).c_str())->isVisible());
        }
        return shown;
    }

    // `k` counts from 1 on each page.
    static engine::MenuItemImage* passButton(engine::Ref* page, int k)
    {
        return member<engine::MenuItemImage>(page, ("m_OnCopyMenu" + std::to_string(k)).c_str());
    }

    // The overlay is found by its tag, and no layer under that tag means that it is down.
    static bool loadingShown()
    {
        return ScenesManager::shareManage()->getSubLayerByTag(ScenesManager::kLoadingTag) != nullptr;
    }

    // Presses at `from`, moves `travel` points left (negative: right) and lifts.
    void swipe(const engine::Point& from, float travel)
    {
        // A start at x 300 with a travel of 31 ends at 269; a start at 100 with -60 ends at 160.
        TouchInjector::pressMoveRelease(from, engine::Point(from.x - travel, from.y));
    }
};

TEST_F(CopyWorldMapTest, EachPageLocksThePassesThatAreNotOpenOrNotHeld)
{
    holdPasses(8, 3);
    CopySceneManager::shareManager()->showCopyFirstMap();
    CopyFirstMap* first = page<CopyFirstMap>();
    ASSERT_NE(nullptr, first);
    // Passes 0 to 2 are open, 3 to 5 are held but closed.
    EXPECT_EQ((std::vector<bool>{false, false, false, true, true, true}), locksShown(first, 6));
    // The pressed picture, larger than the button's, stays centred on it.
    engine::MenuItemImage* button = passButton(first, 1);
    engine::Node* pressed = button->getSelectedImage();
    ASSERT_NE(nullptr, pressed);
    EXPECT_EQ(engine::Point(0.5f, 0.5f), pressed->getAnchorPoint());
    EXPECT_EQ(engine::Point(button->getContentSize().width / 2, button->getContentSize().height / 2),
              pressed->getPosition());

    CopySceneManager::shareManager()->showCopySecondMap();
    CopySecondMap* second = page<CopySecondMap>();
    ASSERT_NE(nullptr, second);
    // The second page starts at pass 6. Of its five passes, 6 and 7 are held but closed and 8 to
    // 10 are not in the list of eight; both kinds show a lock.
    EXPECT_EQ(std::vector<bool>(5, true), locksShown(second, 5));

    CopySceneManager::shareManager()->showCopyThirdMap();
    CopyThirdMap* third = page<CopyThirdMap>();
    ASSERT_NE(nullptr, third);
    // The eight held passes end before this page begins, so its locks all stand for missing
    // entries.
    EXPECT_EQ(std::vector<bool>(5, true), locksShown(third, 5));
    EXPECT_EQ(99, third->getZOrder());
}

TEST_F(CopyWorldMapTest, ASwipeOfMoreThanThirtyPointsSwitchesOnTheNextFrameAndKeepsThePassList)
{
    holdPasses(8, 3);
    CopySceneManager::shareManager()->showCopyFirstMap();
    CopyFirstMap* first = page<CopyFirstMap>();
    ASSERT_NE(nullptr, first);

    // Exactly 30 points is still too short, since the limit has to be exceeded.
    swipe(engine::Point(300, 100), 30);
    // Long enough, but it goes to the right, and the first page has no page before it.
    swipe(engine::Point(100, 100), -60);
    // A switch would happen on the next frame, so a few frames have to pass before its absence
    // means anything.
    m_engine.stepFrames(3);
    EXPECT_FALSE(first->isSwitchingPage()) << "30 points and a swipe towards no page switch nothing";
    EXPECT_EQ(first, mainSceneContent<CopyFirstMap>());

    swipe(engine::Point(300, 100), 31);
    EXPECT_TRUE(first->isSwitchingPage());
    EXPECT_EQ(first, mainSceneContent<CopyFirstMap>()) << "the switch waits for the next frame";
    CopySecondMap* second = page<CopySecondMap>();
    ASSERT_NE(nullptr, second);
    // The new page works on the same eight passes; the page switched away from did not release
    // them.
    EXPECT_EQ(8, copyData().getCopyMapSize());

    swipe(engine::Point(100, 100), -31);
    ASSERT_NE(nullptr, page<CopyFirstMap>());
    EXPECT_EQ(8, copyData().getCopyMapSize());
    // The type of the held data has to survive the switches along with the list.
    EXPECT_EQ(MapEnum_MapRequestType_NORMALCOPY_MAP_LIST, copyData().mapRequestType);
}

TEST_F(CopyWorldMapTest, TheArrowsLeadToTheNeighbouringPages)
{
    // Sixteen passes fill the three pages: 6 + 5 + 5.
    holdPasses(16, 16);
    CopySceneManager::shareManager()->showCopySecondMap();
    CopySecondMap* second = page<CopySecondMap>();
    ASSERT_NE(nullptr, second);
    // The arrow handlers are called directly without a sender, so they have to work with null.
    second->onRightMenu(nullptr);
    CopyThirdMap* third = page<CopyThirdMap>();
    ASSERT_NE(nullptr, third);
    third->onRightMenu(nullptr);
    m_engine.stepFrames(2);
    EXPECT_FALSE(third->isSwitchingPage()) << "page 3 has no page to its right";
    third->onLeftMenu(nullptr);
    ASSERT_NE(nullptr, page<CopySecondMap>());
    // Fetched again, because the page that `second` points to was replaced when the third one came
    // up.
    mainSceneContent<CopySecondMap>()->onLeftMenu(nullptr);
    EXPECT_NE(nullptr, page<CopyFirstMap>());
}

TEST_F(CopyWorldMapTest, ASwipeEndingOnAPassButtonSwitchesAndSendsNothing)
{
    holdPasses(8, 8);
    CopySceneManager::shareManager()->showCopyFirstMap();
    CopyFirstMap* first = page<CopyFirstMap>();
    ASSERT_NE(nullptr, first);
    const std::size_t before = server().requestCount();
    // The centre is taken while the first page is still on stage, as the button goes away with the
    // page.
    const engine::Point onButton = centreOf(passButton(first, 2));
    // Moves 40 points to the left and lifts right on the second pass, which is open. The gesture
    // has to count as a swipe and not also as a tap on that button.
    TouchInjector::pressMoveRelease(engine::Point(onButton.x + 40, onButton.y), onButton);
    ASSERT_NE(nullptr, page<CopySecondMap>());
    m_engine.stepFrames(3);
    // Neither a pass request nor a new list request may go out, because the switch reuses the held
    // passes.
    EXPECT_EQ(before, server().requestCount());
}

TEST_F(CopyWorldMapTest, APassTapAsksForItsCheckPointsAndOpensTheHub)
{
    holdPasses(8, 8);
    CopySceneManager::shareManager()->showCopySecondMap();
    CopySecondMap* second = page<CopySecondMap>();
    ASSERT_NE(nullptr, second);

    MapResponse index = mapReply(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX);
    addCheckPoint(index, "cp0");
    // Prepared before the tap, so that the request finds its reply.
    replyWith(kMapService, index);
    // Marks where this tap's request will stand among those of the command.
    const std::size_t before = requestsOf(kMapService);
    tap(passButton(second, 2));
    EXPECT_TRUE(loadingShown());
    const MapRequest sent = requestOf<MapRequest>(kMapService, before);
    EXPECT_EQ(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX, sent.requesttype());
    // The second button of the second page is pass 7: six passes on the first page, plus 2 - 1,
    // counted from 0.
    EXPECT_EQ("pass7", sent.mapnodeid());

    CopyScene* hub = nullptr;
    // The hub opens once the reply is read, not at the tap, so the overlay is up in between.
    ASSERT_TRUE(stepUntil([&] { return (hub = mainSceneContent<CopyScene>()) != nullptr; }));
    EXPECT_FALSE(loadingShown());
    ASSERT_NE(nullptr, dynamic_cast<CopyNormalScene*>(hub->getNormalMap()));
    EXPECT_EQ(1, copyData().getCopyMapSize()) << "the page's leaving kept the checkpoints just decoded";
}

TEST_F(CopyWorldMapTest, ALockedOrMissingPassToastsAndSendsNothing)
{
    struct Case {
        int passes;
        int level;
        std::string toast;
    };
    // The fourth button stands for pass 3, of minimum level 20. With eight passes held, a player
    // at level 20 is told the level and one at 21 to clear the previous pass, so a level equal to
    // the minimum still gets the level text. With three passes held, entries 0 to 2, pass 3 is
    // missing and gets the text about the previous pass whatever the level.
    const std::vector<Case> cases = {{8, 20, "20级开启"}, {8, 21, "通关前一关卡后开启"}, {3, 30, "通关前一关卡后开启"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        holdPasses(c.passes, 0);
        GameDataManager::shareManager()->getPlayerInfo()->level = c.level;
        CopySceneManager::shareManager()->showCopyFirstMap();
        CopyFirstMap* first = page<CopyFirstMap>();
        ASSERT_NE(nullptr, first);
        const std::size_t before = server().requestCount();
        first->onCopyFourthPassMenu(nullptr);
        EXPECT_EQ(std::vector<std::string>{c.toast}, testsupport::toastsOver(first));
        // Gives a wrongly sent request time to reach the server before the count is compared.
        m_engine.stepFrames(2);
        EXPECT_EQ(before, server().requestCount());
    }
}

TEST_F(CopyWorldMapTest, OnlyTheSecondPageLeavesTheOverlayUpForAReplyOfAnotherCommand)
{
    // The bytes form a valid success reply, but of another command than the one the pages asked
    // under.
    replyWithBytes(kMapService, testsupport::okReply(RequestEnum_Command_Hero, ""));
    for (int pageNumber = 1; pageNumber <= 3; ++pageNumber) {
        SCOPED_TRACE(pageNumber);
        // The page before, leaving without a switch, released the passes.
        holdPasses(16, 16);
        // The common base type lets the checks below serve all three pages.
        CopyWorldMapPage* shown = nullptr;
        if (pageNumber == 1) {
            CopySceneManager::shareManager()->showCopyFirstMap();
            shown = page<CopyFirstMap>();
        } else if (pageNumber == 2) {
            CopySceneManager::shareManager()->showCopySecondMap();
            shown = page<CopySecondMap>();
        } else {
            CopySceneManager::shareManager()->showCopyThirdMap();
            shown = page<CopyThirdMap>();
        }
        ASSERT_NE(nullptr, shown);
        const std::size_t before = server().requestCount();
        // Created before the tap and anew for each page, so a line logged for the previous page
        // cannot satisfy the wait.
        testsupport::LogCapture log;
        tap(passButton(shown, 1));
        ASSERT_TRUE(stepUntil([&] { return server().requestCount() > before; }));
        // The command check reports the reply it turns away.
        ASSERT_TRUE(stepUntil([&] { return log.mentioned("header.command=11"); }));
        // The log line appears during the check, so one more frame lets the page finish with the
        // reply before the overlay is examined.
        m_engine.stepFrame();
        EXPECT_EQ(pageNumber == 2, loadingShown());
        // The second page's overlay would otherwise still be up when the third page is tested.
        ScenesManager::shareManage()->dimissLoading();
    }
}

TEST_F(CopyWorldMapTest, ATransportErrorDismissesTheOverlayAndToastsItsText)
{
    holdPasses(8, 8);
    CopySceneManager::shareManager()->showCopyFirstMap();
    CopyFirstMap* first = page<CopyFirstMap>();
    ASSERT_NE(nullptr, first);
    // An empty body is treated as a transport error, and its text is the toast expected below.
    replyWithBytes(kMapService, "");
    // This handler asks for the last map index, a request without a pass, so no button has to be
    // chosen.
    first->onReturnMapIndexMenu(nullptr);
    EXPECT_TRUE(loadingShown());
    ASSERT_TRUE(stepUntil([&] { return !testsupport::toastsOver(first).empty(); }));
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(std::vector<std::string>{"返回数据为空"}, testsupport::toastsOver(first));
    EXPECT_EQ(MapEnum_MapRequestType_NORMALCOPY_LAST_MAP_INDEX, lastRequest<MapRequest>(kMapService).requesttype());
}

TEST_F(CopyWorldMapTest, TheGuideHandPointsAtTheCurrentPassOfTheFirstPageOnly)
{
    // One setup of the guide and whether the hand is expected. `currentPass` counts from 0.
    struct Case {
        int guideType;
        int level;
        TaskEnum_TaskStateTypeBuf state;
        int currentPass;
        bool handShown;
    };
    // The first row meets every condition, and each later row breaks one of them: the level
    // reaches 20, the guide type is 0, the task is no longer under way, or the current pass 7 lies
    // on the second page.
    const Case cases[] = {
        {-1, 19, TaskEnum_TaskStateTypeBuf_UNDERWAY, 2, true},
        {-1, 20, TaskEnum_TaskStateTypeBuf_UNDERWAY, 2, false},
        {0, 19, TaskEnum_TaskStateTypeBuf_UNDERWAY, 2, false},
        {-1, 19, TaskEnum_TaskStateTypeBuf_DRAW_AWARD, 2, false},
        {-1, 19, TaskEnum_TaskStateTypeBuf_UNDERWAY, 7, false},
    };
    // The task belongs to the game data and is changed in place, so each round sets its state
    // again.
    CurrentTask* task = GameDataManager::shareManager()->getHeaderData()->currentTask;
    ASSERT_NE(nullptr, task);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "guide " << c.guideType << " level " << c.level << " pass " << c.currentPass);
        // A fresh list drops the current mark of the round before; the mark is then set on this
        // round's pass.
        holdPasses(8, 8);
        copyData().getCopyMapIndexAt(c.currentPass)->isCurrentPoint = true;
        UserInfo* player = GameDataManager::shareManager()->getPlayerInfo();
        player->guideType = c.guideType;
        player->level = c.level;
        // Player and task are set before the page is shown, because the hand is expected as soon
        // as the page is up.
        task->state = c.state;
        CopySceneManager::shareManager()->showCopyFirstMap();
        CopyFirstMap* first = page<CopyFirstMap>();
        ASSERT_NE(nullptr, first);
        engine::Node* hand = first->getChildByTag(PlayerGuideUtil::kHandTag);
        ASSERT_EQ(c.handShown, hand != nullptr);
        if (hand) {
            // Pass 2, counted from 0, is the third button. The hand is expected in the first row
            // alone.
            EXPECT_EQ(passButton(first, 3)->getPosition(), hand->getPosition());
        }
    }
    // The second page puts no hand on its current pass.
    CopySceneManager::shareManager()->showCopySecondMap();
    CopySecondMap* second = page<CopySecondMap>();
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(nullptr, second->getChildByTag(PlayerGuideUtil::kHandTag));
}

TEST_F(CopyWorldMapTest, TheNormalMapsReturnAsksForThePassesAndOpensTheFirstPage)
{
    MapResponse index = mapReply(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX);
    addCheckPoint(index, "cp0");
    // The hub needs checkpoints in the copy data before it is shown, and the list of passes comes
    // later by request.
    ASSERT_TRUE(copyData().decodeGetCopyMapNormalIndex(contentOf(index)));
    CopySceneManager::shareManager()->showCopyScene();
    CopyScene* hub = nullptr;
    ASSERT_TRUE(stepUntil([&] { return (hub = mainSceneContent<CopyScene>()) != nullptr; }));
    auto* map = dynamic_cast<CopyNormalScene*>(hub->getNormalMap());
    ASSERT_NE(nullptr, map);

    MapResponse passes = mapReply(MapEnum_MapRequestType_NORMALCOPY_MAP_LIST);
    for (int i = 0; i < 2; ++i) {
        MapNodeBuf* pass = passes.add_mapnodebuf();
        pass->set_mapid("map" + std::to_string(i));
        pass->set_nodeid("pass" + std::to_string(i));
        pass->set_isopen(true);
    }
    // Replaces the single checkpoint with two open passes once the request is answered.
    replyWith(kMapService, passes);
    auto* returnMenu = member<engine::Menu>(map, "m_OnReturnMapListMenu");
    ASSERT_NE(nullptr, returnMenu);
    ASSERT_FALSE(returnMenu->getChildren().empty());
    // The item inside the menu takes the tap, which is why the child list is checked for being
    // empty first.
    tap(returnMenu->getChildren().front());
    CopyFirstMap* first = page<CopyFirstMap>();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(MapEnum_MapRequestType_NORMALCOPY_MAP_LIST, lastRequest<MapRequest>(kMapService).requesttype());
    EXPECT_EQ(2, copyData().getCopyMapSize());
    // Passes 0 and 1 are open; 2 to 5 are not in the list and are therefore locked.
    EXPECT_EQ((std::vector<bool>{false, false, true, true, true, true}), locksShown(first, 6));
}

} // namespace copyworldmaptest
} // namespace
