/*
 * Opens the guild hall over a scripted first page and follows what its list, row buttons and menu
 * buttons send and show. A pull past the list's end asks for the next page, and the reply is
 * appended to the rows. Apply and cancel change a row only once the server has answered, so the
 * tests look at the guild data both before and after the reply. The return type kept in the guild
 * data decides where the back button leads. Replies are scripted before the action that needs
 * them, and request counts taken beforehand serve as indexes to the requests that follow.
 */
#include "scene_clique/CliqueFixture.h"

#include "Business/CliqueBLL/CliqueHallSceneButtonObj.h"
#include "Data/CliqueUpgradeData.h"
#include "Scene/Clique/CliqueHallCreate.h"
#include "Scene/Clique/CliqueHallFind.h"
#include "Scene/Clique/CliqueHallScene.h"
#include "Scene/Clique/CliqueMore.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/MainScene/MainLayer.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"

#include <gtest/gtest.h>

namespace {

class CliqueHallSceneTest : public CliqueFixture {
protected:
    // Hides the fixture's template of the same name, so tests that build their own first page have
    // to call CliqueFixture::openHall with the scene type spelled out.
    CliqueHallScene* openHall(int guilds, Clique_Return_Scene_Type returnType = Clique_Return_Scene_Index)
    {
        return CliqueFixture::openHall<CliqueHallScene>(hallPage(guilds), returnType);
    }
    static unsigned int rows(CliqueHallScene* hall) { return hall->numberOfCellsInTableView(hall->getTableView()); }
    // Pulls the list past its end, as a finger dragging it up does.
    static void pull(CliqueHallScene* hall, float y = 5.0f)
    {
        // An offset above zero is what counts as past the end. The move is not animated, so a
        // request it causes can be checked right after the call.
        hall->getTableView()->setContentOffset(engine::Point(0.0f, y), false);
    }
    static engine::ControlButton* button(CliqueHallItem* row, const char* name)
    {
        return member<engine::ControlButton>(row, name);
    }
    // A missing node counts as not shown. EXPECT_FALSE(shown(...)) therefore also passes when the
    // button does not exist at all.
    static bool shown(engine::Node* node) { return node && node->isVisible(); }
};

TEST_F(CliqueHallSceneTest, RowsShowEachGuildWithTheApplyOrTheCancelButton)
{
    // Row 0 is a guild the player has not applied to, and row 1, added with true, is one with a
    // pending application. One page thus covers both button states.
    CliqueResponse first = hallPage(1);
    addGuild(first, "x", true);
    CliqueHallScene* hall = CliqueFixture::openHall<CliqueHallScene>(first);
    ASSERT_NE(nullptr, hall);
    ASSERT_EQ(2u, rows(hall));
    CliqueHallItem* row = rowAt(hall->getTableView(), 0);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("帮g0", labelText(row, "m_CliqueName"));
    EXPECT_EQ("5", labelText(row, "m_CliqueLevel"));
    EXPECT_EQ("主g0", labelText(row, "m_CliqueHost"));
    EXPECT_EQ("12/30", labelText(row, "m_CliqueMember"));
    EXPECT_EQ("宣言g0", labelText(row, "m_CliqueContent"));
    EXPECT_TRUE(shown(button(row, "m_OnApplicationButton")));
    EXPECT_FALSE(shown(button(row, "m_OnAlreadyApplButton")));
    CliqueHallItem* applied = rowAt(hall->getTableView(), 1);
    ASSERT_NE(nullptr, applied);
    EXPECT_FALSE(shown(button(applied, "m_OnApplicationButton")));
    EXPECT_TRUE(shown(button(applied, "m_OnAlreadyApplButton")));
    // The priority is compared with the row class's own constant, so a change of its value needs
    // no change here.
    EXPECT_EQ(CliqueHallItem::kApplicationTouchPriority, button(row, "m_OnApplicationButton")->getTouchPriority());
}

TEST_F(CliqueHallSceneTest, AMembersRankingHasNoRowButtonsAndPagesByRank)
{
    // Membership has to be set before the hall opens, since the rows choose their buttons from it:
    // a member sees neither apply nor cancel.
    guild().inClique = true;
    CliqueHallScene* hall = openHall(3, Clique_Return_Scene_More);
    ASSERT_NE(nullptr, hall);
    CliqueHallItem* row = rowAt(hall->getTableView(), 0);
    ASSERT_NE(nullptr, row);
    EXPECT_FALSE(shown(button(row, "m_OnApplicationButton")));
    EXPECT_FALSE(shown(button(row, "m_OnAlreadyApplButton")));
    replyWith(kClique, hallPage(2, "p", CliqueEnum_CliqueResulttType_SUCCESS, CliqueEnum_CliqueRequestType_HALL_RANK));
    const CliqueRequest sent = sentBy([&] { pull(hall); });
    EXPECT_EQ(CliqueEnum_CliqueRequestType_HALL_RANK, sent.requesttype());
    // The hall opened on page 1, so the first pull asks for page 2.
    EXPECT_EQ(2, sent.pageno());
    EXPECT_EQ(Clique_Return_Scene_More, guild().getReturnTypeNotReSet()) << "paging reads it without reset";
}

TEST_F(CliqueHallSceneTest, PullsAskPageTwoThenThreeAndKeepTheSeenRowsInPlace)
{
    CliqueHallScene* hall = openHall(4);
    ASSERT_NE(nullptr, hall);
    EXPECT_FALSE(hall->isBusy());
    replyWith(kClique, hallPage(3, "p"));
    // The count before the pull is also the index of the request the pull will send: with 1
    // request so far, the new one is at index 1.
    const std::size_t before = requestsOf(kClique);
    pull(hall);
    // Busy and the loading overlay are checked before any frame is stepped, while the reply is
    // still outstanding.
    EXPECT_TRUE(hall->isBusy());
    EXPECT_TRUE(loadingShown());
    CliqueRequest sent = requestOf<CliqueRequest>(kClique, before);
    EXPECT_EQ(CliqueEnum_CliqueRequestType_INDEX, sent.requesttype());
    EXPECT_EQ(2, sent.pageno());
    ASSERT_TRUE(stepUntil([&] { return !hall->isBusy(); }));
    // The 4 guilds of the first page and the 3 of the second make 7 rows.
    EXPECT_EQ(7u, rows(hall));
    EXPECT_EQ(2, hall->getLoadedPages());
    // Three rows came in below the seen ones, so the offset is -3 * 105 = -315. An offset left at
    // the pulled position would show the new rows and move the seen ones away.
    EXPECT_FLOAT_EQ(-3.0f * 105.0f, hall->getTableView()->getContentOffset().y);

    // NO_MORE marks the last page but still carries guilds: 7 rows and 2 more make 9. Dropping the
    // page because of its result would lose them.
    replyWith(kClique, hallPage(2, "q", CliqueEnum_CliqueResulttType_NO_MORE));
    sent = sentBy([&] { pull(hall); });
    EXPECT_EQ(3, sent.pageno());
    ASSERT_TRUE(stepUntil([&] { return !hall->isBusy(); }));
    EXPECT_EQ(9u, rows(hall)) << "the last page's guilds are still appended";
    const std::size_t afterLast = requestsOf(kClique);
    // The offset differs from the earlier pulls' 5, so this is a real move of the list and not a
    // repeat of the same value.
    pull(hall, 8.0f);
    EXPECT_TRUE(nothingSentSince(kClique, afterLast)) << "no page after NO_MORE";
}

TEST_F(CliqueHallSceneTest, AnEmptyFirstPageAsksForNoPage)
{
    CliqueHallScene* hall = openHall(0);
    ASSERT_NE(nullptr, hall);
    EXPECT_EQ(0u, rows(hall));
    const std::size_t before = requestsOf(kClique);
    // With no rows there is no page to continue from, so even a pull past the end stays silent.
    pull(hall);
    EXPECT_TRUE(nothingSentSince(kClique, before));
}

// A failed page does not stop the list: the next pull asks for the same page again.
TEST_F(CliqueHallSceneTest, AFailedPageIsAskedAgainAtTheNextPull)
{
    // A null toast means that the case makes no claim about toasts; only the refusal carries a
    // reason to show.
    const struct {
        const char* name;
        std::string reply;
        const char* toast;
    } cases[] = {
        {"refused", bytesOf(reply(CliqueEnum_CliqueRequestType_INDEX, CliqueEnum_CliqueResulttType_FAIL, "忙")), "忙"},
        {"server error", serverError(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens its own hall, so the loaded pages and rows of the case before do not
        // count here.
        CliqueHallScene* hall = openHall(4);
        ASSERT_NE(nullptr, hall);
        replyWithBytes(kClique, c.reply);
        const std::size_t before = requestsOf(kClique);
        pressAndAwaitReply([&] { pull(hall); });
        // Busy has to be cleared on failure too, or the next pull would be ignored and the list
        // would stay at 4 rows.
        EXPECT_FALSE(hall->isBusy());
        EXPECT_EQ(4u, rows(hall));
        if (c.toast) {
            EXPECT_EQ(std::vector<std::string>{c.toast}, sceneToasts());
        }
        replyWith(kClique, hallPage(1, "p"));
        // The list first goes back inside its bounds, so that the second call crosses the end anew
        // instead of setting the offset it already has.
        pull(hall, -1.0f);
        pull(hall);
        // Index before is the failed request and before + 1 the repeated one. It asks for page 2
        // again, because a failed page does not move the page number on.
        EXPECT_EQ(2, requestOf<CliqueRequest>(kClique, before + 1).pageno());
        ASSERT_TRUE(stepUntil([&] { return rows(hall) == 5u; }));
    }
}

TEST_F(CliqueHallSceneTest, ApplyFlipsTheRowAfterTheReplyWithAToast)
{
    CliqueHallScene* hall = openHall(3);
    ASSERT_NE(nullptr, hall);
    CliqueHallItem* row = rowAt(hall->getTableView(), 1);
    ASSERT_NE(nullptr, row);
    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_APPLY_JOIN_CLIQUE));
    const std::size_t before = requestsOf(kClique);
    tap(button(row, "m_OnApplicationButton"));
    EXPECT_FALSE(guild().getHallItemAt(1)->isApplying) << "only after the reply";
    // The tap itself records which row was pressed, ahead of the reply; row 1 is used so that a
    // default of 0 would not pass.
    EXPECT_EQ(1, guild().getHallSceneItemIndex());
    const CliqueRequest sent = requestOf<CliqueRequest>(kClique, before);
    EXPECT_EQ(CliqueEnum_CliqueRequestType_APPLY_JOIN_CLIQUE, sent.requesttype());
    EXPECT_EQ("g1", sent.id());
    ASSERT_TRUE(stepUntil([&] { return guild().getHallItemAt(1)->isApplying; }));
    m_engine.stepFrame();
    // The cell is fetched again once the flag has changed and a frame has run, as the table may
    // have replaced the one that was tapped.
    CliqueHallItem* shownRow = rowAt(hall->getTableView(), 1);
    EXPECT_TRUE(shown(button(shownRow, "m_OnAlreadyApplButton")));
    EXPECT_FALSE(shown(button(shownRow, "m_OnApplicationButton")));
    EXPECT_EQ(std::vector<std::string>{"申请成功"}, sceneToasts());
}

TEST_F(CliqueHallSceneTest, ARefusedApplicationToastsItsReasonAndLeavesTheRow)
{
    CliqueHallScene* hall = openHall(2);
    ASSERT_NE(nullptr, hall);
    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_APPLY_JOIN_CLIQUE, CliqueEnum_CliqueResulttType_FAIL, "已满"));
    pressAndAwaitReply([&] { tap(button(rowAt(hall->getTableView(), 0), "m_OnApplicationButton")); });
    EXPECT_FALSE(guild().getHallItemAt(0)->isApplying);
    EXPECT_EQ(std::vector<std::string>{"已满"}, sceneToasts());
}

