/*
 * Tests the teams screen: what its rows show, which requests its buttons, row taps and pulls send,
 * and what the replies do to the screen and the shared data holder. A typical test brings the
 * screen up with showTeams, scripts a reply, acts inside sentAfter to catch the request, then
 * steps the engine until the result shows. The paging tests hold the page reply back, so they can
 * look at the screen while the request is pending and let the pulled table settle first.
 * Parameterized suites repeat the same steps for several buttons or kinds of failure.
 */
#include "CopyTeamFixture.h"

#include "Data/CopyDataManager.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/Copy/CopyTeamItem.h"
#include "Scene/Copy/CopyTeamList.h"
#include "Scene/Copy/CopyTeamMainScene.h"
#include "Scene/Copy/CopyTeamScene.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "support/CopyReplies.h"
#include "support/GameReplies.h"
#include "support/TouchInjector.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

namespace {

using copytest::copyData;
using copytest::addTeam;
using copytest::addTeamDungeon;
using copytest::mapReply;
using copytest::refusal;
using copytest::teamReply;
using testsupport::contentOf;
using testsupport::TouchInjector;

enum class Press { kCreate, kQuickJoin, kJoinSecondRow, kBuy };

class CopyTeamListTest : public copytest::CopyTeamFixture {
protected:
    static CopyTeamItem* rowAt(CopyTeamList* list, unsigned int index)
    {
        // Gives null when the table has no cell at the index or the cell holds something other
        // than a CopyTeamItem.
        CUITableViewCell* cell = list->getTeamTable()->cellAtIndex(index);
        return cell ? dynamic_cast<CopyTeamItem*>(cell->getFirstChild()) : nullptr;
    }

    // The list pulled up past its lowest row.
    static void pull() { TouchInjector::pressMoveRelease(engine::Point(240, 250), engine::Point(240, 550), 6); }

    // The held page reply arrives once the pulled list has bounced back.
    void releaseThePageAfterTheBounce()
    {
        // Only has an effect on order if the reply was scripted with Sent::kWhenReleased; one sent
        // at once could be handled during this second.
        m_engine.stepSeconds(1.0);
        server().releaseHeldReplies();
    }

