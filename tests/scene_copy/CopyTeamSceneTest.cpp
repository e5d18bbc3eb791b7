/*
 * Drives the team room on a stepped clock against scripted server replies. A typical test puts a
 * team into the shared copy data, registers the reply to the refresh request, opens the room and
 * waits until its first poll is read. It then swaps the reply, steps the clock through the
 * five-second interval or taps a button, and checks the rows, the requests sent and the screen
 * that follows. Replies have to be registered before the step that triggers their request, and
 * rows have to be looked up again after a change of the member count, because that rebuilds them.
 */
#include "CopyTeamFixture.h"

#include "Data/CopyDataManager.h"
#include "Scene/Battle/BattleScene.h"
#include "Scene/Copy/CopyGetAwardTips.h"
#include "Scene/Copy/CopySceneManager.h"
#include "Scene/Copy/CopyTeamCell.h"
#include "Scene/Copy/CopyTeamList.h"
#include "Scene/Copy/CopyTeamScene.h"
#include "Scene/MainScene/MainLayer.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "support/BattleReports.h"
#include "support/CopyReplies.h"
#include "support/GameReplies.h"

#include "engine/base/Retained.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using copytest::copyData;
using copytest::mapReply;
using copytest::refusal;
using copytest::teamReply;
using testsupport::contentOf;

constexpr auto kRefresh = MapEnum_MapRequestType_ARMYCOPY_REFRESH_ARMY;

class CopyTeamSceneTest : public copytest::CopyTeamFixture {
protected:
    // The room of team "t1" of dungeon "d1" (the first member is the captain), its polls answered
    // with the same team; returns once the first poll's reply is read.
    CopyTeamScene* enterRoom(std::initializer_list<std::string> members)
    {
        // The room takes its team from the shared copy data, so the build reply is decoded before
        // the scene is shown.
        EXPECT_TRUE(copyData().decodeGetCopyMapTeamBuild(
            contentOf(teamReply(MapEnum_MapRequestType_ARMYCOPY_BUILD, "t1", "d1", members))));
        copyData().teamMapId = "d1";
        answer(kRefresh, teamReply(kRefresh, "t1", "d1", members));
        return enterHeldRoom();
    }

    // Opens the room with the team already held and the refresh reply already registered, which
    // lets a test choose a failing first poll. Returns null if the room does not come up.
    CopyTeamScene* enterHeldRoom()
    {
        CopySceneManager::shareManager()->showCopyTeamScene();
        CopyTeamScene* room = waitForContent<CopyTeamScene>();
        if (room) {
            // Skipped without a room, because the wait calls into it.
            EXPECT_TRUE(waitForPollsRead(room, 1));
        }
        return room;
    }

    // `polls` counts the refresh requests since the start of the test, not since the call.
    bool waitForPollsRead(CopyTeamScene* room, int polls)
    {
        // Both halves are needed: the count alone is reached while the reply is still on its way,
        // and an idle room alone may not have sent the poll yet.
        return stepUntil([&] { return requestsOf(kRefresh) >= polls && !room->isRequestBusy(); });
    }

    // Finds a member's row by user id, or gives null if no row has it. The pointer goes stale when
    // the rows are rebuilt, so tests call this again instead of keeping the result.
    static CopyTeamCell* rowOf(CopyTeamScene* room, const std::string& userId)
    {
        CUITableView* table = room->getMemberTable();
        for (unsigned int i = 0; i < room->numberOfCellsInTableView(table); ++i) {
            // The table may have no cell for an index, and the row is the cell's first child,
            // hence the null check and the cast.
            CUITableViewCell* cell = table->cellAtIndex(i);
            auto* row = cell ? dynamic_cast<CopyTeamCell*>(cell->getFirstChild()) : nullptr;
            if (row && row->getMemberUserId() == userId) return row;
        }
        return nullptr;
    }

    // A missing node and a hidden one both give false.
    static bool shown(engine::Node* screen, const char* name)
    {
        const engine::Node* node = member<engine::Node>(screen, name);
        return node && node->isVisible();
    }

    // Null while a scene of another kind is running, which makes it usable as a wait condition.
    static BattleScene* battleRunning()
    {
        return dynamic_cast<BattleScene*>(engine::Director::instance().getRunningScene());
    }

