/*
 * Opens the arena's ranking list and checks its rows, its paging, the screens a tapped player
 * leads to and the way back. The rows come from the ranking held in arena(), together with the
 * page number, the saved offset and the return flag, so this state passes from one list object to
 * the next. The first page is decoded directly, and pulling the list past its end asks the server
 * for the next one. Positions in the list run backwards: the highest index is the top row.
 */
#include "scene_arena/ArenaFixture.h"

#include "Scene/Rank/RankFriendDetail.h"
#include "Scene/Rank/RankItem.h"
#include "Scene/Rank/RankItemTips.h"
#include "Scene/UI/CUITableView.h"
#include "Scene/UI/CUITableViewCell.h"

#include "engine/ui/MenuItemImage.h"

#include "support/FriendReplies.h"

#include "FriendService.pb.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace arenatest;

constexpr auto kRank = ArenaEnum_ArenaRequestType_RANK;

class ArenaSubLayerTest : public ArenaFixture {
protected:
    // The list as the arena opens it: the own record, then page 1 decoded.
    ArenaSubLayer* openList(int firstPage = 10)
    {
        // This reply supplies the own rank and level that the list shows. The ranking is emptied
        // before page 1 goes in, so a case does not inherit the rows of the one before it.
        EXPECT_TRUE(GameDataManager::shareManager()->decodeArenaData(testsupport::contentOf(index(1))));
        arena().cleanRankUserData();
        EXPECT_TRUE(GameDataManager::shareManager()->decodeArenaRankData(testsupport::contentOf(rankPage("a", firstPage))));
        ScenesManager::shareManage()->showArenaSubScene();
        return awaitContent<ArenaSubLayer>();
    }
    // Gives null both when the table has no cell for the index and when the cell's first child is
    // no RankItem.
    static RankItem* rowAt(ArenaSubLayer* list, unsigned int index)
    {
        CUITableViewCell* cell = list->getRankTable()->cellAtIndex(index);
        return cell ? dynamic_cast<RankItem*>(cell->getFirstChild()) : nullptr;
    }
    // Pulls the list past its last row, as a finger dragging it up does.
    static void pull(ArenaSubLayer* list) { list->getRankTable()->setContentOffset(engine::Point(0.0f, 11.0f), false); }
};

TEST_F(ArenaSubLayerTest, TheListShowsTheRankingFromTheTopWithTheOwnRankAndLevel)
{
    ArenaSubLayer* list = openList();
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(10u, list->numberOfCellsInTableView(list->getRankTable()));
    EXPECT_EQ(engine::Size(480, 80), list->tableCellSizeForIndex(list->getRankTable(), 0));
    EXPECT_EQ("37", labelText(list, "m_Rank"));
    EXPECT_EQ("40", labelText(list, "m_Level"));
    EXPECT_EQ(1, arena().rankPageNo);
    // Of ten entries, index 9 is the first in the ranking and index 8 the one below it.
    RankItem* top = rowAt(list, 9);
    RankItem* bottom = rowAt(list, 8);
    ASSERT_NE(nullptr, top);
    ASSERT_NE(nullptr, bottom);
    EXPECT_EQ("nick a1", labelText(top, "m_Name"));
    EXPECT_GT(centreOf(top).y, centreOf(bottom).y) << "the list reads from the top";
    // The middle of a cell of 480 by 80.
    EXPECT_EQ(engine::Point(240, 40), top->getPosition());
    EXPECT_EQ(99, list->getZOrder());
}

