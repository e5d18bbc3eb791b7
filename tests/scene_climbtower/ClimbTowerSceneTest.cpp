/*
 * Drives the tower map through real page data, scrolling and injected touches, and checks which
 * floor nodes exist, where they stand and which page requests go out. A test fills the shared
 * tower data and opens the map with openMap, then scrolls or touches and reads the nodes, the
 * detail box and the requests the server received. A reply has to be registered before the action
 * that may trigger its request, because the server answers from what is registered when the
 * request arrives.
 */
#include "scene_climbtower/TowerFixture.h"

#include "Scene/ClimbTower/TowerNode.h"
#include "Scene/ClimbTower/TowerNodeDetail.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using climbtowertest::refusal;
using climbtowertest::towerPage;
using testsupport::TouchInjector;

// The helpers look the floor nodes up afresh on each call, since a drag replaces them. A TowerNode
// pointer kept across a drag may only be compared, not followed.
class ClimbTowerSceneTest : public TowerFixture {
protected:
    static std::vector<TowerNode*> shownFloors(ClimbTowerScene* map)
    {
        std::vector<TowerNode*> floors;
        for (engine::Ref* floor : *map->getShownFloors()) floors.push_back(static_cast<TowerNode*>(floor));
        return floors;
    }
    // Returns null when no node carries the index, as for a floor outside the window of rows or a
    // place whose floor is not loaded.
    static TowerNode* shownFloor(ClimbTowerScene* map, int index)
    {
        for (TowerNode* floor : shownFloors(map)) {
            if (floor->getFloorIndex() == index) return floor;
        }
        return nullptr;
    }
    // Where a finger touches the picture of the floor node.
    static engine::Point pictureOf(TowerNode* floor)
    {
        engine::Sprite* picture = member<engine::Sprite>(floor, "m_Node");
        // The picture's position is relative to its floor node, while touches are injected in
        // world coordinates.
        return floor->convertToWorldSpace(picture->getPosition());
    }
    static void scrollTo(ClimbTowerScene* map, float offsetY)
    {
        map->getScrollView()->setContentOffset(engine::Point(0, offsetY), false);
    }
    // Visibility is checked as well as the index, so a hidden box that still holds an earlier
    // floor does not count.
    static bool detailShows(ClimbTowerScene* map, int index)
    {
        return map->getNodeDetail()->isVisible() && map->getNodeDetail()->getCurrentFloor() == index;
    }
};

TEST_F(ClimbTowerSceneTest, AnEmptyTowerShowsNoFloorPicture)
{
    ClimbTowerScene* map = openMap({towerPage(0, 0, 0)});
    ASSERT_NE(nullptr, map);
    EXPECT_TRUE(towerRequests().empty()) << "the map asks for nothing when it is shown";
    for (TowerNode* floor : shownFloors(map)) {
        EXPECT_FALSE(member<engine::Sprite>(floor, "m_Node")->isVisible());
        EXPECT_FALSE(member<engine::Sprite>(floor, "m_Stone")->isVisible());
    }
    EXPECT_FALSE(map->getNodeDetail()->isVisible());
}

TEST_F(ClimbTowerSceneTest, TheFloorsClimbAZigZagFromTheBottomFloor)
{
    // Rows count from the bottom: row = 15 - index, and y is 35 * row + 120, shifted by 10 up in
    // rows 2 and 6 and down in rows 4 and 8. Index 13 is row 2: 35 * 2 + 120 + 10 = 200. In steps
    // of 90, x runs from 60 to 420 and back, repeating after eight rows, so row 15 stands at x 240
    // like row 7.
    struct Case {
        int index;
        engine::Point place;
    };
    // 15 floors: list index 14 is the bottom floor, index 0 the top one.
    const Case cases[] = {{14, {60, 155}}, {13, {150, 200}}, {12, {240, 225}}, {11, {330, 250}},
                          {10, {420, 295}}, {9, {330, 340}},  {8, {240, 365}},  {7, {150, 390}},
                          {6, {60, 435}},   {0, {240, 645}}};
    // The pages are decoded in order: the first fills list indexes 0 to 9, the second 10 to 14.
    ClimbTowerScene* map = openMap({towerPage(0, 10, 15), towerPage(10, 5, 15)});
    ASSERT_NE(nullptr, map);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(c.place, ClimbTowerScene::floorPosition(c.index, 15));
        TowerNode* floor = shownFloor(map, c.index);
        ASSERT_NE(nullptr, floor);
        EXPECT_EQ(c.place, floor->getPosition());
        EXPECT_TRUE(member<engine::Sprite>(floor, "m_Node")->isVisible());
        EXPECT_EQ("第" + std::to_string(15 - c.index) + "层", member<engine::Label>(floor, "m_FloorNumber")->getString());
    }
    EXPECT_EQ(engine::Point(240, 35 * 15 + 120), ClimbTowerScene::floorPosition(0, 15));
}

TEST_F(ClimbTowerSceneTest, OnlyTheFloorsWithinTwentyRowsExistAsNodes)
{
    ClimbTowerScene* map = openMap({towerPage(0, 200, 200)});
    ASSERT_NE(nullptr, map);
    // Before scrolling, an end of the tower may cut the window short, so only the upper bound is
    // checked.
    EXPECT_LE(map->getShownFloors()->count(), 41u);
    // A row is 35 points high, so this offset moves 100 rows up, to list index 200 - 100 = 100.
    // Twenty rows on both sides give indexes 80 to 120, which is 41 nodes.
    scrollTo(map, -35.0f * 100);
    map->resetScrollView();
    ASSERT_EQ(41u, map->getShownFloors()->count());
    EXPECT_EQ(80, shownFloors(map).front()->getFloorIndex());
    EXPECT_EQ(120, shownFloors(map).back()->getFloorIndex());
}