    // A refresh reply of team "t1" whose fight is `status`, with one report of the verdict.
    static MapResponse fightStatus(MapEnum_BattleStatus status, BattleEnum_BattleResultType verdict)
    {
        // Names the same three members the fight tests enter with, so the member count does not
        // change along with the fight status.
        MapResponse reply = teamReply(kRefresh, "t1", "d1", {"me", "u2", "u3"}, status);
        Battle* report = reply.add_battle();
        *report = battletest::playableReport();
        // Has to follow the copy of the playable report, which would overwrite the verdict.
        report->mutable_result()->set_resulttype(verdict);
        // The gain is set for every verdict, so a missing award window after a loss or a tie is
        // due to the verdict and not to an empty gain.
        report->mutable_result()->mutable_attributegain()->set_expadd(12);
        return reply;
    }
};

// What one member's row is expected to show.
struct RowButtons {
    const char* userId;
    bool exit;
    bool kick;
    bool captainMark;
};

// One player's view of the room. "me" stands for the player, and `members` needs at least three
// entries because the test indexes them directly.
struct Viewer {
    const char* name;
    std::vector<std::string> members;
    // Has to agree with `members`: true exactly when "me" comes first.
    bool captain;
    std::vector<RowButtons> rows;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const Viewer& viewer, std::ostream* out)
{
    *out << viewer.name;
}

// Adds just the parameter interface, since the fixture already brings the test base class;
// TestWithParam would bring that base in a second time.
class CopyTeamSceneViewerTest : public CopyTeamSceneTest, public ::testing::WithParamInterface<Viewer> {};

TEST_P(CopyTeamSceneViewerTest, TheButtonsFollowTheViewerAndTheRow)
{
    const Viewer& viewer = GetParam();
    const std::vector<std::string>& m = viewer.members;
    // Spelled out one by one because an initializer_list cannot be made from a vector.
    CopyTeamScene* room = enterRoom({m[0], m[1], m[2]});
    ASSERT_NE(nullptr, room);
    EXPECT_EQ(viewer.captain, shown(room, "m_OnBeginPressed"));
    EXPECT_EQ(viewer.captain, shown(room, "m_OnBeginAutoMenu"));
    EXPECT_EQ(viewer.captain, shown(room, "m_AutoBeginTips"));
    EXPECT_FALSE(shown(room, "m_SelectTrue"));
    EXPECT_FALSE(shown(room, "m_OnViewPressed"));
    // Holds for both viewers: three members enable the button, and for a plain member it is
    // enabled but hidden. With two members it is disabled, as the polling test shows.
    EXPECT_TRUE(member<engine::ControlButton>(room, "m_OnBeginPressed")->isEnabled());
    for (const RowButtons& expected : viewer.rows) {
        SCOPED_TRACE(expected.userId);
        CopyTeamCell* row = rowOf(room, expected.userId);
        ASSERT_NE(nullptr, row);
        EXPECT_EQ(expected.exit, row->m_OnExitButton->isVisible());
        EXPECT_EQ(expected.kick, row->m_OnKickButton->isVisible());
        EXPECT_EQ(expected.captainMark, row->m_HeroIsCaptain->isVisible());
        EXPECT_EQ("Nick " + std::string(expected.userId), row->m_HeroName->getString());
    }
}

// The flags of a row are exit, kick and captain mark, in that order. A captain can exit on the own
// row and kick on the others; a plain member has just the own exit button.
INSTANTIATE_TEST_SUITE_P(
    Viewers, CopyTeamSceneViewerTest,
    ::testing::Values(Viewer{"Captain",
                             {"me", "u2", "u3"},
                             true,
                             {{"me", true, false, true}, {"u2", false, true, false}, {"u3", false, true, false}}},
                      Viewer{"Member",
                             {"u1", "me", "u3"},
                             false,
                             {{"u1", false, false, true}, {"me", true, false, false}, {"u3", false, false, false}}}),
    [](const ::testing::TestParamInfo<Viewer>& info) { return std::string(info.param.name); });

