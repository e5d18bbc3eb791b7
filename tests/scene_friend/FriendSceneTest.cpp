/*
 * Drives the friends hub through its screens with queued server replies and checks what it asks
 * for, what its rows show and which scene or box follows a touch. A test first puts a page in the
 * data managers, either by decoding it directly or by queueing a reply that a tap then triggers,
 * and waits until the rows have finished showing in. From there it taps tabs and rows or moves the
 * table's offset, then compares the request sent with the state of the hub. The friends, blacklist
 * and guild tabs share one table, one requesting flag and the global friendIndex, so several tests
 * check that a switch or a failure leaves these usable. Replies have to be queued before the
 * action that asks for them.
 */
#include "scene_friend/FriendFixture.h"

#include "Scene/Chat/ChatFunctionLayer.h"
#include "Scene/Friend/FriendCliqueItem.h"
#include "Scene/Friend/FriendDetail.h"
#include "Scene/Friend/FriendListItem.h"
#include "Scene/Friend/FriendScene.h"
#include "Data/CliqueDataManager.h"
#include "Data/CliqueUserData.h"
#include "Scene/MainScene/MainMoreLayer.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/PlayerGuide/TipsGuide.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/SpriteFrame.h"
#include "engine/ui/TextureCache.h"

#include "engine/base/Array.h"

#include "CliqueService.pb.h"
#include "HeroService.pb.h"

#include <gtest/gtest.h>

namespace {

using friendtest::friendPage;
using friendtest::names;

// Adds to the friend fixture the ways into the hub and the guild replies that the tests below
// share. The helpers that open a hub return null when it does not come up, so callers assert on
// the pointer before using it.
class FriendSceneTest : public FriendFixture {
protected:
    // Decodes the page into the records before the scene is shown, so the hub finds its rows ready
    // and the friend list needs no queued reply.
    FriendScene* openHub(const FriendResponse& first)
    {
        decode(first);
        ScenesManager::shareManage()->showFriendScene();
        return awaitHub();
    }
    // The hub once its rows have shown in and take touches.
    FriendScene* awaitHub()
    {
        FriendScene* hub = awaitContent<FriendScene>();
        // Rows do not take touches while they are still showing in, so a tap sent earlier would be
        // lost. The outcome of this wait is not checked; a hub that never settles shows up in the
        // caller's expectations.
        if (hub) stepUntil([&] { return !hub->getTableView()->isShowInPending(); });
        return hub;
    }
    // Gives friends f0, f1 and so on, with the row count also used as the total: openHub(2) makes
    // the count bar read 2/50.
    FriendScene* openHub(int rows = 10) { return openHub(friendPage(kList, 1, names("f", rows), kSuccess, rows, 50)); }
    // Stands in for a drag past the end of the list by setting the offset without animation. The
    // default of 11 lies just beyond the 10 points at which a full page still asks for nothing.
    static void pull(FriendScene* hub, float y = 11.0f)
    {
        hub->getTableView()->setContentOffset(engine::Point(0.0f, y), false);
    }
    static bool chosen(FriendScene* hub, const char* tab) { return member<engine::MenuItemImage>(hub, tab)->isSelected(); }

