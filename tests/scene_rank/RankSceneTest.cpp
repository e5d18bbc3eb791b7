/*
 * Checks the ranking screen itself: its tabs and headings, the player's own line, the rows,
 * paging, and the way to a player and back. Most tests decode a first page into the shared ranking
 * data, show the screen, then queue a server answer and press or pull something that asks for it.
 * Cells are numbered from the bottom of the list, so the last index is place 1 and a place is
 * turned into a cell by searching. A further page needs a touch before each pull. What the screen
 * asked is read from the last request, and what it must not ask from a request count taken
 * beforehand.
 */
#include "scene_rank/RankFixture.h"

#include "Scene/MainScene/MainMoreLayer.h"
#include "Scene/Rank/RankFriendDetail.h"
#include "Scene/Rank/RankItemTips.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/TextureCache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

namespace {

class RankSceneTest : public RankFixture {
protected:
    static bool lit(RankScene* screen, const char* tab) { return member<engine::MenuItemImage>(screen, tab)->isSelected(); }
};

TEST_F(RankSceneTest, TheMoreMenuStartsTheLevelListAfreshOnItsFirstPage)
{
    // A player's screen left without coming back kept an old list and the restore mark.
    ASSERT_TRUE(GameDataManager::shareManager()->decodeRankProtoData(testsupport::contentOf(rankPage(kLevel, 50, 4))));
    // The restore mark is what brings a kept list back after a player's screen. Coming from the
    // menu it has to be ignored, or the four entries from place 50 on would be shown.
    ranks().keepOnReturn = true;
    ScenesManager::shareManage()->showMainMoreLayer();
    MainMoreLayer* menu = awaitContent<MainMoreLayer>();
    ASSERT_NE(nullptr, menu);
    replyWith(kRankCommand, rankPage(kLevel, 1, 10));
    tap(member<engine::ControlButton>(menu, "m_Rank"));
    // Checked before the wait for the ranking, while the request is still under way.
    EXPECT_TRUE(loadingShown());
    RankScene* screen = awaitRanks();
    ASSERT_NE(nullptr, screen);
    const RankRequest sent = lastRequest<RankRequest>(kRankCommand);
    EXPECT_EQ(kLevel, sent.requesttype());
    EXPECT_EQ(1, sent.pageno());
    // Ten cells and a page count of one show that the old list was dropped first; had the new page
    // been added to it, there would be fourteen.
    EXPECT_EQ(10u, screen->numberOfCellsInTableView(screen->getTableView()));
    EXPECT_EQ(1, ranks().getPageCount(kLevel));
    EXPECT_TRUE(lit(screen, "m_LevelMenuItem"));
    // The lit tab lies above its neighbours, which keep the lower orders 3 and 1.
    EXPECT_EQ(99, member<engine::MenuItemImage>(screen, "m_LevelMenuItem")->getZOrder());
    EXPECT_EQ(3, member<engine::MenuItemImage>(screen, "m_PowerMenuItem")->getZOrder());
    EXPECT_EQ(1, member<engine::MenuItemImage>(screen, "m_TransmigrateMenuItem")->getZOrder());
    ASSERT_NE(nullptr, rankRowAt(screen, 9));
    ASSERT_NE(nullptr, rankRowAt(screen, 8));
    EXPECT_EQ("n1", labelText(rankRowAt(screen, 9), "m_Name")) << "the list reads from the top";
    // The y axis points up, so the cell with the higher index stands higher on the screen, and
    // index 9 of ten is place 1.
    EXPECT_GT(centreOf(rankRowAt(screen, 9)).y, centreOf(rankRowAt(screen, 8)).y);
    EXPECT_EQ("37", labelText(screen, "m_Rank"));
    EXPECT_EQ("等级:", labelText(screen, "m_RankTips"));
    EXPECT_EQ("40", labelText(screen, "m_Level"));
    // rankPage gives each entry the value 100 minus its place, so place 1 shows 99.
    EXPECT_EQ("99", labelText(rankRowAt(screen, 9), "m_Level"));
    EXPECT_EQ("c1", labelText(rankRowAt(screen, 9), "m_Part"));
    engine::Label* tips = member<engine::Label>(screen, "m_RankTips");
    // The own value starts where its caption ends, so its x follows from the caption's position
    // plus its measured width and shifts when another list brings a longer caption.
    EXPECT_FLOAT_EQ(tips->getPosition().x + tips->getContentSize().width,
                    member<engine::Label>(screen, "m_Level")->getPosition().x);
    EXPECT_EQ(engine::Size(370, 80), screen->tableCellSizeForIndex(screen->getTableView(), 0));
    // A row is 80 high and sits at y 40, half of that, within its cell.
    EXPECT_EQ(engine::Point(239, 40), rankRowAt(screen, 9)->getPosition());
}

TEST_F(RankSceneTest, TheOwnPlaceShowsFromOneToOneThousandElseNoRank)
{
    // Both limits are tried from either side: 1 and 1000 are shown as numbers, 0 and 1001 fall
    // just outside and give the no-rank text.
    const struct {
        int rank;
        std::string shown;
    } cases[] = {{0, text("Rank_NORANK")}, {1, "1"}, {1000, "1000"}, {1001, text("Rank_NORANK")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        RankResponse first = rankPage(kLevel, 1, 2);
        first.mutable_ownrank()->set_rank(c.rank);
        RankScene* screen = openRanks(first);
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(c.shown, labelText(screen, "m_Rank"));
    }
    // Without this, a text missing from the data would be empty on both sides of the comparison
    // and the cases above would still pass.
    EXPECT_FALSE(text("Rank_NORANK").empty());
}

TEST_F(RankSceneTest, TheUpdateTimeIsLocalWithoutLeadingZeros)
{
    const char* zone = std::getenv("TZ");
    // The zone is copied into a string because the setenv below may overwrite the memory that
    // getenv pointed to. An unset variable is kept apart from an empty one, so that it can be
    // unset again.
    const std::optional<std::string> kept = zone ? std::optional<std::string>(zone) : std::nullopt;
    setenv("TZ", "UTC", 1);
    // The C library takes up the changed zone for local time at this call, so it is needed after
    // the change and again after the restoring.
    tzset();
    RankResponse first = rankPage(kLevel, 1, 2);
    first.set_lastupdatetime(1394010420000); // 2014-03-05 09:07 UTC
    RankScene* screen = openRanks(first);
    // A missing screen gives a placeholder text here, where an ASSERT would return at once and
    // leave the changed zone to the tests that follow. For the same reason the comparison waits
    // until the zone is back.
    const std::string shown = screen ? labelText(screen, "m_LastTime") : "(no screen)";
    if (kept) {
        setenv("TZ", kept->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    EXPECT_EQ("2014-3-5 9:7", shown);
}

TEST_F(RankSceneTest, TheHeadingsAndTheOwnLineFollowTheList)
{
    RankScene* screen = openRanks(rankPage(kLevel, 1, 2));
    ASSERT_NE(nullptr, screen);
    const std::string player = text("rank_wan") + "   " + text("rank_jia");
    const std::string guild = text("rank_bang") + "   " + text("rank_pai");
    EXPECT_EQ(player, labelText(screen, "m_SecondTitle"));
    EXPECT_EQ(text("Rank_LEVEL"), labelText(screen, "m_ThirdTitle"));
    EXPECT_EQ(text("rank_bang") + text("rank_pai"), labelText(screen, "m_FourthTitle"));
    EXPECT_EQ("排名", labelText(screen, "m_FirstTitle"));
    EXPECT_EQ("排行更新:", labelText(screen, "m_RankTips1"));

    replyWith(kRankCommand, rankPage(kPower, 1, 3));
    pressAndAwaitReply([&] { tap(member<engine::MenuItemImage>(screen, "m_PowerMenuItem")); });
    EXPECT_EQ(text("Rank_POWER"), labelText(screen, "m_ThirdTitle"));
    EXPECT_EQ("战斗力:", labelText(screen, "m_RankTips"));
    EXPECT_EQ("40", labelText(screen, "m_Level"));

    replyWith(kRankCommand, rankPage(kLeague, 1, 3));
    pressAndAwaitReply([&] { tap(member<engine::MenuItemImage>(screen, "m_LeagueMenuItem")); });
    EXPECT_EQ(guild, labelText(screen, "m_SecondTitle"));
    EXPECT_EQ(text("Rank_PERSON"), labelText(screen, "m_FourthTitle"));
    EXPECT_EQ("帮派:", labelText(screen, "m_RankTips"));
    // For guilds the own line names the player's guild, taken from the own entry of the answer,
    // where the player lists show the value 40.
    EXPECT_EQ("逍遥派", labelText(screen, "m_Level"));
    EXPECT_EQ("帮派排行更新:", labelText(screen, "m_RankTips1"));
    EXPECT_FALSE(player.empty() || guild.empty());
}

TEST_F(RankSceneTest, ATabOfAnotherListAsksItsFirstPageAndTheShownTabOnlyLights)
{
    RankScene* screen = openRanks(rankPage(kLevel, 1, 10));
    ASSERT_NE(nullptr, screen);
    const std::size_t before = requestsOf(kRankCommand);
    tap(member<engine::MenuItemImage>(screen, "m_LevelMenuItem"));
    EXPECT_TRUE(nothingSentSince(kRankCommand, before)) << "the list shown";
    EXPECT_FALSE(loadingShown());
    // The handler is called directly. It has to leave both the request count and the current list
    // as they are.
    screen->onTransmigratePressed(nullptr);
    m_engine.stepFrame();
    EXPECT_TRUE(nothingSentSince(kRankCommand, before));
    EXPECT_EQ(kLevel, ranks().currentType) << "the tower tab changes nothing";

    replyWith(kRankCommand, rankPage(kPower, 1, 4));
    pressAndAwaitReply([&] { tap(member<engine::MenuItemImage>(screen, "m_PowerMenuItem")); });
    const RankRequest sent = lastRequest<RankRequest>(kRankCommand);
    EXPECT_EQ(kPower, sent.requesttype());
    EXPECT_EQ(1, sent.pageno());
    EXPECT_EQ(4u, screen->numberOfCellsInTableView(screen->getTableView()));
    EXPECT_EQ(1, ranks().getPageCount(kPower));
    EXPECT_TRUE(lit(screen, "m_PowerMenuItem"));
    EXPECT_FALSE(lit(screen, "m_LevelMenuItem"));

    // The error shows that the switch takes place at the press and not with the answer: the guild
    // list is already current, with no rows from the power list left in it. Its page count of 0
    // makes the next request ask for page 1.
    replyWithBytes(kRankCommand, serverError(kRankCommand));
    pressAndAwaitReply([&] { tap(member<engine::MenuItemImage>(screen, "m_LeagueMenuItem")); });
    EXPECT_EQ(kLeague, ranks().currentType) << "a failed switch leaves the new list current";
    EXPECT_EQ(0u, screen->numberOfCellsInTableView(screen->getTableView()));
    EXPECT_EQ(0, ranks().getPageCount(kLeague)) << "its next page asked is page 1";
}

TEST_F(RankSceneTest, AnotherTabsListShowsFromItsFirstRowWhereverTheLastOneWasScrolled)
{
    const struct {
        const char* name;
        RankEnum_RankResultType result;
    } cases[] = {
        {"a list with more pages", RankEnum_RankResultType_SUCCESS},
        {"a list that ends on its first page", RankEnum_RankResultType_NO_MORE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RankScene* screen = openRanks(rankPage(kLevel, 1, 10));
        ASSERT_NE(nullptr, screen);
        CUITableView* table = screen->getTableView();
        // This is the end of the list farthest from place 1, so a table that simply kept its
        // offset would be caught below.
        table->setContentOffset(engine::Point(0.0f, 0.0f), false); // the level list's last rows in view
        replyWith(kRankCommand, rankPage(kPower, 1, 3, c.result));
        pressAndAwaitReply([&] { tap(member<engine::MenuItemImage>(screen, "m_PowerMenuItem")); });
        ASSERT_EQ(3u, screen->numberOfCellsInTableView(table));
        CUITableViewCell* first = table->cellAtIndex(indexOfPlace(1));
        ASSERT_NE(nullptr, first);
        // Adds the cell's lower edge in the list, the offset of the list and one row height, which
        // gives the upper edge within the view. Of three rows 80 high, place 1 starts at 160; in a
        // view of height H the offset must be H - 240, and 160 + H - 240 + 80 is H.
        const float top = first->getPosition().y + table->getContentOffset().y + RankScene::kRowHeight;
        EXPECT_FLOAT_EQ(table->getViewSize().height, top) << "row 1 at the top of the view";
    }
}

TEST_F(RankSceneTest, ALaterPageKeepsTheViewWhereItsRowsComeIn)
{
    // `move` is how far the offset shifts once the page is in. Ten rows of 80 shift it by 800 and
    // seven rows by 640, while an empty page and the last page leave it where it was.
    const struct {
        const char* name;
        int added;
        RankEnum_RankResultType result;
        std::optional<float> move;
    } cases[] = {
        {"ten rows", 10, RankEnum_RankResultType_SUCCESS, -800.0f},
        {"seven rows", 7, RankEnum_RankResultType_SUCCESS, -640.0f},
        {"no rows", 0, RankEnum_RankResultType_SUCCESS, 0.0f},
        {"the last page", 5, RankEnum_RankResultType_NO_MORE, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RankScene* screen = openRanks(rankPage(kLevel, 1, 10));
        ASSERT_NE(nullptr, screen);
        // One touch allows one more page. Without it the pull would send no request and there
        // would be no reply to wait for.
        touchScreen();
        replyWith(kRankCommand, rankPage(kLevel, 11, 10));
        pressAndAwaitReply([&] { pull(screen); });
        ASSERT_EQ(2, ranks().getPageCount(kLevel));
        touchScreen();
        // Places 11 to 20 are in by now, so this page starts at 21 and the list grows to 20 plus
        // the rows added.
        replyWith(kRankCommand, rankPage(kLevel, 21, c.added, c.result));
        pressAndAwaitReply([&] { pull(screen, 30.0f); });
        EXPECT_EQ(3, lastRequest<RankRequest>(kRankCommand).pageno());
        EXPECT_EQ(static_cast<unsigned int>(20 + c.added), screen->numberOfCellsInTableView(screen->getTableView()));
        // The pull left the offset at 30, and the shift is counted from there: ten rows end at 30
        // - 800 = -770, seven at 30 - 640 = -610.
        EXPECT_FLOAT_EQ(30.0f + *c.move, screen->getTableView()->getContentOffset().y);
        const std::size_t guarded = requestsOf(kRankCommand);
        // Pulled without a new touch, so the request count has to stay as it is.
        pull(screen, 40.0f);
        EXPECT_TRUE(nothingSentSince(kRankCommand, guarded)) << "one page per touch";
    }
}

TEST_F(RankSceneTest, AnEndedListAsksNothingAndAFailedPageIsAskedAgain)
{
    RankScene* screen = openRanks(rankPage(kLevel, 1, 4, RankEnum_RankResultType_NO_MORE));
    ASSERT_NE(nullptr, screen);
    // The touch is made although nothing may be sent, so that it is the end of the list, not a
    // missing touch, that holds the request back.
    touchScreen();
    const std::size_t before = requestsOf(kRankCommand);
    pull(screen);
    EXPECT_TRUE(nothingSentSince(kRankCommand, before));
    EXPECT_FALSE(loadingShown());

    screen = openRanks(rankPage(kLevel, 1, 10));
    ASSERT_NE(nullptr, screen);
    touchScreen();
    replyWithBytes(kRankCommand, serverError(kRankCommand));
    pressAndAwaitReply([&] { pull(screen); });
    EXPECT_FALSE(testsupport::toastsOver(screen).empty());
    EXPECT_EQ(2, lastRequest<RankRequest>(kRankCommand).pageno());
    // The failed page did not raise the page count, so after a new touch page 2 is asked again.
    // Its two rows join the first ten and give 12.
    touchScreen();
    replyWith(kRankCommand, rankPage(kLevel, 11, 2));
    pressAndAwaitReply([&] { pull(screen); });
    EXPECT_EQ(2, lastRequest<RankRequest>(kRankCommand).pageno()) << "the same page again";
    EXPECT_EQ(12u, screen->numberOfCellsInTableView(screen->getTableView()));
}

TEST_F(RankSceneTest, CrownsGoByPositionAndAGuildRowGivesBackTheHeadWhenRefilled)
{
    RankScene* screen = openRanks(rankPage(kLevel, 1, 25));
    ASSERT_NE(nullptr, screen);
    // The cache hands out one texture object per path, so comparing pointers below tells which
    // picture a row uses.
    engine::Texture2D* top = engine::TextureCache::instance().addImage("Texture/NEW/TP_PaiHangBang_01.PNG");
    engine::Texture2D* plain = engine::TextureCache::instance().addImage("Texture/NEW/TP_PaiHangBang_02.PNG");
    // The row is loaded by itself, outside the table, and filled by index. One and the same row
    // can therefore be taken through several entries and lists.
    RankItem* row = RankItemNodeLoader::load();
    ASSERT_NE(nullptr, row);
    // With 25 entries these are places 1, 2 and 3. They show the crown picture and hide the
    // number; index 21, place 4, does the reverse.
    for (int index : {24, 23, 22}) {
        row->updateRankItemAtIndex(index);
        EXPECT_TRUE(member<engine::Sprite>(row, "m_Rank")->isVisible()) << index;
        EXPECT_FALSE(member<engine::Label>(row, "m_RankOut")->isVisible()) << index;
        EXPECT_EQ(top, member<engine::Sprite>(row, "m_BackGround")->displayFrame()->getTexture()) << index;
    }
    row->updateRankItemAtIndex(21);
    EXPECT_FALSE(member<engine::Sprite>(row, "m_Rank")->isVisible());
    EXPECT_EQ("4", labelText(row, "m_RankOut"));
    EXPECT_EQ(plain, member<engine::Sprite>(row, "m_BackGround")->displayFrame()->getTexture());

    // The guild page goes into a list of its own, and the level list keeps its 25 entries.
    // currentType decides which of the two the row reads.
    ASSERT_TRUE(GameDataManager::shareManager()->decodeRankProtoData(testsupport::contentOf(rankPage(kLeague, 1, 2))));
    ranks().currentType = kLeague;
    // Index 1 of two entries is place 1, so the name is c1 and the other column shows its
    // membership of 1. Guild rows have no head, and their name is centred on its position.
    row->updateRankItemAtIndex(1);
    EXPECT_FALSE(member<engine::Sprite>(row, "m_HeadSprite")->isVisible());
    EXPECT_FALSE(member<engine::Sprite>(row, "m_HeadSpriteBG")->isVisible());
    EXPECT_EQ(engine::Point(0.5f, 0.5f), member<engine::Label>(row, "m_Name")->getAnchorPoint());
    EXPECT_EQ("c1", labelText(row, "m_Name"));
    EXPECT_EQ("1", labelText(row, "m_Part"));
    ranks().currentType = kLevel;
    // A refilled row keeps what the last entry did to it, so a player entry has to show the head
    // again and set the name's anchor back to the left. Index 0 is the last of the 25, hence n25.
    row->updateRankItemAtIndex(0);
    EXPECT_TRUE(member<engine::Sprite>(row, "m_HeadSprite")->isVisible());
    EXPECT_TRUE(member<engine::Sprite>(row, "m_HeadSpriteBG")->isVisible());
    EXPECT_EQ(engine::Point(0.0f, 0.5f), member<engine::Label>(row, "m_Name")->getAnchorPoint());
    EXPECT_EQ("n25", labelText(row, "m_Name"));
}

TEST_F(RankSceneTest, TheOwnRowAndTheGuildListSendNothingWhenTapped)
{
    // Makes place 2 the player's own row, since rankPage names its user u2.
    player().userId = "u2";
    RankScene* screen = openRanks(rankPage(kLevel, 1, 3));
    ASSERT_NE(nullptr, screen);
    const std::size_t before = requestsOf(kFriend);
    tapCell(screen->getTableView(), indexOfPlace(2));
    EXPECT_TRUE(nothingSentSince(kFriend, before));
    // The mark belongs to leaving for another player's screen. Set by a tap that leads nowhere, it
    // would wrongly keep the list for the next opening.
    EXPECT_FALSE(ranks().keepOnReturn);

    replyWith(kRankCommand, rankPage(kLeague, 1, 3));
    touchScreen();
    pressAndAwaitReply([&] { tap(member<engine::MenuItemImage>(screen, "m_LeagueMenuItem")); });
    // `before` still holds, as it counts friend lookups and the guild page went out under the
    // ranking command.
    tapCell(screen->getTableView(), 0);
    EXPECT_TRUE(nothingSentSince(kFriend, before));
}

TEST_F(RankSceneTest, AStrangerOpensHisActionsAFriendHisDetailAndBothComeBackToTheSamePlace)
{
    RankScene* screen = openRanks(rankPage(kLevel, 1, 20));
    ASSERT_NE(nullptr, screen);
    // Among 20 rows of 80, place 5 is cell 15 and starts at 1200, place 3 is cell 17 and starts at
    // 1360. This offset puts them 100 and 260 above the lower edge of the view, so both can be
    // tapped without scrolling again.
    screen->getTableView()->setContentOffset(engine::Point(0.0f, -1100.0f), false);
    FriendResponse stranger = friendtest::friendPage(FriendEnum_FriendRequestType_RANK_DETAIL_DATA, 1, {"n5"});
    replyWith(kFriend, stranger);
    tapCell(screen->getTableView(), indexOfPlace(5));
    RankItemTips* actions = awaitContent<RankItemTips>();
    ASSERT_NE(nullptr, actions);
    const FriendRequest lookUp = lastRequest<FriendRequest>(kFriend);
    EXPECT_EQ(FriendEnum_FriendRequestType_RANK_DETAIL_DATA, lookUp.requesttype());
    EXPECT_EQ("u5", lookUp.userid());
    EXPECT_EQ(static_cast<int>(indexOfPlace(5)), actions->getRankIndex());
    EXPECT_EQ("n5", labelText(actions, "m_Nick"));

    const std::size_t before = requestsOf(kRankCommand);
    actions->onReturnPressed(nullptr);
    // The screen is looked up anew, because the earlier pointer belongs to the ranking that was
    // left for the player's card.
    screen = awaitRanks();
    ASSERT_NE(nullptr, screen);
    EXPECT_TRUE(nothingSentSince(kRankCommand, before)) << "the kept list, no request";
    EXPECT_EQ(20u, screen->numberOfCellsInTableView(screen->getTableView()));
    // The offset set before the tap has to come back together with the rows, or the player would
    // lose his place in the list.
    EXPECT_FLOAT_EQ(-1100.0f, screen->getTableView()->getContentOffset().y);

    replyWith(kFriend, friendtest::friendPage(FriendEnum_FriendRequestType_GET_FRIEND_INDEX, 1, {"n3"}));
    tapCell(screen->getTableView(), indexOfPlace(3));
    RankFriendDetail* detail = awaitContent<RankFriendDetail>();
    ASSERT_NE(nullptr, detail);
    EXPECT_EQ(FriendEnum_FriendRequestType_GET_FRIEND_INDEX, lastRequest<FriendRequest>(kFriend).requesttype());
    // The way back of the friend's detail is checked by its return target instead of being walked.
    EXPECT_EQ(RankReturn::TO_RANK, detail->getReturnTo());
}

TEST_F(RankSceneTest, ALookupWithoutAPlayerToastsTheServersReasonAndStays)
{
    // Each case brings a lookup answer and the toasts expected for it, and each starts from a
    // newly opened ranking so that toasts of the last case are not counted.
    for (const friendtest::MissingPlayer& c : friendtest::missingPlayerLookups()) {
        SCOPED_TRACE(c.what);
        RankScene* screen = openRanks(rankPage(kLevel, 1, 6));
        ASSERT_NE(nullptr, screen);
        replyWith(kFriend, c.reply);
        pressAndAwaitReply([&] { tapCell(screen->getTableView(), indexOfPlace(5)); });
        // The pointers are compared, so a ranking closed and opened again would fail as well.
        EXPECT_EQ(screen, content<RankScene>());
        EXPECT_EQ(c.toasts, testsupport::toastsOver(screen));
    }
}

} // namespace