TEST_F(CopyTeamSceneTest, PollsEveryFiveSecondsFromTheFirstReplyAndRefreshesRowsOnlyOnANewCount)
{
    CopyTeamScene* room = enterRoom({"me", "u2"});
    ASSERT_NE(nullptr, room);
    // Two members are too few to begin; the third one, added below, enables the button.
    EXPECT_FALSE(member<engine::ControlButton>(room, "m_OnBeginPressed")->isEnabled());
    // Retaining the row keeps its memory from being reused, so a different address later really
    // means a new row and an equal one the same row.
    engine::Retained<CopyTeamCell> shownRow;
    shownRow = rowOf(room, "u2");
    ASSERT_NE(nullptr, shownRow.get());

    // Stops shortly before the poll is due; the loop then finds the exact frame.
    m_engine.stepSeconds(4.8);
    EXPECT_FALSE(room->isRequestBusy());
    int frames = 0;
    while (!room->isRequestBusy() && frames < 30) {
        m_engine.stepFrame();
        ++frames;
    }
    // One frame is a thirtieth of a second. Six frames give 4.8 + 0.2 = 5.0 seconds, the earliest
    // time accepted, and the upper bound leaves two frames of slack. The loop's limit of 30 frames
    // ends it at 5.8 seconds if no poll comes.
    const double elapsed = 4.8 + frames / 30.0;
    EXPECT_GE(elapsed, 5.0 - 1e-6);
    EXPECT_LE(elapsed, 5.0 + 2.0 / 30.0);
    ASSERT_TRUE(waitForPollsRead(room, 2));
    EXPECT_EQ(2, requestsOf(kRefresh));
    const MapRequest poll = requestOfType(kRefresh, 1);
    // A poll names its team and leaves the map id empty.
    EXPECT_EQ("t1", poll.armyid());
    EXPECT_EQ("", poll.mapid());
    // The same count: the rows stay as they were.
    EXPECT_EQ(shownRow.get(), rowOf(room, "u2"));

    answer(kRefresh, teamReply(kRefresh, "t1", "d1", {"me", "u2", "u3"}));
    m_engine.stepSeconds(5.0);
    ASSERT_TRUE(waitForPollsRead(room, 3));
    EXPECT_EQ(3u, room->numberOfCellsInTableView(room->getMemberTable()));
    EXPECT_NE(nullptr, rowOf(room, "u3"));
    // The new count rebuilt the rows, so even the unchanged member "u2" has a new one.
    EXPECT_NE(shownRow.get(), rowOf(room, "u2"));
    EXPECT_TRUE(member<engine::ControlButton>(room, "m_OnBeginPressed")->isEnabled());
}

TEST_F(CopyTeamSceneTest, PollsAreSkippedWhileTheSwitchRequestIsOut)
{
    CopyTeamScene* room = enterRoom({"me", "u2", "u3"});
    ASSERT_NE(nullptr, room);
    // The reply is held back until releaseHeldReplies, which keeps the room busy for as long as
    // the test needs.
    answer(MapEnum_MapRequestType_ARMYCOPY_SET_AUTO_BEGIN, mapReply(MapEnum_MapRequestType_ARMYCOPY_SET_AUTO_BEGIN),
           Sent::kWhenReleased);
    // The tap goes to the item inside the menu, not to the menu itself.
    engine::Node* autoStart = member<engine::Menu>(room, "m_OnBeginAutoMenu")->getChildren().front();
    const MapRequest sent = sentAfter([&] { tap(autoStart); });
    EXPECT_EQ(MapEnum_MapRequestType_ARMYCOPY_SET_AUTO_BEGIN, sent.requesttype());
    EXPECT_EQ("7", sent.armyid());
    EXPECT_TRUE(sent.autobegin());
    EXPECT_TRUE(room->isRequestBusy());

    // Six seconds take in a whole five-second interval, so a poll falls due while the switch
    // request is still out.
    m_engine.stepSeconds(6.0);
    EXPECT_TRUE(room->isRequestBusy());
    server().releaseHeldReplies();
    ASSERT_TRUE(stepUntil([&] { return shown(room, "m_SelectTrue"); }));
    // Still just the poll from entering: the one that fell due was dropped, not queued for the
    // moment the reply arrived. Polling then resumes, as the last wait shows.
    EXPECT_EQ(1, requestsOf(kRefresh));
    EXPECT_FALSE(loadingShown());
    ASSERT_TRUE(waitForPollsRead(room, 2));
}