    static constexpr int kClique = RequestEnum_Command_CliqueService;
    static CliqueDataManager& guild() { return *GameDataManager::shareManager()->getCliqueDataManager(); }
    // A page of the player's guild with members of the ids; the player is "me".
    static CliqueResponse memberPage(const std::vector<std::string>& ids,
                                     CliqueEnum_CliqueResulttType result = CliqueEnum_CliqueResulttType_SUCCESS)
    {
        // The nick is built from the id, so a test can tell the two apart: member u1 is shown as
        // "nick u1". The level, power and contribution are the same for each member and reappear
        // in the row labels.
        CliqueResponse page;
        page.mutable_request()->set_requesttype(CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK);
        page.set_result(result);
        for (const std::string& id : ids) {
            CliqueUserBuf* member = page.add_cliqueuser();
            member->set_userid(id);
            member->set_nick("nick " + id);
            member->set_level(35);
            member->set_combatpower(4200);
            member->set_totalcontribution(660);
        }
        return page;
    }
    // The hub on the friends tab, then on the guild tab with its first page.
    FriendScene* openGuildTab(const CliqueResponse& first)
    {
        // Two friends are loaded first. Guild tests rely on this: the count bar still reads 2/50
        // and the friend records hold f0 and f1 until a member is touched.
        FriendScene* hub = openHub(2);
        if (!hub) return nullptr;
        // Queued before the tap, because the tab sends its request as soon as it is chosen.
        replyWith(kClique, first);
        pressAndAwaitReply([&] { tap(member<engine::MenuItemImage>(hub, "m_Allian")); });
        // The new tab's rows show in again, so touches have to wait a second time.
        stepUntil([&] { return !hub->getTableView()->isShowInPending(); });
        return hub;
    }
    // Asks the hub as the table's data source, which counts the rows of the current tab whether or
    // not they are on screen.
    static unsigned int rows(FriendScene* hub) { return hub->numberOfCellsInTableView(hub->getTableView()); }
};

// Follows the whole way in from the menu: the tap sends the request, the loading sign stays up
// until the reply, and the hub then opens on the page that came back.
TEST_F(FriendSceneTest, TheMoreMenusFriendsButtonAsksForPageOneAndOpensTheHubOnIt)
{
    player().name = "逍遥子";
    player().numId = 10086;
    player().signature = "hello";
    ScenesManager::shareManage()->showMainMoreLayer();
    MainMoreLayer* menu = awaitContent<MainMoreLayer>();
    ASSERT_NE(nullptr, menu);
    replyWith(kFriend, friendPage(kList, 1, {"a", "b"}, kSuccess, 2, 50));
    // A leftover index from an earlier list, so that the zero expected below proves the hub resets
    // it.
    friendIndex = 5;
    tap(member<engine::ControlButton>(menu, "m_Friends"));
    // Checked straight after the tap, before any frame is stepped that could deliver the reply.
    EXPECT_TRUE(loadingShown());
    FriendScene* hub = awaitContent<FriendScene>();
    ASSERT_NE(nullptr, hub);
    const FriendRequest sent = lastRequest<FriendRequest>(kFriend);
    EXPECT_EQ(kList, sent.requesttype());
    EXPECT_EQ(1, sent.pageno());
    EXPECT_EQ("逍遥子", labelText(hub, "m_PlayerNick"));
    EXPECT_EQ("10086", labelText(hub, "m_PlayerId"));
    EXPECT_EQ("hello", labelText(hub, "m_Signature"));
    EXPECT_EQ("2/50", labelText(hub, "m_CountBar"));
    EXPECT_EQ(20, member<engine::Label>(hub, "m_CountBar")->getZOrder());
    EXPECT_EQ(2u, hub->numberOfCellsInTableView(hub->getTableView()));
    EXPECT_EQ(FriendScene::kFriendsTab, hub->getTabState());
    EXPECT_TRUE(chosen(hub, "m_Friend"));
    EXPECT_FALSE(chosen(hub, "m_BlackList"));
    EXPECT_EQ(0, friendIndex);
    EXPECT_FALSE(hub->getIsRequesting());
    FriendListItem* first = rowAt<FriendListItem>(hub->getTableView(), 0);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("a", labelText(first, "m_Nick"));
    EXPECT_EQ("Lv30", labelText(first, "m_Level"));
    EXPECT_GT(worldBoxOf(member<engine::Node>(first, "m_Level")).getMinX(),
              worldBoxOf(member<engine::Node>(first, "m_Image")).getMaxX())
        << "the level stands beside the head, off the band where its picture writes a name";
    // The y axis points up, so an earlier row has the larger y.
    EXPECT_GT(centreOf(first).y, centreOf(rowAt<FriendListItem>(hub->getTableView(), 1)).y) << "rows read from the top";
}

TEST_F(FriendSceneTest, AnOfflineRowIsDarkAndStillShowsItsLastLogin)
{
    // Only the first friend is set online below; the second keeps what the page gives by default,
    // which the hub draws as offline.
    FriendResponse first = friendPage(kList, 1, {"on", "off"});
    first.mutable_friendinfo(0)->set_online(1);
    first.mutable_friendinfo(0)->set_taskpross("3-2");
    FriendScene* hub = openHub(first);
    ASSERT_NE(nullptr, hub);
    FriendListItem* online = rowAt<FriendListItem>(hub->getTableView(), 0);
    FriendListItem* offline = rowAt<FriendListItem>(hub->getTableView(), 1);
    ASSERT_NE(nullptr, online);
    ASSERT_NE(nullptr, offline);
    // Backgrounds are compared by texture pointer, so this relies on the cache handing out the
    // same object that the row uses for this path.
    engine::Texture2D* dark = engine::TextureCache::instance().addImage("Texture/NEW/UI_back_04_AN.png");
    EXPECT_NE(dark, member<engine::NineSliceSprite>(online, "m_BackContent")->getSpriteFrame()->getTexture());
    EXPECT_EQ(dark, member<engine::NineSliceSprite>(offline, "m_BackContent")->getSpriteFrame()->getTexture());
    EXPECT_EQ(engine::Size(450, 94), member<engine::NineSliceSprite>(offline, "m_BackContent")->getContentSize());
    EXPECT_EQ("3-2", labelText(online, "m_Copy"));
    // A find result of 0 means the label starts with the prefix; a missing prefix would give npos
    // and fail.
    for (FriendListItem* row : {online, offline}) EXPECT_EQ(0u, labelText(row, "m_Login").find("上次登录:"));
}

// Runs two lists through the same steps. Two rows followed by an empty page end the list, while
// ten rows followed by ten more grow it to 20 and move the offset to -1000, which is 100 points
// for each added row.
TEST_F(FriendSceneTest, AShortListAsksForTheNextPageAtItsFirstScrollReportAndATenRowPageMovesByItsRows)
{
    const struct {
        int rows;
        int added;
        float offsetAfter;
    } cases[] = {{2, 0, 0.0f}, {10, 10, -1000.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        FriendScene* hub = openHub(c.rows);
        ASSERT_NE(nullptr, hub);
        // Requests are counted from here, so that those sent while the hub opened do not matter.
        const std::size_t before = requestsOf(kFriend);
        pull(hub, 10.0f);
        // Limited to the full page, because a list as short as two rows may already ask at this
        // first small move.
        if (c.rows == 10) {
            EXPECT_TRUE(nothingSentSince(kFriend, before)) << "10 points is not past the end";
        }
        replyWith(kFriend, friendPage(kList, 2, names("g", c.added)));
        // The flag is read inside the press, between sending and the reply; afterwards it has to
        // be down again.
        pressAndAwaitReply([&] {
            pull(hub);
            EXPECT_TRUE(hub->getIsRequesting());
        });
        // Takes the first request after the mark, so it holds for the short list too, whichever of
        // the two pulls sent it.
        const FriendRequest sent = requestOf<FriendRequest>(kFriend, before);
        EXPECT_EQ(kList, sent.requesttype());
        EXPECT_EQ(2, sent.pageno());
        EXPECT_EQ(static_cast<unsigned int>(c.rows + c.added), hub->numberOfCellsInTableView(hub->getTableView()));
        if (c.added > 0) {
            EXPECT_FLOAT_EQ(c.offsetAfter, hub->getTableView()->getContentOffset().y);
        }
        EXPECT_FALSE(hub->getIsRequesting());
        // An empty page ends the list even though its result is a success. The mark is taken after
        // that reply, so the further pull to 30 is measured alone.
        if (c.added == 0) {
            EXPECT_TRUE(friends().getNoMore());
            const std::size_t ended = requestsOf(kFriend);
            pull(hub, 30.0f);
            EXPECT_TRUE(nothingSentSince(kFriend, ended)) << "an ended list asks no more";
        }
    }
}

// A refusal arrives as a well-formed reply with a failing result, a transport error as a failed
// reply. Both have to lower the requesting flag, or the list could never ask again.
TEST_F(FriendSceneTest, ARefusedPageOrATransportErrorLetsTheNextPullAskAgain)
{
    FriendResponse refused = friendPage(kList, 2, {"x"}, kFail);
    for (const std::string& reply :
         {testsupport::okReply(kFriend, testsupport::contentOf(refused)), serverError(kFriend)}) {
        FriendScene* hub = openHub();
        ASSERT_NE(nullptr, hub);
        replyWithBytes(kFriend, reply);
        pressAndAwaitReply([&] { pull(hub); });
        // Clears whatever the failure laid over the hub before the list is used again.
        ScenesManager::shareManage()->removeAllSubLayer();
        EXPECT_FALSE(hub->getIsRequesting());
        // The refused page carried a friend x, so ten rows show that its content was dropped, and
        // the count bar stays at 10/50.
        EXPECT_EQ(10u, hub->numberOfCellsInTableView(hub->getTableView()));
        EXPECT_EQ("10/50", labelText(hub, "m_CountBar"));
        replyWith(kFriend, friendPage(kList, 2, {"y"}));
        // Pulls to a different offset than before, so that the table really moves. Page 2 is asked
        // for again because a failed page does not advance the page number.
        const FriendRequest again = requestSentBy<FriendRequest>(kFriend, [&] { pull(hub, 20.0f); });
        EXPECT_EQ(2, again.pageno());
        // The request is returned without waiting for its reply to be shown, so frames are stepped
        // until 10 + 1 rows are there.
        ASSERT_TRUE(stepUntil([&] { return hub->numberOfCellsInTableView(hub->getTableView()) == 11u; }));
    }
}

// The end of one list must not stop the other. The friends are ended by their first page, and the
// blacklist then still loads page 1 on the tap and page 2 on the pull.
TEST_F(FriendSceneTest, TheBlacklistTabAsksItsPageOneAndIsNotBlockedByTheFriendsEnd)
{
    FriendScene* hub = openHub(friendPage(kList, 1, {"a"}, kNoMore));
    ASSERT_NE(nullptr, hub);
    // Without this precondition the rest would pass even if the end flag were never consulted.
    ASSERT_TRUE(friends().getNoMore());
    replyWith(kFriend, friendPage(kBlackList, 1, names("b", 10), kSuccess, 1, 50));
    pressAndAwaitReply([&] { tap(member<engine::MenuItemImage>(hub, "m_BlackList")); });
    EXPECT_EQ(kBlackList, lastRequest<FriendRequest>(kFriend).requesttype());
    EXPECT_EQ(FriendScene::kBlackListTab, hub->getTabState());
    EXPECT_TRUE(chosen(hub, "m_BlackList"));
    EXPECT_FALSE(chosen(hub, "m_Friend"));
    EXPECT_EQ(10u, hub->numberOfCellsInTableView(hub->getTableView()));
    replyWith(kFriend, friendPage(kBlackList, 2, {"c"}));
    const FriendRequest next = requestSentBy<FriendRequest>(kFriend, [&] { pull(hub); });
    EXPECT_EQ(kBlackList, next.requesttype());
    EXPECT_EQ(2, next.pageno());
}

TEST_F(FriendSceneTest, TheHubOpenedOnTheBlacklistEndsInItsTabWithItsRows)
{
    // The blacklist has to be decoded before the scene is shown, since this way in bypasses the
    // tab tap that would ask for it.
    decode(friendPage(kBlackList, 1, {"x", "y"}));
    ScenesManager::shareManage()->showFriendSceneWithBlackListClicked();
    FriendScene* hub = awaitHub();
    ASSERT_NE(nullptr, hub);
    EXPECT_EQ(FriendScene::kBlackListTab, hub->getTabState());
    EXPECT_TRUE(chosen(hub, "m_BlackList"));
    EXPECT_FALSE(chosen(hub, "m_Friend"));
    EXPECT_EQ(2u, hub->numberOfCellsInTableView(hub->getTableView()));
}

// The touched row's number goes into friendIndex, and the tab decides which card opens:
// FriendDetail for a friend, BlackListDetail for a blacklisted player.
TEST_F(FriendSceneTest, ATouchedRowOpensItsCardsAtIt)
{
    FriendScene* hub = openHub(3);
    ASSERT_NE(nullptr, hub);
    tapCell(hub->getTableView(), 2);
    FriendDetail* cards = awaitContent<FriendDetail>();
    ASSERT_NE(nullptr, cards);
    EXPECT_EQ(2, friendIndex);

    decode(friendPage(kBlackList, 1, {"x", "y"}));
    ScenesManager::shareManage()->showFriendSceneWithBlackListClicked();
    // Showing the blacklist brings up a new hub, so the earlier pointer must not be used any
    // further.
    hub = awaitHub();
    ASSERT_NE(nullptr, hub);
    tapCell(hub->getTableView(), 1);
    BlackListDetail* blacklist = awaitContent<BlackListDetail>();
    ASSERT_NE(nullptr, blacklist);
    EXPECT_EQ(1, friendIndex);
}

// Entering the guild tab discards held members and starts at page 1; pulling then adds pages until
// the server says there are no more.
TEST_F(FriendSceneTest, TheGuildTabAsksForTheMembersAfreshAndPagesToTheirEnd)
{
    // A member held from earlier. If the tab kept it, the request would not be for page 1 and the
    // list would have 11 rows instead of 10.
    CliqueResponse stale = memberPage({"old"});
    ASSERT_TRUE(guild().decodeCliqueMemberList(testsupport::contentOf(stale)));
    friendIndex = 4;
    FriendScene* hub = openGuildTab(memberPage(names("m", 10)));
    ASSERT_NE(nullptr, hub);
    const CliqueRequest first = lastRequest<CliqueRequest>(kClique);
    EXPECT_EQ(CliqueEnum_CliqueRequestType_CLIQUE_INSIDE_RANK, first.requesttype());
    EXPECT_EQ(CliqueEnum_CliqueExploitType_NORMAL, first.exploittype());
    EXPECT_EQ(CliqueEnum_CliqueMammonType_LOWER, first.mammontype());
    EXPECT_EQ(CliqueEnum_CliqueRankTypeBuf_POSITION_RANK, first.cliqueranktype());
    EXPECT_EQ(CliqueEnum_CliqueSoulBuildingBuf_MAGIC_TYPE, first.soulbuildingtype());
    EXPECT_EQ(10, first.count());
    EXPECT_EQ(1, first.pageno()) << "the held pages are forgotten";
    EXPECT_EQ(FriendScene::kGuildTab, hub->getTabState());
    EXPECT_TRUE(chosen(hub, "m_Allian"));
    EXPECT_FALSE(chosen(hub, "m_Friend"));
    EXPECT_EQ(10, member<engine::MenuItemImage>(hub, "m_Allian")->getZOrder());
    // The guild page does not touch the count bar, which still holds the friends' numbers from
    // opening the hub.
    EXPECT_EQ("2/50", labelText(hub, "m_CountBar"));
    EXPECT_EQ(0, friendIndex);
    ASSERT_EQ(10u, rows(hub)) << "the stale member is gone";
    FriendCliqueItem* row = rowAt<FriendCliqueItem>(hub->getTableView(), 0);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("nick m0", labelText(row, "m_Nick"));
    EXPECT_EQ("LV.35", labelText(row, "m_Level"));
    EXPECT_EQ("4200", labelText(row, "m_Power"));
    EXPECT_EQ("660", labelText(row, "m_Contribution"));

    // The final page brings members along with its end mark. They are still added, 10 + 3 = 13,
    // and only further requests stop.
    replyWith(kClique, memberPage({"n1", "n2", "n3"}, CliqueEnum_CliqueResulttType_NO_MORE));
    pressAndAwaitReply([&] { pull(hub); });
    EXPECT_EQ(2, lastRequest<CliqueRequest>(kClique).pageno());
    // Holds the member count from before the page was added, so 10 of the 13.
    EXPECT_EQ(10, guild().memberCountBeforePage);
    EXPECT_EQ(13u, rows(hub));
    EXPECT_FLOAT_EQ(0.0f, hub->getTableView()->getContentOffset().y) << "the added members in view";
    EXPECT_FALSE(hub->getIsRequesting());
    const std::size_t ended = requestsOf(kClique);
    pull(hub, 30.0f);
    EXPECT_TRUE(nothingSentSince(kClique, ended)) << "the members' end asks no more";
}

// Three pulls in a row ask for page 2: one is refused, one fails in transport and one succeeds
// without members. Each uses a new offset, 11, 20 and 25, so that the table moves each time.
TEST_F(FriendSceneTest, ARefusedGuildPageToastsItsReasonAndAnyFailedPageLetsTheNextPullAskAgain)
{
    FriendScene* hub = openGuildTab(memberPage(names("m", 10)));
    ASSERT_NE(nullptr, hub);
    CliqueResponse refused = memberPage({"x"}, CliqueEnum_CliqueResulttType_FAIL);
    refused.set_reason("帮派繁忙");
    replyWith(kClique, refused);
    pressAndAwaitReply([&] { pull(hub); });
    EXPECT_EQ(std::vector<std::string>{"帮派繁忙"}, testsupport::toastsOver(hub));
    EXPECT_EQ(10u, rows(hub));
    EXPECT_FALSE(hub->getIsRequesting());
    EXPECT_TRUE(chosen(hub, "m_Allian"));

    // A reply with status 500 and no body, which gives the hub nothing to decode.
    replyWithBytes(kClique, testsupport::replyBytes(testsupport::replyHeader(kClique, "500"), nullptr));
    pressAndAwaitReply([&] { pull(hub, 20.0f); });
    ScenesManager::shareManage()->removeAllSubLayer();
    EXPECT_FALSE(hub->getIsRequesting());

    replyWith(kClique, memberPage({}));
    pressAndAwaitReply([&] { pull(hub, 25.0f); });
    EXPECT_EQ(2, lastRequest<CliqueRequest>(kClique).pageno()) << "failed pages were not counted";
    EXPECT_EQ(10u, rows(hub));
    EXPECT_FLOAT_EQ(25.0f, hub->getTableView()->getContentOffset().y) << "a page adding none keeps the offset";
}

// A guild member is not a friend record, yet the action box works on those records, so the touch
// replaces them with the member. The player's own row is left out of this.
TEST_F(FriendSceneTest, ATouchedGuildMemberIsCopiedIntoTheFriendRecordsAndActedOnButThePlayersOwnRowIsNot)
{
    FriendScene* hub = openGuildTab(memberPage({"me", "u1"}));
    ASSERT_NE(nullptr, hub);
    // Confirms the starting records, so that the unchanged f0 and f1 after the first tap mean
    // something.
    ASSERT_EQ(2, friends().getFriendInfoListSize());
    tapCell(hub->getTableView(), 0);
    EXPECT_EQ(0, friendIndex);
    EXPECT_EQ((std::vector<std::string>{"f0", "f1"}), nicks()) << "the player's own row does nothing";
    EXPECT_EQ(nullptr, newestOnRunningScene<ChatFunctionLayer>());
    tapCell(hub->getTableView(), 1);
    EXPECT_EQ(1, friendIndex);
    // The records are replaced, not extended. The member therefore sits at record 0 although
    // friendIndex is 1, the row that was touched.
    EXPECT_EQ(std::vector<std::string>{"nick u1"}, nicks());
    EXPECT_EQ("u1", friends().getFriendInfoAt(0)->userId);
    // The box lies over the hub, which stays the scene's content.
    EXPECT_EQ(hub, content<FriendScene>());
    auto* box = newestOnRunningScene<ChatFunctionLayer>();
    ASSERT_NE(nullptr, box) << "the action box on the member";
    EXPECT_EQ(ChatFunctionLayer::TO_CLIQUE_MEMBER, box->getReturnTo());
    EXPECT_EQ("nick u1", labelText(box, "m_Nick"));
}

// The hub does not leave at once. It asks for the role first and stays where it is when that is
// refused, so the menu opens on fresh data.
TEST_F(FriendSceneTest, ReturnAsksForThePlayersRoleAndOnlyAGoodReplyOpensTheMoreMenu)
{
    FriendScene* hub = openHub(2);
    ASSERT_NE(nullptr, hub);
    HeroResponse role;
    role.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_GetRoleInfo);
    role.set_result(HeroEnum_HeroResulttType_FAIL);
    role.set_reason("busy");
    replyWith(RequestEnum_Command_Hero, role);
    pressAndAwaitReply([&] { hub->onReturnPressed(nullptr); });
    EXPECT_EQ(HeroEnum_HeroRequestType_GetRoleInfo, lastRequest<HeroRequest>(RequestEnum_Command_Hero).requesttype());
    EXPECT_EQ("me", lastRequest<HeroRequest>(RequestEnum_Command_Hero).heroid());
    EXPECT_EQ(hub, content<FriendScene>());
    // The same message is reused with only its result changed, so the result alone decides whether
    // the menu opens.
    role.set_result(HeroEnum_HeroResulttType_SUCCESS);
    replyWith(RequestEnum_Command_Hero, role);
    hub->onReturnPressed(nullptr);
    EXPECT_NE(nullptr, awaitContent<MainMoreLayer>());
}

// The guide values have to be set before the hub opens, because opening it is what shows the tip
// and moves the step from 25 to 26.
TEST_F(FriendSceneTest, GuideStepTwentyFivePointsAtFastAddAndBecomesTwentySix)
{
    player().guideType = 0;
    player().guideStep = 25;
    FriendScene* hub = openHub(2);
    ASSERT_NE(nullptr, hub);
    EXPECT_EQ(26, player().guideStep);
    EXPECT_NE(nullptr, newestOnRunningScene<TipsGuide>());
    EXPECT_TRUE(hub->isTouchEnabled());
}

} // namespace
