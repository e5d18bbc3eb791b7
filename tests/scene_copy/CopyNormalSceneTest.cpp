/*
 * Checks the checkpoint list of a normal or elite map: stars, cleanup, which touches start a
 * fight, the texts for closed checkpoints, and where the guide hand goes. A test describes its
 * checkpoints as Points, which are turned into a map reply and held before the screen is opened
 * over it. Touches are then injected at world positions worked out from the nodes, and their
 * effect is read from the loading overlay, the toast or the request count. Player and copy data
 * are shared, so the loops set what they depend on and clear the layers between cases.
 */
#include "CopyScreenFixture.h"

#include "AppShell/DataInfoFile.h"
#include "Scene/Copy/CopyItem.h"
#include "Scene/Copy/CopyNormalScene.h"
#include "Scene/Copy/CopyScene.h"
#include "Scene/PlayerGuide/PlayerGuideUtil.h"
#include "Scene/UI/CUIScrollView.h"

#include "support/TouchInjector.h"

#include "engine/base/Array.h"
#include "engine/ui/NineSliceSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::TouchInjector;

// One checkpoint of a normal map as the test gives it.
struct Point {
    // The defaults let tests write {} for an open checkpoint without auto-raid or stars, and
    // {false} for a closed one.
    bool isOpen = true;
    bool canOnHook = false;
    int starLevel = 0;
};

class CopyNormalSceneTest : public CopyScreenFixture {
protected:
    // The hub over a normal map of the checkpoints, "cp0" on; the map is its child.
    CopyNormalScene* showMap(const std::vector<Point>& points)
    {
        holdMap(MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX, points);
        CopyScene* hub = show(CopySceneLoader::load());
        // The map does part of its work on the frame after it enters, so tests look at it only
        // after this step.
        m_engine.stepFrame();
        return hub ? dynamic_cast<CopyNormalScene*>(hub->getNormalMap()) : nullptr;
    }
    static void holdMap(MapEnum_MapRequestType type, const std::vector<Point>& points)
    {
        MapResponse index = copytest::mapReply(type);
        for (std::size_t i = 0; i < points.size(); ++i) {
            MapCheckPointBuf* point = copytest::addCheckPoint(index, "cp" + std::to_string(i), points[i].isOpen,
                                                              points[i].canOnHook);
            point->set_starlevel(points[i].starLevel);
            // The level case below is built around this 30: its players are at 30 and 31.
            point->set_minlevel(30);
        }
        holdIndex(index);
    }
    static CopyItem* nodeAt(CopyNormalScene* map, int index)
    {
        // The cast is unchecked and the index is not tested, so callers must stay within the
        // checkpoints they asked for.
        return static_cast<CopyItem*>(map->getCopyItems()->objectAtIndex(static_cast<std::size_t>(index)));
    }
    static engine::Point worldCentreOf(engine::Node* node)
    {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    }
    // Moves the list so the node's background is centred on the height.
    static void centreNodeAt(CopyNormalScene* map, CopyItem* node, float y)
    {
        // Shifts the current offset by the distance between the wanted and the present world
        // height, without animation, so the node is in place at once for the next touch.
        engine::Point offset = map->getNodeScrollView()->getContentOffset();
        offset.y += y - worldCentreOf(node->m_CopyBG).y;
        map->getNodeScrollView()->setContentOffset(offset, false);
    }
    // Whether the touch sent a fight: the loading overlay goes up with the request, and down with
    // its (refused) reply.
    bool fightSentAfter(const std::function<void()>& touch)
    {
        const std::size_t before = server().requestCount();
        touch();
        // Read straight after the touch, because the overlay rises with the request while the
        // server may log it only some frames later. Waiting for both the log entry and the
        // overlay's end keeps a late reply from spilling into the next touch.
        const bool sent = loadingShown();
        if (sent) {
            EXPECT_TRUE(stepUntil([&] { return server().requestCount() > before && !loadingShown(); }));
        }
        m_engine.stepSeconds(1.5);
        return sent;
    }
    static bool hasHand(CopyItem* node) { return node->getChildByTag(PlayerGuideUtil::kHandTag) != nullptr; }
};