// `kind` picks the failure in the test's switch: 0 is a server error, 1 a refusal, and other
// values a reply of another command.
struct FailedPoll {
    const char* name;
    int kind;
};

void PrintTo(const FailedPoll& poll, std::ostream* out)
{
    *out << poll.name;
}

class CopyTeamSceneFailedPollTest : public CopyTeamSceneTest, public ::testing::WithParamInterface<FailedPoll> {};

TEST_P(CopyTeamSceneFailedPollTest, PollingGoesOnAfterAFailedFirstPoll)
{
    // Does not use enterRoom, which would register a good refresh reply over the failing one.
    ASSERT_TRUE(copyData().decodeGetCopyMapTeamBuild(
        contentOf(teamReply(MapEnum_MapRequestType_ARMYCOPY_BUILD, "t1", "d1", {"me", "u2"}))));
    switch (GetParam().kind) {
    case 0: answerWithServerError(kRefresh); break;
    case 1: answer(kRefresh, refusal(kRefresh, "Try later")); break;
    default:
        answerWithBytes(kRefresh, testsupport::okReply(RequestEnum_Command_Login, "")); // another service's reply
        break;
    }
    CopyTeamScene* room = enterHeldRoom();
    ASSERT_NE(nullptr, room);
    // The held team has two members, so a row for "u3" can come only from the second poll's reply
    // and shows that it was applied.
    answer(kRefresh, teamReply(kRefresh, "t1", "d1", {"me", "u2", "u3"}));
    ASSERT_TRUE(waitForPollsRead(room, 2));
    ASSERT_TRUE(stepUntil([&] { return rowOf(room, "u3") != nullptr; }));
}

INSTANTIATE_TEST_SUITE_P(Failures, CopyTeamSceneFailedPollTest,
                         ::testing::Values(FailedPoll{"ServerError", 0}, FailedPoll{"Refused", 1},
                                           FailedPoll{"AnotherService", 2}),
                         [](const ::testing::TestParamInfo<FailedPoll>& info) { return std::string(info.param.name); });

TEST_F(CopyTeamSceneTest, ARunningFightPlaysItsReports)
{
    CopyTeamScene* room = enterRoom({"me", "u2", "u3"});
    ASSERT_NE(nullptr, room);
    // Replaces the reply after the first poll was read, so the room first settles as an idle team
    // and learns of the fight at the next poll.
    answer(kRefresh, fightStatus(MapEnum_BattleStatus_FIGHTING, BattleEnum_BattleResultType_WIN));
    m_engine.stepSeconds(5.0);
    ASSERT_TRUE(stepUntil([] { return battleRunning() != nullptr; }));
    ASSERT_EQ(1, copyData().getCopyMapResultSize());
    EXPECT_EQ(2, copyData().getCopyMapResultIndexAt(0)->fightType);
}

// `awards` tells whether the award window is expected for the verdict.
struct Finish {
    const char* name;
    BattleEnum_BattleResultType verdict;
    bool awards;
};

void PrintTo(const Finish& finish, std::ostream* out)
{
    *out << finish.name;
}

class CopyTeamSceneFinishTest : public CopyTeamSceneTest, public ::testing::WithParamInterface<Finish> {};

TEST_P(CopyTeamSceneFinishTest, AFinishedFightOffersTheReplayStopsPollingAndShowsTheAwardsOfAWin)
{
    CopyTeamScene* room = enterRoom({"me", "u2", "u3"});
    ASSERT_NE(nullptr, room);
    answer(kRefresh, fightStatus(MapEnum_BattleStatus_FINISH, GetParam().verdict));
    m_engine.stepSeconds(5.0);
    // The replay button serves as the sign that the reply was handled; the award window is looked
    // up after that.
    ASSERT_TRUE(stepUntil([&] { return shown(room, "m_OnViewPressed"); }));
    CopyGetAwardTips* awards = newestOnRunningScene<CopyGetAwardTips>();
    EXPECT_EQ(GetParam().awards, awards != nullptr);

    // Counted after the finishing poll, so the check covers later requests alone. Eleven seconds
    // would hold two more polls.
    const std::size_t before = mapRequests().size();
    m_engine.stepSeconds(11.0);
    EXPECT_TRUE(nothingSentFor(before));

    // Closing the window takes a frame to show. It has to be gone before the replay button of the
    // room is tapped.
    if (awards) {
        tap(member<engine::ControlButton>(awards, "m_OnSureButton"));
        m_engine.stepFrame();
        EXPECT_EQ(nullptr, newestOnRunningScene<CopyGetAwardTips>());
    }
    tap(member<engine::ControlButton>(room, "m_OnViewPressed"));
    ASSERT_TRUE(stepUntil([] { return battleRunning() != nullptr; }));
}

