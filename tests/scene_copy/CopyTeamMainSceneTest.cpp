/*
 * Tests the list of team dungeons: the content of its rows, their reuse while scrolling, and the
 * way from a row tap to the teams screen. openList scripts a dungeon list and opens it through the
 * entry card, so the list is filled by a real request and reply. The row helpers then read labels
 * and icons by member name. The tap tests script a first page of teams, tap a row inside sentAfter
 * and watch whether the screen changes, while the last tests cover a reply without a tap and a
 * player who already has a team.
 */
#include "CopyTeamFixture.h"

#include "AppShell/ScenesManager.h"
#include "Data/CopyDataManager.h"
#include "Net/HttpConnectManager.h"
#include "Scene/Copy/CopyTeamList.h"
#include "Scene/Copy/CopyTeamMainScene.h"
#include "Scene/Copy/CopyTeamMainSceneItem.h"
#include "Scene/Copy/CopyTeamScene.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "support/CopyReplies.h"
#include "support/GameReplies.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <gtest/gtest.h>

namespace {

using copytest::copyData;
using copytest::addTeam;
using copytest::addTeamDungeon;
using copytest::mapReply;
using copytest::refusal;
using copytest::teamReply;

class CopyTeamMainSceneTest : public copytest::CopyTeamFixture {
protected:
    // The list of the dungeons, opened as the entry card does; goods[i] awards for dungeon "d<i>".
    CopyTeamMainScene* openList(std::initializer_list<int> goods)
    {
        MapResponse list = mapReply(MapEnum_MapRequestType_ARMYCOPY_MAP_LIST);
        int index = 0;
        // The list {0, 1, 3} makes "d0" without awards, "d1" with one and "d2" with three.
        for (int count : goods) addTeamDungeon(list, "d" + std::to_string(index++), count);
        answer(MapEnum_MapRequestType_ARMYCOPY_MAP_LIST, list);
        openAsTheCardDoes();
        return waitForContent<CopyTeamMainScene>();
    }

    static CopyTeamMainSceneItem* rowAt(CopyTeamMainScene* list, unsigned int index)
    {
        // Gives null for a row that has no cell at the moment, which the recycling test relies on
        // to skip rows out of view.
        CUITableViewCell* cell = list->getListTable()->cellAtIndex(index);
        return cell ? dynamic_cast<CopyTeamMainSceneItem*>(cell->getFirstChild()) : nullptr;
    }

    static std::string text(engine::Node* row, const char* name)
    {
        const engine::Label* label = member<engine::Label>(row, name);
        // A missing label gives "(none)", so a failure can be told apart from a label that is
        // empty.
        return label ? label->getString() : "(none)";
    }