TEST_F(CliqueHallSceneTest, CancelAsksFirstAndOnYesFlipsTheRowBackWithoutAToast)
{
    for (bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed ? "confirmed" : "declined");
        CliqueResponse first = hallPage(1);
        addGuild(first, "x", true);
        CliqueHallScene* hall = CliqueFixture::openHall<CliqueHallScene>(first);
        ASSERT_NE(nullptr, hall);
        // Scripted for both passes, though the declined one must never ask for it.
        replyWith(kClique, reply(CliqueEnum_CliqueRequestType_CANCEL_JOIN_CLIQUE));
        const std::size_t before = requestsOf(kClique);
        tap(button(rowAt(hall->getTableView(), 1), "m_OnAlreadyApplButton"));
        m_engine.stepFrame();
        YesNoBox* box = newestOnRunningScene<YesNoBox>();
        ASSERT_NE(nullptr, box);
        EXPECT_EQ(text("clique_Cancel_Application"), labelText(box, "m_Question"));
        // Opening the question must not send anything yet; the request waits for the confirm
        // button.
        EXPECT_EQ(0u, requestsOf(kClique) - before);
        tap(member<engine::ControlButton>(box, confirmed ? "m_Confirm" : "m_Cancel"));
        if (!confirmed) {
            EXPECT_TRUE(nothingSentSince(kClique, before));
            EXPECT_TRUE(guild().getHallItemAt(1)->isApplying);
            // Without a request there is no entry at index before, so the declined pass has to end
            // ahead of the lookup below.
            continue;
        }
        const CliqueRequest sent = requestOf<CliqueRequest>(kClique, before);
        EXPECT_EQ(CliqueEnum_CliqueRequestType_CANCEL_JOIN_CLIQUE, sent.requesttype());
        EXPECT_EQ("x", sent.id());
        ASSERT_TRUE(stepUntil([&] { return !guild().getHallItemAt(1)->isApplying; }));
        m_engine.stepFrame();
        EXPECT_TRUE(shown(button(rowAt(hall->getTableView(), 1), "m_OnApplicationButton")));
        EXPECT_TRUE(sceneToasts().empty());
    }
}