INSTANTIATE_TEST_SUITE_P(Verdicts, CopyTeamSceneFinishTest,
                         ::testing::Values(Finish{"Won", BattleEnum_BattleResultType_WIN, true},
                                           Finish{"Lost", BattleEnum_BattleResultType_LOSS, false},
                                           Finish{"Tied", BattleEnum_BattleResultType_TIE, false}),
                         [](const ::testing::TestParamInfo<Finish>& info) { return std::string(info.param.name); });

TEST_F(CopyTeamSceneTest, APlayerNoLongerAmongTheMembersGoesBackToTheTeams)
{
    // The team goes from "u2", "me" to "u2", "u3". The count stays at two, so leaving the room has
    // to depend on who the members are and not on how many.
    CopyTeamScene* room = enterRoom({"u2", "me"});
    ASSERT_NE(nullptr, room);
    answer(kRefresh, teamReply(kRefresh, "t1", "d1", {"u2", "u3"}));
    MapResponse page = mapReply(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX);
    copytest::addTeam(page, "t1", "d1", {"u2", "u3"});
    // Registered before the clock moves, because the room asks for the team list on its own once
    // the poll's reply is read.
    answer(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, page);
    m_engine.stepSeconds(5.0);
    // Looked up by type, since a refresh request goes out before it.
    const MapRequest sent = requestOfType(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX);
    EXPECT_EQ("d1", sent.mapid());
    EXPECT_EQ(0, sent.pageno());
    EXPECT_NE(nullptr, waitForContent<CopyTeamList>());
}

// `accepted` chooses between an empty success reply and a refusal.
struct Kick {
    const char* name;
    bool accepted;
};

void PrintTo(const Kick& kick, std::ostream* out)
{
    *out << kick.name;
}

class CopyTeamSceneKickTest : public CopyTeamSceneTest, public ::testing::WithParamInterface<Kick> {};