    static int shownGoods(engine::Node* row)
    {
        int shown = 0;
        for (const char* name : {"m_CopyGoods1", "m_CopyGoods2"}) {
            const engine::Sprite* icon = member<engine::Sprite>(row, name);
            // Visibility is what counts, since a row may keep its icon nodes and merely hide them.
            shown += icon && icon->isVisible() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(CopyTeamMainSceneTest, EachRowShowsItsDungeonWithAtMostTwoGoods)
{
    CopyTeamMainScene* list = openList({0, 1, 3});
    ASSERT_NE(nullptr, list);
    CUITableView* table = list->getListTable();
    ASSERT_NE(nullptr, table);
    EXPECT_EQ(engine::Point(0, 82), table->getPosition());
    EXPECT_EQ(engine::Size(480, 500), table->getViewSize());

    // The third dungeon has three awards, but a row has only two icons, so 2 is expected.
    const int expectedGoods[] = {0, 1, 2};
    for (unsigned int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CopyTeamMainSceneItem* row = rowAt(list, i);
        ASSERT_NE(nullptr, row);
        EXPECT_EQ("Dungeon d" + std::to_string(i), text(row, "m_CopyName"));
        EXPECT_EQ("20", text(row, "m_CopyLevel"));
        EXPECT_EQ("About d" + std::to_string(i), text(row, "m_CopyDesc"));
        EXPECT_EQ(expectedGoods[i], shownGoods(row));
        const engine::Sprite* picture = member<engine::Sprite>(row, "m_CopyImage");
        // Content width times scale is the width as drawn, so the check holds whatever size the
        // image itself has.
        EXPECT_FLOAT_EQ(CopyTeamMainSceneItem::kPictureWidth, picture->getContentSize().width * picture->getScaleX());
    }
    // Record 0 is the lowest row.
    EXPECT_LT(rowAt(list, 0)->getParent()->getPosition().y, rowAt(list, 2)->getParent()->getPosition().y);
    EXPECT_EQ("20", text(rowAt(list, 2), "m_GetGoodsCount2"));
}

TEST_F(CopyTeamMainSceneTest, ARecycledRowShowsItsNewDungeonAndHidesTheOldGoods)
{
    // Awards alternate between three and none, so a reused row that kept its old icons would show
    // up on an odd index.
    CopyTeamMainScene* list = openList({3, 0, 3, 0, 3, 0, 3, 0});
    ASSERT_NE(nullptr, list);
    // Offset 0 jumps to the bottom of the content, where record 0 lies. The table opens at the
    // other end, so cells have to change their dungeon.
    list->getListTable()->setContentOffset(engine::Point(0, 0), false);
    int checked = 0;
    for (unsigned int i = 0; i < 8; ++i) {
        CopyTeamMainSceneItem* row = rowAt(list, i);
        if (!row) continue;
        SCOPED_TRACE(i);
        ++checked;
        EXPECT_EQ("Dungeon d" + std::to_string(i), text(row, "m_CopyName"));
        EXPECT_EQ(i % 2 == 0 ? 2 : 0, shownGoods(row));
    }
    // Guards against a loop that skipped its rows and so checked nothing.
    EXPECT_GE(checked, 3);
    EXPECT_NE(nullptr, rowAt(list, 0));
}

TEST_F(CopyTeamMainSceneTest, ARowTapChoosesTheDungeonAndItsFirstPageOpensTheTeams)
{
    CopyTeamMainScene* list = openList({0, 0});
    ASSERT_NE(nullptr, list);
    MapResponse page = mapReply(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX);
    addTeam(page, "t1", "d1", {"u1", "u2"});
    page.set_entertimesinday(2);
    page.set_maxentercountinday(5);
    answer(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, page);

    // The overlay is checked within the action, straight after the tap, before the engine is
    // stepped for the reply.
    const MapRequest sent = sentAfter([&] {
        tap(rowAt(list, 1));
        EXPECT_TRUE(loadingShown());
    });
    EXPECT_EQ(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, sent.requesttype());
    EXPECT_EQ("d1", sent.mapid());
    EXPECT_EQ(0, sent.pageno());
    // The tapped dungeon is already in the holder, where the teams screen will look for it.
    EXPECT_EQ("d1", copyData().teamMapId);

    CopyTeamList* teams = waitForContent<CopyTeamList>();
    ASSERT_NE(nullptr, teams);
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(1, copyData().getCopyMapTeamListSize());
    // Built from the 2 and 5 set on the page above.
    EXPECT_EQ("2/5", member<engine::Label>(teams, "m_TeamAmount")->getString());
    // The list's own records went with it; the chosen dungeon stays.
    EXPECT_EQ(0, copyData().getCopyMapTeamMonsterListSize());
    EXPECT_EQ("d1", copyData().teamMapId);
}

TEST_F(CopyTeamMainSceneTest, ARefusedPageToastsAndTheRowCanBeTappedAgain)
{
    CopyTeamMainScene* list = openList({0});
    ASSERT_NE(nullptr, list);
    answer(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, refusal(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, "Closed today"));
    sentAfter([&] { tap(rowAt(list, 0)); });
    ASSERT_TRUE(stepUntil([&] { return toastOver(list) != nullptr; }));
    EXPECT_EQ("Closed today", toastText(list));
    EXPECT_FALSE(loadingShown());
    // The refusal leaves the same list object on show, so the row can be used again below.
    EXPECT_EQ(list, mainSceneContent<CopyTeamMainScene>());

    MapResponse page = mapReply(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX);
    addTeam(page, "t1", "d0", {"u1"});
    answer(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, page);
    // sentAfter waits for a new request, so this also shows that the refusal did not leave the row
    // blocked.
    sentAfter([&] { tap(rowAt(list, 0)); });
    EXPECT_NE(nullptr, waitForContent<CopyTeamList>());
}

TEST_F(CopyTeamMainSceneTest, ADungeonReplyThatNoRowAskedForIsIgnored)
{
    CopyTeamMainScene* list = openList({0});
    ASSERT_NE(nullptr, list);
    MapResponse page = mapReply(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX);
    addTeam(page, "t1", "d0", {"u1"});
    answer(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, page);
    // A reply reaches the list's slot though no row was tapped; the overlay goes once it is read.
    ScenesManager::shareManage()->showLoading("");
    HttpConnectManager::shareConnectManager()->sendCopyMapNormalIndexRequest(
        list, MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, "d0", "", 0);
    // No tap raised the overlay, so the test did it by hand. Its going away is the sign that the
    // reply was handled; without it the wait would end at once and the checks below would prove
    // nothing.
    ASSERT_TRUE(stepUntil([] { return !loadingShown(); }));
    EXPECT_EQ(list, mainSceneContent<CopyTeamMainScene>());
    // The page held one team, so a size of 0 shows that it was not taken into the holder.
    EXPECT_EQ(0, copyData().getCopyMapTeamListSize());
}

TEST_F(CopyTeamMainSceneTest, APlayerAlreadyInATeamIsTakenToTheRoom)
{
    MapResponse own = teamReply(MapEnum_MapRequestType_ARMYCOPY_MAP_LIST, "t1", "d0", {"me", "u2"});
    // The result type turns a reply to the dungeon list request into the player's own team, and
    // the entry card then opens the room.
    own.set_resulttype(MapEnum_MapResultType_IS_IN_ARMY);
    answer(MapEnum_MapRequestType_ARMYCOPY_MAP_LIST, own);
    // The room asks for its team again while it is open, so the same team is scripted for that
    // request too.
    answer(MapEnum_MapRequestType_ARMYCOPY_REFRESH_ARMY,
           teamReply(MapEnum_MapRequestType_ARMYCOPY_REFRESH_ARMY, "t1", "d0", {"me", "u2"}));
    openAsTheCardDoes();
    EXPECT_NE(nullptr, waitForContent<CopyTeamScene>());
}

} // namespace