    void press(Press what, CopyTeamList* list)
    {
        switch (what) {
        case Press::kCreate: tap(member<engine::ControlButton>(list, "m_OnCreateTeamPressed")); break;
        case Press::kQuickJoin: tap(member<engine::ControlButton>(list, "m_OnFastInTeamPressed")); break;
        // Row 1 is the second team of the page, "t1" when the screen came from showTeams.
        case Press::kJoinSecondRow: tap(rowAt(list, 1)); break;
        case Press::kBuy: tap(buyItem(list)); break;
        }
    }
};

TEST_F(CopyTeamListTest, RowsShowTheCaptainAndTheTopOfTheListWithoutAskingForAPage)
{
    MapResponse page = mapReply(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX);
    addTeam(page, "t0", "d1", {"c0", "m"});
    // The captain's id is changed to one that no member has, so the row can find the captain's
    // name in the team but no member record for the level.
    addTeam(page, "t1", "d1", {"c1"})->set_headeruserid("gone");
    page.set_entertimesinday(1);
    page.set_maxentercountinday(3);
    ASSERT_TRUE(copyData().decodeGetCopyMapTeamIndex(contentOf(page)));
    CopySceneManager::shareManager()->showCopyTeamListScene();
    CopyTeamList* list = waitForContent<CopyTeamList>();
    ASSERT_NE(nullptr, list);
    EXPECT_EQ("1/3", member<engine::Label>(list, "m_TeamAmount")->getString());

    CopyTeamItem* row = rowAt(list, 0);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("Captain of t0", member<engine::Label>(row, "m_CopyTeamName")->getString());
    EXPECT_EQ("30", member<engine::Label>(row, "m_CopyTeamLevel")->getString());
    // The 2 counts the members added above, "c0" and "m".
    EXPECT_EQ("2/5", member<engine::Label>(row, "m_CopyTeamMember")->getString());
    // A captain missing from the members: the name only, the rest as the layout made it.
    CopyTeamItem* orphan = rowAt(list, 1);
    ASSERT_NE(nullptr, orphan);
    EXPECT_EQ("Captain of t1", member<engine::Label>(orphan, "m_CopyTeamName")->getString());
    EXPECT_EQ("0", member<engine::Label>(orphan, "m_CopyTeamLevel")->getString());
    EXPECT_EQ("0/0", member<engine::Label>(orphan, "m_CopyTeamMember")->getString());

    const engine::Node* frame = member<engine::Node>(list, "m_ContentBG");
    EXPECT_EQ(engine::Size(frame->getContentSize().width, frame->getContentSize().height - 10),
              list->getTeamTable()->getViewSize());
    // Top alignment means an offset of view height minus content height. The two rows are 200 high
    // together, so a frame 500 high would give 500 - 10 - 200 = 290.
    EXPECT_FLOAT_EQ(frame->getContentSize().height - 200 - 10, list->getTeamTable()->getContentOffset().y);
    EXPECT_TRUE(nothingSentFor(0));
}

// One way from the teams screen into the room: what is pressed, the request type it must send and
// the team id it must carry. The id is empty where the player picks no particular team.
struct RoomRoad {
    const char* name;
    MapEnum_MapRequestType type;
    Press press;
    const char* armyId;
};

void PrintTo(const RoomRoad& road, std::ostream* out)
{
    *out << road.name;
}

class CopyTeamListRoomRoadTest : public CopyTeamListTest, public ::testing::WithParamInterface<RoomRoad> {};

TEST_P(CopyTeamListRoomRoadTest, TheRequestCarriesTheDungeonAndItsReplyOpensTheRoom)
{
    CopyTeamList* list = showTeams(3);
    ASSERT_NE(nullptr, list);
    // Scripted before the press, because the reply goes out as soon as the request arrives.
    answer(GetParam().type, teamReply(GetParam().type, "t9", "d1", {"me", "u2"}));
    const MapRequest sent = sentAfter([&] { press(GetParam().press, list); });
    EXPECT_EQ(GetParam().type, sent.requesttype());
    EXPECT_EQ("d1", sent.mapid());
    EXPECT_EQ(GetParam().armyId, sent.armyid());
    CopyTeamScene* room = waitForContent<CopyTeamScene>();
    ASSERT_NE(nullptr, room);
    // The list holds only "t0" to "t2", so "t9" cannot be a leftover from the page behind the
    // screen.
    EXPECT_EQ("t9", copyData().getCopyMapTeamMemberListIndexAt(0)->id);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, CopyTeamListRoomRoadTest,
    ::testing::Values(RoomRoad{"Create", MapEnum_MapRequestType_ARMYCOPY_BUILD, Press::kCreate, ""},
                      RoomRoad{"QuickJoin", MapEnum_MapRequestType_ARMYCOPY_RANDO_JOIN_ARMY, Press::kQuickJoin, ""},
                      RoomRoad{"JoinARow", MapEnum_MapRequestType_ARMYCOPY_JOIN, Press::kJoinSecondRow, "t1"}),
    [](const ::testing::TestParamInfo<RoomRoad>& info) { return std::string(info.param.name); });

// A control that needs a dungeon id, with the request it must send. There is no team id here,
// since only the choice of dungeon is checked.
struct MapIdFallback {
    const char* name;
    MapEnum_MapRequestType type;
    Press press;
};

void PrintTo(const MapIdFallback& fallback, std::ostream* out)
{
    *out << fallback.name;
}

class CopyTeamListFallbackTest : public CopyTeamListTest, public ::testing::WithParamInterface<MapIdFallback> {};

TEST_P(CopyTeamListFallbackTest, WithoutAChosenDungeonTheFirstTeamsMapIsTaken)
{
    // The empty id stands for no chosen dungeon; both teams belong to "d1", so that is the id the
    // fallback has to find.
    CopyTeamList* list = showTeams(2, "");
    ASSERT_NE(nullptr, list);
    const MapRequest sent = sentAfter([&] { press(GetParam().press, list); });
    EXPECT_EQ(GetParam().type, sent.requesttype());
    EXPECT_EQ("d1", sent.mapid());
    // The fallback is also written back to the holder, not just put into the request.
    EXPECT_EQ("d1", copyData().teamMapId);
}

TEST_P(CopyTeamListFallbackTest, WithoutAChosenDungeonAndWithoutTeamsNothingHappens)
{
    // With no teams there is no first team to take a dungeon from, so the press has to end without
    // a request.
    CopyTeamList* list = showTeams(0, "");
    ASSERT_NE(nullptr, list);
    press(GetParam().press, list);
    // An overlay raised here would stay up, as no reply would come to dismiss it.
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(nothingSentFor(0));
    // Comparing the pointer shows that the very same screen is still there, not a new one of the
    // same type.
    EXPECT_EQ(list, mainSceneContent<CopyTeamList>());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, CopyTeamListFallbackTest,
    ::testing::Values(MapIdFallback{"Create", MapEnum_MapRequestType_ARMYCOPY_BUILD, Press::kCreate},
                      MapIdFallback{"QuickJoin", MapEnum_MapRequestType_ARMYCOPY_RANDO_JOIN_ARMY, Press::kQuickJoin},
                      MapIdFallback{"Buy", MapEnum_MapRequestType_BEFORE__BUY_AWARD_TIMES, Press::kBuy}),
    [](const ::testing::TestParamInfo<MapIdFallback>& info) { return std::string(info.param.name); });

TEST_F(CopyTeamListTest, PullingPastTheLowestRowAddsPagesBelowUntilNoMore)
{
    CopyTeamList* list = showTeams(5);
    ASSERT_NE(nullptr, list);
    MapResponse second = mapReply(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX);
    addTeam(second, "t5", "d1", {"c5"});
    addTeam(second, "t6", "d1", {"c6"});
    answer(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, second, Sent::kWhenReleased);

    // The overlay is checked inside the action, right after the pull, while the reply is still
    // held; later it could already be gone.
    MapRequest sent = sentAfter([] {
        pull();
        EXPECT_TRUE(loadingShown());
    });
    EXPECT_EQ(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, sent.requesttype());
    EXPECT_EQ("d1", sent.mapid());
    // The page the screen opened with counts as page 1, so the first pull asks for 2.
    EXPECT_EQ(2, sent.pageno());
    // One page request at a time.
    pull();
    releaseThePageAfterTheBounce();
    // Five teams from the first page plus two from the second make 7. The overlay is awaited too,
    // so that the next pull is not taken for one made during loading.
    ASSERT_TRUE(stepUntil([&] { return copyData().getCopyMapTeamListSize() == 7 && !loadingShown(); }));
    // Two pulls were made, but the second came while the first reply was held and must not send
    // anything.
    EXPECT_EQ(1, requestsOf(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX));
    EXPECT_EQ(2, list->getCurrentPage());
    // Each team of a later page goes in at the front: "t5" and then "t6" arrive, giving t6, t5, t0
    // and so on. Index 0 is the lowest row, so the new teams appear below the old ones.
    EXPECT_EQ("t6", copyData().getCopyMapTeamListIndexAt(0)->id);
    EXPECT_EQ("t5", copyData().getCopyMapTeamListIndexAt(1)->id);
    EXPECT_EQ("t0", copyData().getCopyMapTeamListIndexAt(2)->id);
    // The offset stayed where the list was pulled, away from the top of the longer content.
    CUITableView* table = list->getTeamTable();
    // Seven rows of 100 make 700. With a view 600 high the top would be at 600 - 700 = -100, and a
    // larger y means the list is scrolled further down.
    EXPECT_GT(table->getContentOffset().y, table->getViewSize().height - 700);

    // Page 3 brings no teams, only the result that ends the paging.
    answer(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX,
           mapReply(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, MapEnum_MapResultType_No_more), Sent::kWhenReleased);
    sent = sentAfter(pull);
    EXPECT_EQ(3, sent.pageno());
    releaseThePageAfterTheBounce();
    ASSERT_TRUE(stepUntil([] { return !loadingShown(); }));
    m_engine.stepSeconds(1.0);
    // Counted after the third page's request, so that only a request from the next pull would show
    // up.
    const std::size_t before = mapRequests().size();
    pull();
    EXPECT_FALSE(loadingShown());
    EXPECT_TRUE(nothingSentFor(before));
    EXPECT_EQ(7, copyData().getCopyMapTeamListSize());
}

TEST_F(CopyTeamListTest, EachPageAddsItsOwnTeamsOnceToTheRows)
{
    // The whole path from the entry card is taken here, so the first page comes through the server
    // and the row tap, not from showTeams.
    MapResponse dungeons = mapReply(MapEnum_MapRequestType_ARMYCOPY_MAP_LIST);
    addTeamDungeon(dungeons, "d1");
    answer(MapEnum_MapRequestType_ARMYCOPY_MAP_LIST, dungeons);
    MapResponse first = mapReply(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX);
    addTeam(first, "t0", "d1", {"c0"});
    addTeam(first, "t1", "d1", {"c1"});
    answer(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, first);
    openAsTheCardDoes();
    CopyTeamMainScene* dungeonList = waitForContent<CopyTeamMainScene>();
    ASSERT_NE(nullptr, dungeonList);
    CUITableViewCell* dungeonRow = dungeonList->getListTable()->cellAtIndex(0);
    ASSERT_NE(nullptr, dungeonRow);
    // The opening request carries page 0, yet the first pull below asks for 2, because the opened
    // page counts as 1.
    EXPECT_EQ(0, sentAfter([&] { tap(dungeonRow->getFirstChild()); }).pageno());
    CopyTeamList* list = waitForContent<CopyTeamList>();
    ASSERT_NE(nullptr, list);
    CUITableView* table = list->getTeamTable();
    ASSERT_NE(nullptr, table);
    EXPECT_EQ(2u, list->numberOfCellsInTableView(table));

    MapResponse second = mapReply(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX);
    addTeam(second, "t2", "d1", {"c2"});
    addTeam(second, "t3", "d1", {"c3"});
    answer(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, second, Sent::kWhenReleased);
    EXPECT_EQ(2, sentAfter(pull).pageno());
    releaseThePageAfterTheBounce();
    ASSERT_TRUE(stepUntil([&] { return list->getCurrentPage() == 2 && !loadingShown(); }));
    EXPECT_EQ(4u, list->numberOfCellsInTableView(table));
    // Four rows and no more: adding the first page's teams a second time would make the content
    // taller than this.
    EXPECT_FLOAT_EQ(4 * list->tableCellSizeForIndex(table, 0).height, table->getContentSize().height);
    // A multiset keeps duplicates, so a team listed twice fails the comparison, where a set would
    // hide it. It also leaves the order out of the check.
    std::multiset<std::string> listed;
    for (int i = 0; i < copyData().getCopyMapTeamListSize(); ++i) listed.insert(copyData().getCopyMapTeamListIndexAt(i)->id);
    EXPECT_EQ((std::multiset<std::string>{"t0", "t1", "t2", "t3"}), listed);
}

// Two ways a page can fail: the server answers with an error status, or it answers normally with a
// refusal and a text.
struct FailedPage {
    const char* name;
    bool serverError;
};

void PrintTo(const FailedPage& page, std::ostream* out)
{
    *out << page.name;
}

class CopyTeamListFailedPageTest : public CopyTeamListTest, public ::testing::WithParamInterface<FailedPage> {};

TEST_P(CopyTeamListFailedPageTest, TheNextPullAsksForTheSamePage)
{
    CopyTeamList* list = showTeams(5);
    ASSERT_NE(nullptr, list);
    if (GetParam().serverError) {
        answerWithServerError(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, Sent::kWhenReleased);
    } else {
        answer(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX,
               refusal(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, "No page for you"), Sent::kWhenReleased);
    }
    EXPECT_EQ(2, sentAfter(pull).pageno());
    releaseThePageAfterTheBounce();
    ASSERT_TRUE(stepUntil([&] { return toastOver(list) != nullptr; }));
    // Only the refusal has a text scripted by the test; for the server error it is enough that a
    // toast appears.
    if (!GetParam().serverError) {
        EXPECT_EQ("No page for you", toastText(list));
    }
    // The page number moves on only with a page that was taken in. It stays at 1 here, so the next
    // pull asks for 2 again.
    EXPECT_EQ(1, list->getCurrentPage());
    EXPECT_EQ(5, copyData().getCopyMapTeamListSize());
    // Lets the screen settle before the second pull.
    m_engine.stepSeconds(1.0);

    MapResponse second = mapReply(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX);
    addTeam(second, "t5", "d1", {"c5"});
    // Replaces the failing answer for the type, so the repeated request succeeds.
    answer(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, second, Sent::kWhenReleased);
    EXPECT_EQ(2, sentAfter(pull).pageno());
    releaseThePageAfterTheBounce();
    ASSERT_TRUE(stepUntil([&] { return copyData().getCopyMapTeamListSize() == 6; }));
    EXPECT_EQ(2, list->getCurrentPage());
}

INSTANTIATE_TEST_SUITE_P(Failures, CopyTeamListFailedPageTest,
                         ::testing::Values(FailedPage{"Refused", false}, FailedPage{"ServerError", true}),
                         [](const ::testing::TestParamInfo<FailedPage>& info) { return std::string(info.param.name); });

TEST_F(CopyTeamListTest, BackOpensTheListOfDungeonsOrTheOwnTeam)
{
    // Both cases run in one test; the second pass puts a fresh teams screen over whatever the
    // first one opened.
    for (const bool inATeam : {false, true}) {
        SCOPED_TRACE(inATeam);
        CopyTeamList* list = showTeams(1);
        ASSERT_NE(nullptr, list);
        MapResponse reply = mapReply(MapEnum_MapRequestType_ARMYCOPY_MAP_LIST);
        if (inATeam) {
            reply = teamReply(MapEnum_MapRequestType_ARMYCOPY_MAP_LIST, "t9", "d1", {"me"});
            // Both replies carry the request type of the dungeon list. The result type tells the
            // screen that the player has a team, and the reply then holds that team in place of
            // dungeons.
            reply.set_resulttype(MapEnum_MapResultType_IS_IN_ARMY);
        } else {
            addTeamDungeon(reply, "d1");
        }
        answer(MapEnum_MapRequestType_ARMYCOPY_MAP_LIST, reply);
        engine::Node* back = member<engine::Menu>(list, "m_TReturnMenu")->getChildren().front();
        EXPECT_EQ(MapEnum_MapRequestType_ARMYCOPY_MAP_LIST, sentAfter([&] { tap(back); }).requesttype());
        if (inATeam) {
            EXPECT_NE(nullptr, waitForContent<CopyTeamScene>());
        } else {
            EXPECT_NE(nullptr, waitForContent<CopyTeamMainScene>());
        }
    }
}

} // namespace