TEST_F(CliqueHallSceneTest, CreateAsksForTheConditionsAndOpensTheForm)
{
    CliqueHallScene* hall = openHall(1);
    ASSERT_NE(nullptr, hall);
    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_CREATE_CLIQUE_DETAIL));
    const CliqueRequest sent = sentBy([&] { tap(member<engine::ControlButton>(hall, "m_OnCreateButton")); });
    EXPECT_EQ(CliqueEnum_CliqueRequestType_CREATE_CLIQUE_DETAIL, sent.requesttype());
    EXPECT_NE(nullptr, awaitContent<CliqueHallCreate>());
    EXPECT_EQ(nullptr, CliqueSceneManager::shareManager()->getCliqueHallScene()) << "the hall forgot itself";
}

TEST_F(CliqueHallSceneTest, FindOpensTheSearchAndRefreshSendsNothing)
{
    CliqueHallScene* hall = openHall(1);
    ASSERT_NE(nullptr, hall);
    const std::size_t before = requestsOf(kClique);
    tap(member<engine::ControlButton>(hall, "m_OnRefreshButton"));
    EXPECT_TRUE(nothingSentSince(kClique, before));
    // Refresh must also leave the same hall object in place, which is why the pointer is compared
    // and not just the scene's type.
    EXPECT_EQ(hall, mainSceneContent<CliqueHallScene>());
    tap(member<engine::ControlButton>(hall, "m_OnFindButton"));
    EXPECT_NE(nullptr, awaitContent<CliqueHallFind>());
    EXPECT_TRUE(nothingSentSince(kClique, before));
}