TEST_F(CopyNormalSceneTest, StarsShowForAutoRaidedCheckPointsUpToTheirLevel)
{
    // Stars appear only for levels the three sprites can show: level 3 lights all three, but level
    // 4 lights none. The backgrounds depend on auto-raid alone, so they stay up at level 4 and
    // vanish with canOnHook false.
    struct Case {
        Point point;
        int stars;
        bool backgrounds;
    };
    const std::vector<Case> cases = {
        {{true, true, 2}, 2, true},
        {{true, true, 3}, 3, true},
        {{true, true, 4}, 0, true},
        {{true, false, 2}, 0, false},
    };
    std::vector<Point> points;
    for (const Case& c : cases) points.push_back(c.point);
    CopyNormalScene* map = showMap(points);
    ASSERT_NE(nullptr, map);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        CopyItem* node = nodeAt(map, static_cast<int>(i));
        int stars = 0;
        int backgrounds = 0;
        // Each visible sprite adds 1, so the sum is the number of stars lit.
        for (const char* name : {"m_Star1", "m_Star2", "m_Star3"}) stars += member<engine::Sprite>(node, name)->isVisible();
        for (const char* name : {"m_StarBG1", "m_StarBG2", "m_StarBG3"}) {
            backgrounds += member<engine::Sprite>(node, name)->isVisible();
        }
        EXPECT_EQ(cases[i].stars, stars);
        EXPECT_EQ(cases[i].backgrounds ? 3 : 0, backgrounds);
    }
}

TEST_F(CopyNormalSceneTest, LeavingTheStageGivesBackTheLogicObjectAndTheNodeList)
{
    CopyNormalScene* map = showMap({{true, false, 0}, {false, false, 0}});
    ASSERT_NE(nullptr, map);
    ASSERT_NE(nullptr, map->getSceneLogic());
    ASSERT_EQ(2u, map->getCopyItems()->count());
    // Holds a reference of its own, since removing the hub could otherwise destroy the map before
    // its accessors are read.
    engine::Retained<CopyNormalScene> kept;
    kept = map;
    engine::Node* hub = map->getParent();
    ASSERT_NE(nullptr, hub);
    hub->removeFromParent();
    EXPECT_EQ(nullptr, map->getSceneLogic());
    EXPECT_EQ(nullptr, map->getCopyItems());
}

TEST_F(CopyNormalSceneTest, ATapCountsUpToTenPointsOfScrollAndWithinTheBandOnly)
{
    CopyNormalScene* map = showMap({{}, {}, {}, {}, {}, {}, {}});
    ASSERT_NE(nullptr, map);
    // The fight is refused so that the screen stays on the map and the same node can be touched
    // again.
    replyWith(kMapService, copytest::mapReply(MapEnum_MapRequestType_NORMALCOPY_FIGHT, MapEnum_MapResultType_Fail));
    CopyItem* node = nodeAt(map, 4);
    for (const auto& [moved, counts] : std::vector<std::pair<float, bool>>{{10.0f, true}, {-10.0f, true}, {10.5f, false}}) {
        SCOPED_TRACE(moved);
        centreNodeAt(map, node, 300);
        const engine::Point at = worldCentreOf(node->m_CopyBG);
        EXPECT_EQ(counts, fightSentAfter([&] {
            // The finger stays put while the list moves under it, so what is measured is the
            // change of scroll offset between press and release. A shift of 10 either way still
            // counts as a tap, 10.5 does not.
            TouchInjector::press(at);
            engine::Point offset = map->getNodeScrollView()->getContentOffset();
            offset.y += moved;
            map->getNodeScrollView()->setContentOffset(offset, false);
            TouchInjector::release(at);
        }));
    }
    // The band includes both its ends, 83 and 563; one point beyond either, the tap is ignored.
    // The node is centred on each height first, so the touch lands on it every time and only the
    // band decides.
    for (const auto& [y, counts] : std::vector<std::pair<float, bool>>{{83, true}, {82, false}, {563, true}, {564, false}}) {
        SCOPED_TRACE(y);
        centreNodeAt(map, node, y);
        const engine::Point at(worldCentreOf(node->m_CopyBG).x, y);
        EXPECT_EQ(counts, fightSentAfter([&] { TouchInjector::tap(at); }));
    }
}