TEST_P(CopyTeamSceneKickTest, AnAcceptedKickRemovesTheMemberAtOnceAndARefusalKeepsIt)
{
    CopyTeamScene* room = enterRoom({"me", "u2", "u3"});
    ASSERT_NE(nullptr, room);
    answer(MapEnum_MapRequestType_ARMYCOPY_KICK,
           GetParam().accepted ? mapReply(MapEnum_MapRequestType_ARMYCOPY_KICK)
                               : refusal(MapEnum_MapRequestType_ARMYCOPY_KICK, "Only the captain kicks"));
    const MapRequest sent = sentAfter([&] { tap(rowOf(room, "u2")->m_OnKickButton); });
    EXPECT_EQ(MapEnum_MapRequestType_ARMYCOPY_KICK, sent.requesttype());
    EXPECT_EQ("t1", sent.armyid());
    EXPECT_EQ("u2", sent.playerid());
    ASSERT_TRUE(stepUntil([&] { return !room->isRequestBusy() && !loadingShown(); }));
    // The refresh reply still lists all three members, so "u2" can be missing only because of the
    // kick's own reply. Accepted, the rows go from three to two; refused, they stay at three.
    EXPECT_EQ(GetParam().accepted, rowOf(room, "u2") == nullptr);
    EXPECT_NE(nullptr, rowOf(room, "u3"));
    EXPECT_EQ(GetParam().accepted ? 2u : 3u, room->numberOfCellsInTableView(room->getMemberTable()));
    if (!GetParam().accepted) {
        EXPECT_EQ("Only the captain kicks", toastText(engine::Director::instance().getRunningScene()));
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, CopyTeamSceneKickTest,
                         ::testing::Values(Kick{"Accepted", true}, Kick{"Refused", false}),
                         [](const ::testing::TestParamInfo<Kick>& info) { return std::string(info.param.name); });

// `type` is the request expected from the exit button: dismissing when "me" comes first and is the
// captain, leaving otherwise.
struct Leave {
    const char* name;
    std::vector<std::string> members;
    MapEnum_MapRequestType type;
};

void PrintTo(const Leave& leave, std::ostream* out)
{
    *out << leave.name;
}

class CopyTeamSceneLeaveTest : public CopyTeamSceneTest, public ::testing::WithParamInterface<Leave> {};

TEST_P(CopyTeamSceneLeaveTest, TheOwnRowsExitLeavesOrDismissesAndGoesBackToTheTeams)
{
    const std::vector<std::string>& m = GetParam().members;
    CopyTeamScene* room = enterRoom({m[0], m[1]});
    ASSERT_NE(nullptr, room);
    // Both replies are prepared up front, because the list request follows the first reply without
    // another tap.
    answer(GetParam().type, mapReply(GetParam().type));
    MapResponse page = mapReply(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX);
    copytest::addTeam(page, "t2", "d1", {"u5"});
    answer(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX, page);
    EXPECT_EQ(GetParam().type, sentAfter([&] { tap(rowOf(room, "me")->m_OnExitButton); }).requesttype());
    const MapRequest list = requestOfType(MapEnum_MapRequestType_ARMYCOPY_MAP_INDEX);
    EXPECT_EQ("d1", list.mapid());
    EXPECT_EQ(0, list.pageno());
    EXPECT_NE(nullptr, waitForContent<CopyTeamList>());
}

INSTANTIATE_TEST_SUITE_P(Viewers, CopyTeamSceneLeaveTest,
                         ::testing::Values(Leave{"Member", {"u2", "me"}, MapEnum_MapRequestType_ARMYCOPY_LEAVE},
                                           Leave{"Captain", {"me", "u2"}, MapEnum_MapRequestType_ARMYCOPY_DISMISS}),
                         [](const ::testing::TestParamInfo<Leave>& info) { return std::string(info.param.name); });

TEST_F(CopyTeamSceneTest, BeginFightsTheTeamsDungeonAndARefusalStartsPollingAgain)
{
    CopyTeamScene* room = enterRoom({"me", "u2", "u3"});
    ASSERT_NE(nullptr, room);
    answer(MapEnum_MapRequestType_ARMYCOPY_FIGHT, refusal(MapEnum_MapRequestType_ARMYCOPY_FIGHT, "Not all ready"));
    const MapRequest sent = sentAfter([&] { tap(member<engine::ControlButton>(room, "m_OnBeginPressed")); });
    EXPECT_EQ(MapEnum_MapRequestType_ARMYCOPY_FIGHT, sent.requesttype());
    EXPECT_EQ("d1", sent.mapnodeid());
    ASSERT_TRUE(stepUntil([&] { return toastOver(room) != nullptr && !loadingShown(); }));
    EXPECT_EQ("Not all ready", toastText(room));
    // The second poll after the refused fight shows that polling runs again.
    ASSERT_TRUE(waitForPollsRead(room, 2));

    MapResponse fight = copytest::fightReply(MapEnum_MapRequestType_ARMYCOPY_FIGHT, "", "d1");
    answer(MapEnum_MapRequestType_ARMYCOPY_FIGHT, fight);
    // The same button works a second time. The request itself was checked above, so its value is
    // dropped here.
    sentAfter([&] { tap(member<engine::ControlButton>(room, "m_OnBeginPressed")); });
    ASSERT_TRUE(stepUntil([] { return battleRunning() != nullptr; }));
}

TEST_F(CopyTeamSceneTest, EnteringWithoutATeamShowsTheMainScreenWithoutPolling)
{
    // No team was decoded beforehand, so the room has nothing to show or poll for.
    CopySceneManager::shareManager()->showCopyTeamScene();
    EXPECT_NE(nullptr, waitForContent<MainLayer>());
    EXPECT_TRUE(nothingSentFor(0));
}

} // namespace