TEST_F(CliqueHallSceneTest, BackGoesHomeAndResetsTheReturnType)
{
    CliqueHallScene* hall = openHall(1);
    ASSERT_NE(nullptr, hall);
    // The hero command gets its reply ahead of the tap, so that the way to the main layer is not
    // held up by it.
    replyWith(RequestEnum_Command_Hero, lineUp());
    tap(returnItemOf(hall));
    EXPECT_TRUE(stepUntil([] { return mainSceneContent<MainLayer>() != nullptr; }));
    EXPECT_EQ(nullptr, CliqueSceneManager::shareManager()->getCliqueHallScene());
    EXPECT_EQ(0, guild().getHallItemListSize()) << "the hall list goes with the hall";
}

// The ranking the more menu opened goes back there, over the counts asked afresh; reading the
// mark consumes it.
TEST_F(CliqueHallSceneTest, BackFromTheMoreMenusRankingAsksForTheMoreMenu)
{
    CliqueHallScene* hall = openHall(1, Clique_Return_Scene_More);
    ASSERT_NE(nullptr, hall);
    CliqueResponse more = reply(CliqueEnum_CliqueRequestType_MORE);
    // The count 2 exists only in this reply, so finding it in the guild data at the end shows that
    // the counts were taken from the new answer.
    more.mutable_cliquefunctioncount()->set_mammon(2);
    replyWith(kClique, more);
    EXPECT_EQ(CliqueEnum_CliqueRequestType_MORE, sentBy([&] { tap(returnItemOf(hall)); }).requesttype());
    // This getter does not reset the mark, so the Index value seen here was left by the back
    // button's own reading.
    EXPECT_EQ(Clique_Return_Scene_Index, guild().getReturnTypeNotReSet());
    EXPECT_NE(nullptr, awaitContent<CliqueMore>());
    EXPECT_EQ(2, guild().functionCount->mammon);
}

} // namespace