TEST_F(ArenaSubLayerTest, APullAsksTheNextPageOnceAndEachOutcomeLetsTheListPageAgain)
{
    const struct {
        const char* name;
        std::string reply;
        int sizeAfter;
        int pageNoAfter;
        // Set where rows are added: the offset moves down by 80 for each new row but one, so from
        // the pull's 11 ten rows give -709 and three give -149. Where it is empty, the offset is
        // not checked.
        std::optional<float> offsetAfter;
        bool nextPullSends;
        const char* box;
    } cases[] = {
        {"a full page", testsupport::okReply(kArena, testsupport::contentOf(rankPage("b", 10))), 20, 2, 11.0f - 9 * 80.0f, true, nullptr},
        {"a short page", testsupport::okReply(kArena, testsupport::contentOf(rankPage("b", 3))), 13, 1, 11.0f - 2 * 80.0f, false, nullptr},
        {"No_more", testsupport::okReply(kArena, testsupport::contentOf(refusal(kRank, ArenaEnum_ArenaResultType_No_more, "没有更多了"))),
         10, 1, std::nullopt, false, "没有更多了"},
        {"Fail", testsupport::okReply(kArena, testsupport::contentOf(refusal(kRank, ArenaEnum_ArenaResultType_Fail, "稍后再试"))),
         10, 1, std::nullopt, true, "稍后再试"},
        {"an error", serverError(kArena), 10, 1, std::nullopt, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArenaSubLayer* list = openList();
        ASSERT_NE(nullptr, list);
        replyWithBytes(kArena, c.reply);
        const std::size_t before = requestsOf(kArena);
        // The first pull sends the request and disarms paging, so the second, made before the
        // reply is in, must send nothing. Both have to happen inside the press, as the reply arms
        // paging again.
        pressAndAwaitReply([&] {
            pull(list);
            EXPECT_TRUE(list->isRequestInFlight());
            EXPECT_FALSE(list->isPagingArmed());
            pull(list);
        });
        const ArenaRequest sent = requestOf<ArenaRequest>(kArena, before);
        EXPECT_EQ(kRank, sent.requesttype());
        EXPECT_EQ(2, sent.pageno());
        EXPECT_TRUE(nothingSentSince(kArena, before + 1)) << "a pull while the page is out asks for nothing";
        EXPECT_EQ(c.sizeAfter, arena().getRankUserListSize());
        EXPECT_EQ(static_cast<unsigned int>(c.sizeAfter), list->numberOfCellsInTableView(list->getRankTable()));
        EXPECT_EQ(c.pageNoAfter, arena().rankPageNo);
        if (c.offsetAfter) {
            EXPECT_FLOAT_EQ(*c.offsetAfter, list->getRankTable()->getContentOffset().y);
        }
        // Armed again after each outcome, even when the ranking is complete. That the short page
        // and No_more stop further requests shows only in the next pull below.
        EXPECT_TRUE(list->isPagingArmed());
        EXPECT_FALSE(list->isRequestInFlight());
        if (c.box) {
            EXPECT_EQ(c.box, messageBoxText());
        } else if (c.reply == serverError(kArena)) {
            // The error case leaves `box` null because its wording is not fixed here, but some box
            // has to be up.
            EXPECT_NE("(no box)", messageBoxText());
        }
        ScenesManager::shareManage()->removeAllSubLayer();
        m_engine.stepFrame();

        // Set before the pull, so that a request it sends finds an answer ready.
        replyWithBytes(kArena, testsupport::okReply(kArena, testsupport::contentOf(rankPage("c", 1))));
        const std::size_t sentSoFar = requestsOf(kArena);
        pull(list);
        if (c.nextPullSends) {
            // The page asked for follows the stored number: 3 after a full page, and 2 again after
            // a failure, which did not advance it.
            EXPECT_EQ(arena().rankPageNo + 1, requestOf<ArenaRequest>(kArena, sentSoFar).pageno());
        } else {
            EXPECT_TRUE(nothingSentSince(kArena, sentSoFar)) << "the ranking is complete";
        }
        // Lets a reply still on its way be handled now, so that it cannot add a row to the next
        // case's list.
        stepUntilRepliesHandled();
    }
}

TEST_F(ArenaSubLayerTest, AFirstPageOfFewerThanTenEndsPaging)
{
    ArenaSubLayer* list = openList(4);
    ASSERT_NE(nullptr, list);
    // Page 1 was decoded without a request, so counting from 0 also shows that opening the list
    // asked nothing.
    pull(list);
    EXPECT_TRUE(nothingSentSince(kArena, 0));
}

TEST_F(ArenaSubLayerTest, ATappedPlayerOpensHisScreenAndItsReturnComesBackToTheSamePlace)
{
    ArenaSubLayer* list = openList();
    ASSERT_NE(nullptr, list);
    // The flag picks the lookup: a player who is no friend is asked for with RANK_DETAIL_DATA and
    // gets RankItemTips, while index 4, tapped further down with its decoded flag, leads to
    // RankFriendDetail.
    arena().getRankUserAtIndex(5)->isFriend = false;
    // Scrolled before the tap, as this is the place the return has to bring back.
    list->getRankTable()->setContentOffset(engine::Point(0.0f, -100.0f), false);
    FriendResponse stranger = friendtest::friendPage(FriendEnum_FriendRequestType_RANK_DETAIL_DATA, 1, {"x"});
    replyWith(RequestEnum_Command_FriendSerivice, stranger);
    CUITableViewCell* cell = list->getRankTable()->cellAtIndex(5);
    ASSERT_NE(nullptr, cell);
    EXPECT_EQ(1u, testsupport::effectsPlayedWhile([&] { list->tableCellTouched(list->getRankTable(), cell); }));
    RankItemTips* actions = awaitContent<RankItemTips>();
    ASSERT_NE(nullptr, actions);
    const FriendRequest lookUp = lastRequest<FriendRequest>(RequestEnum_Command_FriendSerivice);
    EXPECT_EQ(FriendEnum_FriendRequestType_RANK_DETAIL_DATA, lookUp.requesttype());
    EXPECT_EQ(arena().getRankUserAtIndex(5)->userId, lookUp.userid());
    EXPECT_EQ(RankReturn::TO_ARENA_RANK, actions->getReturnTo());
    EXPECT_EQ(5, actions->getRankIndex());
    actions->onReturnPressed(nullptr);
    // Coming back builds a new list, so the old pointer must not be used after this.
    list = awaitContent<ArenaSubLayer>();
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(10, arena().getRankUserListSize());
    EXPECT_FLOAT_EQ(-100.0f, list->getRankTable()->getContentOffset().y);

    replyWith(RequestEnum_Command_FriendSerivice,
              friendtest::friendPage(FriendEnum_FriendRequestType_GET_FRIEND_INDEX, 1, {"y"}));
    list->tableCellTouched(list->getRankTable(), list->getRankTable()->cellAtIndex(4));
    RankFriendDetail* detail = awaitContent<RankFriendDetail>();
    ASSERT_NE(nullptr, detail);
    EXPECT_EQ(RankReturn::TO_ARENA_RANK, detail->getReturnTo());
}

TEST_F(ArenaSubLayerTest, ALookupWithoutAPlayerToastsTheServersReasonAndStays)
{
    for (const friendtest::MissingPlayer& c : friendtest::missingPlayerLookups()) {
        SCOPED_TRACE(c.what);
        ArenaSubLayer* list = openList();
        ASSERT_NE(nullptr, list);
        // Set in each round, because openList decodes new entries.
        arena().getRankUserAtIndex(5)->isFriend = false;
        replyWith(RequestEnum_Command_FriendSerivice, c.reply);
        pressAndAwaitReply([&] { list->tableCellTouched(list->getRankTable(), list->getRankTable()->cellAtIndex(5)); });
        EXPECT_EQ(list, mainSceneContent<ArenaSubLayer>());
        EXPECT_EQ(c.toasts, testsupport::toastsOver(list));
    }
}

TEST_F(ArenaSubLayerTest, ReturnEmptiesTheRankingAndReopensTheArena)
{
    ArenaSubLayer* list = openList();
    ASSERT_NE(nullptr, list);
    replyWith(kArena, index(2));
    const ArenaRequest sent = requestSentBy<ArenaRequest>(kArena, [&] {
        tap(member<engine::MenuItemImage>(list, "m_ReturnMenuItem"));
        // The ranking is already empty during the press, before the arena's reply is in.
        EXPECT_EQ(0, arena().getRankUserListSize());
        EXPECT_TRUE(loadingShown());
    });
    EXPECT_EQ(ArenaEnum_ArenaRequestType_INDEX, sent.requesttype());
    ArenaLayer* screen = awaitContent<ArenaLayer>();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(2u, screen->getOpponentRects().size());
}

TEST_F(ArenaSubLayerTest, ComingBackFromARowsDetailsKeepsThePagesAndRestoresTheSavedPlaceOnce)
{
    ArenaSubLayer* first = openList();
    ASSERT_NE(nullptr, first);
    // Sets by hand what leaving through a row would have stored. Page 3 does not fit the ten rows
    // held, so a list that started over would show up by its page number 1.
    arena().rankPageNo = 3;
    arena().rankListOffset = -120.0f;
    arena().returnToRankList = true;
    ScenesManager::shareManage()->showArenaSubScene();
    // The first list may still be in place after the call, so wait for a different object.
    ASSERT_TRUE(stepUntil([&] { return mainSceneContent<ArenaSubLayer>() != first; }));
    ArenaSubLayer* again = mainSceneContent<ArenaSubLayer>();
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(3, arena().rankPageNo);
    EXPECT_EQ(10, arena().getRankUserListSize());
    EXPECT_FLOAT_EQ(-120.0f, again->getRankTable()->getContentOffset().y);
    // The flag is used up by this opening; left set, it would make a later one restore the old
    // place as well.
    EXPECT_FALSE(arena().returnToRankList);
}

} // namespace