TEST_F(CopyNormalSceneTest, AClosedCheckPointSaysWhyBySortOfMap)
{
    struct Case {
        MapEnum_MapRequestType held;
        int level;
        std::string text;
    };
    DataInfoFile* tables = GameDataManager::shareManager()->getDataInfo();
    // On a normal map the level plays no part in this text at 31. On an elite map a player at
    // exactly the minimum of 30 still gets the level text, and only at 31 the one about passing
    // the checkpoint before.
    const Case cases[] = {
        {MapEnum_MapRequestType_NORMALCOPY_MAP_INDEX, 31, tables->copyChineseNameAtKey("CopyScene_Before_Tips")},
        {MapEnum_MapRequestType_ELITECOPY_MAP_INDEX, 30, "30" + tables->copyChineseNameAtKey("CopyScene_Level_Open")},
        {MapEnum_MapRequestType_ELITECOPY_MAP_INDEX, 31, tables->copyChineseNameAtKey("CopyScene_Pass_Open")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "list " << c.held << " at level " << c.level);
        // An empty text from the table would make the toast comparison below mean little.
        ASSERT_FALSE(c.text.empty());
        holdMap(c.held, {{false}, {}});
        player().level = c.level;
        CopyNormalScene* map = show(CopyNormalSceneLoader::load());
        ASSERT_NE(nullptr, map);
        m_engine.stepFrame();
        EXPECT_EQ("???", nodeAt(map, 0)->m_CopyName->getString());
        const std::size_t before = server().requestCount();
        tap(nodeAt(map, 0)->m_CopyBG);
        m_engine.stepFrame();
        EXPECT_EQ(c.text, toastOn(map));
        // Gives a request time to arrive, so an unchanged count really means that the tap stayed
        // local.
        m_engine.stepFrames(10);
        EXPECT_EQ(before, server().requestCount());
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepSeconds(1.5);
    }
}

TEST_F(CopyNormalSceneTest, AGuideHandBelowTheEighthNodeScrollsTheListDownToIt)
{
    player().guideType = 5;
    // With three nodes to a row, index 8 is in row 2, 10 in row 3 and 12 in row 4, counted from 0.
    // Row 2 needs no scrolling, and each row beyond it moves the list by one cell.
    for (const auto& [handAt, rowsDown] : std::vector<std::pair<int, int>>{{8, 0}, {10, 1}, {12, 2}}) {
        SCOPED_TRACE(handAt);
        // Only the one that cannot be auto-raided gets the hand.
        std::vector<Point> points(13, Point{true, true, 0});
        points[static_cast<std::size_t>(handAt)].canOnHook = false;
        CopyNormalScene* map = showMap(points);
        ASSERT_NE(nullptr, map);
        EXPECT_TRUE(hasHand(nodeAt(map, handAt)));
        const float viewHeight = member<engine::NineSliceSprite>(map, "m_ContentBG")->getContentSize().height;
        // Thirteen checkpoints fill five rows, so view height minus five cells is the offset that
        // shows the top of the list. Scrolling down raises the offset: index 12 adds two cells.
        EXPECT_FLOAT_EQ(viewHeight - 5 * CopyNormalScene::kCellSide + static_cast<float>(rowsDown) * CopyNormalScene::kCellSide,
                        map->getNodeScrollView()->getContentOffset().y);
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

TEST_F(CopyNormalSceneTest, ATasksTargetGetsTheHandUntilItsClearsAreDoneThenTheNextOpenCheckPoint)
{
    // hands lists the expected hand for cp0 to cp2, and targetAfter is the task's checkpoint left
    // in the copy data once the map is up.
    struct Case {
        const char* name;
        int progress;
        bool fromMainScreen;
        std::vector<bool> hands;
        std::string targetAfter;
    };
    // With 3 of 3 clears done the target is dropped and the hand moves on to cp2; cp0 is open as
    // well but comes before the target. With 1 of 3 the hand stays on cp1, although that one can
    // be auto-raided. Entering from the main screen puts a hand on all three and keeps the target.
    const Case cases[] = {
        {"target reached", 3, false, {false, false, true}, ""},
        {"target under way", 1, false, {false, true, false}, "cp1"},
        {"from the main screen", 1, true, {true, true, true}, "cp1"},
    };
    player().guideType = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        copyData().setCheckPointId("cp1", c.progress, 3);
        copyData().enteredByExperience = c.fromMainScreen;
        CopyNormalScene* map = showMap({{true, false}, {true, true}, {true, false}});
        ASSERT_NE(nullptr, map);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(c.hands[static_cast<std::size_t>(i)], hasHand(nodeAt(map, i))) << i;
        EXPECT_EQ(c.targetAfter, copyData().getCheckPointId());
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();
    }
}

} // namespace