TEST_F(ClimbTowerSceneTest, ATouchMovingUnderFivePointsOpensTheFloorAndADragLaysTheFloorsOutAgain)
{
    ClimbTowerScene* map = openMap({towerPage(0, 10, 15), towerPage(10, 5, 15)});
    ASSERT_NE(nullptr, map);
    const engine::Point start = pictureOf(shownFloor(map, 5));

    // Four points on both axes is about 5.7 in a straight line, yet it must still count as a tap:
    // the limit applies to each axis on its own. Five points on one axis, further down, is already
    // a drag.
    TouchInjector::pressMoveRelease(start, engine::Point(start.x + 4, start.y + 4));
    m_engine.stepFrame();
    EXPECT_TRUE(detailShows(map, 5));

    // A tap outside the open detail on no floor hides it.
    TouchInjector::tap(engine::Point(20, 200));
    m_engine.stepFrame();
    EXPECT_FALSE(map->getNodeDetail()->isVisible());

    TowerNode* before = shownFloors(map).front();
    TouchInjector::pressMoveRelease(start, engine::Point(start.x + 5, start.y));
    m_engine.stepFrame();
    EXPECT_FALSE(map->getNodeDetail()->isVisible());
    EXPECT_NE(before, shownFloors(map).front()) << "a drag makes the floor nodes anew";
    EXPECT_TRUE(towerRequests().empty()) << "the whole tower is loaded";
}

TEST_F(ClimbTowerSceneTest, ThePlaceOfAFloorNotLoadedYetIsEmptyAndOpensNothing)
{
    // Should the map ask for the second page, the refusal brings no floors, so the places of
    // indexes 10 to 14 stay empty for the whole test.
    answer(kIndex, refusal(kIndex, ClimbTowerEnum_ClimbTowerResultType_FAIL, "later"));
    ClimbTowerScene* map = openMap({towerPage(0, 10, 15)});
    ASSERT_NE(nullptr, map);
    TowerNode* empty = shownFloors(map).back();
    ASSERT_EQ(TowerNode::kNoFloor, empty->getFloorIndex());
    EXPECT_FALSE(member<engine::Sprite>(empty, "m_Node")->isVisible());

    TouchInjector::tap(pictureOf(empty));
    m_engine.stepFrame();
    EXPECT_FALSE(map->getNodeDetail()->isVisible()) << "no top floor opens for an empty place";
}

TEST_F(ClimbTowerSceneTest, ScrollingTowardsFloorsNotLoadedAsksForOnePageAtATimeUntilTheTowerIsWhole)
{
    answer(kIndex, towerPage(10, 5, 15));
    ClimbTowerScene* map = openMap({towerPage(0, 10, 15)});
    ASSERT_NE(nullptr, map);
    scrollTo(map, -100);
    EXPECT_TRUE(map->isRequestInFlight());
    EXPECT_TRUE(loadingShown());
    // This second scroll comes while the first page is still in flight and must not send another
    // request; the count of one below proves it.
    scrollTo(map, -90);
    const ClimbTowerRequest page = awaitTowerRequest(0);
    EXPECT_EQ(kIndex, page.requesttype());
    EXPECT_EQ(2, page.pageno());
    EXPECT_EQ("", page.id());
    EXPECT_FALSE(map->isRequestInFlight());
    EXPECT_EQ(1u, towerRequests().size()) << "one page at a time";
    EXPECT_EQ(15, tower().getTowerUnitCount());
    EXPECT_TRUE(tower().noMore);

    // With all 15 floors loaded, further scrolling adds nothing to the one request already
    // received.
    scrollTo(map, -20);
    EXPECT_TRUE(nothingSentSince(kTower, 1));
}

TEST_F(ClimbTowerSceneTest, ARefusedForeignOrFailedPageIsAskedForAgain)
{
    struct Case {
        const char* what;
        std::string reply;
        bool toast;
    };
    const Case cases[] = {
        {"refused", testsupport::okReply(kTower, testsupport::contentOf(refusal(kIndex, ClimbTowerEnum_ClimbTowerResultType_FAIL, "busy"))),
         false},
        {"server error", testsupport::replyBytes(testsupport::replyHeader(kTower, "500"), nullptr), true},
        {"a page read as another command's reply",
         testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(towerPage(10, 5, 15))), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The server's request list grows across the cases, so each case counts from its own
        // starting point.
        const std::size_t before = towerRequests().size();
        answerBytes(kIndex, c.reply);
        ClimbTowerScene* map = openMap({towerPage(0, 10, 15)});
        ASSERT_NE(nullptr, map);
        scrollTo(map, -100);
        awaitTowerRequest(before);
        // The flag has to clear after a failure too, or the next scroll could not ask again.
        ASSERT_TRUE(stepUntil([&] { return !map->isRequestInFlight(); }));
        EXPECT_EQ(10, tower().getTowerUnitCount());
        EXPECT_EQ(c.toast, !testsupport::toastsOver(map).empty());
        // The failing reply is still registered, so only the request is checked: it names page 2
        // again because the floor count stayed at 10.
        scrollTo(map, -90);
        EXPECT_EQ(2, awaitTowerRequest(before + 1).pageno());
    }
}

} // namespace
