/*
 * Exercises the sideways-scrolling friend and blacklist cards: what a card displays, when the next
 * page is requested, how deleting, blocking and unblocking change the list, and which screen
 * follows. Each screen is opened by decoding a page, setting friendIndex and calling the
 * navigator, then waiting until the opening scroll and its requests have settled. Actions that
 * change the list go through a YesNoBox, so a test taps the card's button first and sends the
 * request only with confirm. Cards are 480 wide, which puts card n at a content offset of -480 *
 * n.
 */
#include "scene_friend/FriendFixture.h"

#include "Data/HeroPartnerDataManager.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/Friend/FriendDetail.h"
#include "Scene/Friend/FriendDetailItem.h"
#include "Scene/Friend/FriendScene.h"
#include "Scene/HeroInfo/HeroInfoSceneManager.h"
#include "Scene/HeroInfo/HeroInfoScene.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"

#include "HeroService.pb.h"

#include <gtest/gtest.h>

namespace {

using friendtest::friendPage;
using friendtest::friendReply;
using friendtest::names;

class FriendCardsTest : public FriendFixture {
protected:
    // Takes the navigator's show operation as a member pointer, so both card screens share one
    // opening sequence. The list and friendIndex must be in place before the call, since the
    // screen opens at that card.
    template <class Screen>
    Screen* openCards(const FriendResponse& list, int index, void (ScenesManager::*show)())
    {
        decode(list);
        friendIndex = index;
        (ScenesManager::shareManage()->*show)();
        Screen* cards = awaitContent<Screen>();
        // The move to the touched card takes 0.3 s, and may ask for a page.
        m_engine.stepSeconds(0.5f);
        // Runs after the half second because the scroll itself may start a request. With the
        // overlay gone and nothing in flight, request counts taken by the tests start from a quiet
        // screen.
        stepUntil([] { return !loadingShown() && !engine::HttpClient::instance().hasRequestsInFlight(); });
        return cards;
    }
    // The page ends with kNoMore, so tests that stand on or near the last card are not disturbed
    // by a request for another page.
    FriendDetail* openFriendCards(int count, int index = 0)
    {
        return openCards<FriendDetail>(friendPage(kList, 1, names("f", count), kNoMore), index,
                                       &ScenesManager::showFriendDetail);
    }
    BlackListDetail* openBlackListCards(const FriendResponse& list, int index = 0)
    {
        return openCards<BlackListDetail>(list, index, &ScenesManager::showBlackListDetail);
    }
    // Null when the table has no cell at the index or when the cell's first child is another kind
    // of card, so callers check it before reaching for members.
    template <class Card>
    static Card* cardAt(FriendCardScreen* screen, unsigned int index)
    {
        return rowAt<Card>(screen->getTableView(), index);
    }
    // Jumps without animation, which lets a test stop one unit on either side of a paging limit.
    // Later cards have more negative offsets.
    static void moveTo(FriendCardScreen* screen, float x)
    {
        screen->getTableView()->setContentOffset(engine::Point(x, 0.0f), false);
    }
    // Confirms the confirm box that the card opened.
    void confirm()
    {
        YesNoBox* box = newestOnRunningScene<YesNoBox>();
        // A failed assertion leaves only this helper, not the test that called it, which then runs
        // on to its own checks.
        ASSERT_NE(nullptr, box);
        m_engine.stepFrame();
        tap(member<engine::ControlButton>(box, "m_Confirm"));
    }
    // Returns a marker text when no box is open, so a missing box shows up as a readable mismatch
    // instead of a null access.
    static std::string question()
    {
        YesNoBox* box = newestOnRunningScene<YesNoBox>();
        return box ? member<engine::Label>(box, "m_Question")->getString() : "(no box)";
    }
};

TEST_F(FriendCardsTest, TheCardsShowThePlayersAndOpenAtTheTouchedOne)
{
    // Only the middle record gets its own realm, reputation, power and signature, so a card filled
    // from a neighbouring record would be noticed. The level 30 expected below is not set here; it
    // comes with the records of friendPage.
    FriendResponse list = friendPage(kList, 1, {"a", "b", "c"}, kNoMore);
    list.mutable_friendinfo(1)->set_realm("天人");
    list.mutable_friendinfo(1)->set_userreputation(1234);
    list.mutable_friendinfo(1)->set_combatpower(567);
    list.mutable_friendinfo(1)->set_signature("sig");
    FriendDetail* cards = openCards<FriendDetail>(list, 1, &ScenesManager::showFriendDetail);
    ASSERT_NE(nullptr, cards);
    // Card 1 was the touched one: 1 * 480, negative because the content moves left.
    EXPECT_FLOAT_EQ(-480.0f, cards->getTableView()->getContentOffset().x);
    FriendDetailItem* card = cardAt<FriendDetailItem>(cards, 1);
    ASSERT_NE(nullptr, card);
    EXPECT_EQ("b", labelText(card, "m_Nick"));
    EXPECT_EQ("30", labelText(card, "m_Level"));
    EXPECT_EQ("天人", labelText(card, "m_Realm"));
    EXPECT_EQ("1234", labelText(card, "m_Reputation"));
    EXPECT_EQ("567", labelText(card, "m_CombatPower"));
    EXPECT_EQ("sig", labelText(card, "m_Signature"));
    EXPECT_EQ(engine::Size(360, 54), member<engine::Label>(card, "m_Signature")->getDimensions());
    EXPECT_EQ(engine::Size(480, 720), cards->tableCellSizeForIndex(cards->getTableView(), 0));
    EXPECT_EQ(1, card->getCardIndex());
}

TEST_F(FriendCardsTest, ANextPageIsAskedPastTheSecondToLastFriendCardAndBeyondTheLastBlacklistCard)
{
    // Ten cards put card 8 at -3840 and card 9, the last, at -4320. Friend cards ask as soon as
    // the offset passes card 8, so -3839 is quiet and -3841 asks. Blacklist cards ask only beyond
    // the last card, so -4319 is quiet and -4321 asks.
    const struct {
        const char* name;
        bool blacklist;
        float quiet;
        float asking;
    } cases[] = {{"friends", false, -3839.0f, -3841.0f}, {"blacklist", true, -4319.0f, -4321.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto type = c.blacklist ? kBlackList : kList;
        // Built without kNoMore, so the screen may still ask for page 2.
        const FriendResponse first = friendPage(type, 1, names("b", 10));
        // One arm is cast to the shared base so that the conditional has a single type and the
        // same steps can drive both screens.
        FriendCardScreen* cards =
            c.blacklist ? static_cast<FriendCardScreen*>(openBlackListCards(first))
                        : openCards<FriendDetail>(first, 0, &ScenesManager::showFriendDetail);
        ASSERT_NE(nullptr, cards);
        const std::size_t before = requestsOf(kFriend);
        moveTo(cards, c.quiet);
        EXPECT_TRUE(nothingSentSince(kFriend, before));
        // Scripted after the quiet move has been shown to send nothing and before the move that
        // asks, so that it answers the page request.
        replyWith(kFriend, friendPage(type, 2, names("n", 10)));
        pressAndAwaitReply([&] { moveTo(cards, c.asking); });
        const FriendRequest sent = requestOf<FriendRequest>(kFriend, before);
        EXPECT_EQ(type, sent.requesttype());
        EXPECT_EQ(2, sent.pageno());
        // The new page is appended to the old one: 10 + 10 cards.
        EXPECT_EQ(20u, cards->numberOfCellsInTableView(cards->getTableView()));
        // Gives the 0.3 s move time to end. Both cases come to rest on index 9, at 9 * 480 = 4320,
        // although one started from -3841 and the other from -4321.
        m_engine.stepSeconds(0.5f);
        EXPECT_FLOAT_EQ(-4320.0f, cards->getTableView()->getContentOffset().x) << "the card that was last";
        EXPECT_FALSE(cards->getIsRequesting());
    }
}

TEST_F(FriendCardsTest, DeletingTheOnlyFriendOpensTheHubWithoutARequest)
{
    FriendDetail* cards = openFriendCards(1);
    ASSERT_NE(nullptr, cards);
    FriendDetailItem* card = cardAt<FriendDetailItem>(cards, 0);
    ASSERT_NE(nullptr, card);
    tap(member<engine::ControlButton>(card, "m_DeleteFriend"));
    EXPECT_EQ("将此用户从好友列表删除？", question());
    // The tap above only opened the question; the delete request leaves with confirm, so there is
    // still time to script its answer and take the count.
    replyWith(kFriend, friendReply(FriendEnum_FriendRequestType_DELETE_FRIEND));
    const std::size_t before = requestsOf(kFriend);
    confirm();
    FriendScene* hub = awaitContent<FriendScene>();
    ASSERT_NE(nullptr, hub);
    const FriendRequest sent = requestOf<FriendRequest>(kFriend, before);
    EXPECT_EQ(FriendEnum_FriendRequestType_DELETE_FRIEND, sent.requesttype());
    // The records' ids are the nick with "u-" in front, so the first friend, f0, is u-f0.
    EXPECT_EQ("u-f0", sent.userid());
    EXPECT_EQ(0, friends().getFriendInfoListSize());
    // Counting from before + 1 leaves out the delete itself, so a list request made while the hub
    // opens would be caught here.
    EXPECT_TRUE(nothingSentSince(kFriend, before + 1));
}

TEST_F(FriendCardsTest, BlacklistingTheLastOfSeveralShowsTheOneBeforeAndARefusalKeepsTheCard)
{
    FriendDetail* cards = openFriendCards(3, 2);
    ASSERT_NE(nullptr, cards);
    // The refusal comes first because it must leave all three friends in place; the same card can
    // then be used again for the add that succeeds.
    FriendResponse refused = friendReply(FriendEnum_FriendRequestType_ADDTO_BLACKLIST, 1, kFail);
    refused.set_reason("not now");
    replyWith(kFriend, refused);
    FriendDetailItem* card = cardAt<FriendDetailItem>(cards, 2);
    ASSERT_NE(nullptr, card);
    tap(member<engine::ControlButton>(card, "m_BlackList"));
    EXPECT_EQ("将此用户加入黑名单？", question());
    pressAndAwaitReply([&] { confirm(); });
    EXPECT_EQ(FriendEnum_FriendRequestType_ADDTO_BLACKLIST, lastRequest<FriendRequest>(kFriend).requesttype());
    EXPECT_EQ("not now", messageText());
    EXPECT_EQ(3, friends().getFriendInfoListSize());
    // Clears the refusal's message box so that the next tap reaches the card. The card pointer is
    // used again below, which relies on a refusal leaving the cards as they are.
    ScenesManager::shareManage()->removeAllSubLayer();

    replyWith(kFriend, friendReply(FriendEnum_FriendRequestType_ADDTO_BLACKLIST));
    tap(member<engine::ControlButton>(card, "m_BlackList"));
    pressAndAwaitReply([&] { confirm(); });
    // Losing index 2 leaves f0 and f1, so the screen moves to index 1 at -480. The wait covers
    // that move.
    m_engine.stepSeconds(0.5f);
    EXPECT_EQ((std::vector<std::string>{"f0", "f1"}), nicks());
    EXPECT_EQ(cards, content<FriendDetail>());
    EXPECT_FLOAT_EQ(-480.0f, cards->getTableView()->getContentOffset().x) << "the new last card";
    EXPECT_FALSE(cards->getIsRequesting());
}

TEST_F(FriendCardsTest, ABlacklistedPlayerWhoIsNoFriendHasNoDeleteAndUnblockingShowsTheNextCard)
{
    FriendResponse list = friendPage(kBlackList, 1, {"x", "y", "z"}, kNoMore);
    // Only x is marked as a friend, so the two cards differ in just the flag that decides whether
    // deleting is offered.
    list.mutable_friendinfo(0)->set_isfriend(1);
    BlackListDetail* cards = openBlackListCards(list);
    ASSERT_NE(nullptr, cards);
    EXPECT_EQ(engine::Size(480, 608), cards->tableCellSizeForIndex(cards->getTableView(), 0));
    BlackListDetailItem* friendCard = cardAt<BlackListDetailItem>(cards, 0);
    BlackListDetailItem* strangerCard = cardAt<BlackListDetailItem>(cards, 1);
    ASSERT_NE(nullptr, friendCard);
    ASSERT_NE(nullptr, strangerCard);
    EXPECT_TRUE(member<engine::ControlButton>(friendCard, "m_DeleteFriend")->isVisible());
    EXPECT_FALSE(member<engine::ControlButton>(strangerCard, "m_DeleteFriend")->isVisible());

    tap(member<engine::ControlButton>(friendCard, "m_CancelBlackList"));
    EXPECT_EQ("将此用户黑名单删除？", question());
    replyWith(kFriend, friendReply(FriendEnum_FriendRequestType_REMOVEOUT_BLACKLIST));
    pressAndAwaitReply([&] { confirm(); });
    EXPECT_EQ(FriendEnum_FriendRequestType_REMOVEOUT_BLACKLIST, lastRequest<FriendRequest>(kFriend).requesttype());
    EXPECT_EQ("u-x", lastRequest<FriendRequest>(kFriend).userid());
    EXPECT_EQ((std::vector<std::string>{"y", "z"}), nicks());
    // Looked up again rather than reusing friendCard, because index 0 now has to show y and the
    // old card belonged to x.
    ASSERT_NE(nullptr, cardAt<BlackListDetailItem>(cards, 0));
    EXPECT_EQ("y", labelText(cardAt<BlackListDetailItem>(cards, 0), "m_Nick"));
}

TEST_F(FriendCardsTest, TheBlacklistCardsButtonsStandClearOfTheSignaturesFrame)
{
    FriendResponse list = friendPage(kBlackList, 1, {"x"}, kNoMore);
    // Marked as a friend so that the delete button is shown and its place in the layout matters.
    list.mutable_friendinfo(0)->set_isfriend(1);
    BlackListDetail* cards = openBlackListCards(list);
    ASSERT_NE(nullptr, cards);
    BlackListDetailItem* card = cardAt<BlackListDetailItem>(cards, 0);
    ASSERT_NE(nullptr, card);
    const engine::Point signature = centreOf(member<engine::Node>(card, "m_Signature"));
    // The smallest panel under the signature is its frame; the card's background lies under all.
    engine::Node* frame = nullptr;
    for (engine::Node* child : card->getChildren()) {
        if (!dynamic_cast<engine::NineSliceSprite*>(child) || !worldBoxOf(child).containsPoint(signature)) continue;
        // Compares heights only, and strictly, so the first of several equally low panels is kept.
        if (!frame || child->getContentSize().height < frame->getContentSize().height) frame = child;
    }
    ASSERT_NE(nullptr, frame);
    for (const char* name : {"m_CancelBlackList", "m_UserInfo", "m_DeleteFriend", "m_Close"}) {
        SCOPED_TRACE(name);
        // Both boxes are in world space, so the comparison holds whatever node a button is
        // attached to.
        EXPECT_FALSE(worldBoxOf(member<engine::Node>(card, name)).intersectsRect(worldBoxOf(frame)));
    }
}

TEST_F(FriendCardsTest, ClosingTheBlacklistCardOpensTheHubOnItsBlacklistTab)
{
    BlackListDetail* cards = openBlackListCards(friendPage(kBlackList, 1, {"x"}, kNoMore));
    ASSERT_NE(nullptr, cards);
    // Holds one player more than the decoded page, so two cells at the end show that the hub's
    // table was filled from this reply and not from the list the cards had.
    replyWith(kFriend, friendPage(kBlackList, 1, {"x", "w"}));
    tap(member<engine::ControlButton>(cardAt<BlackListDetailItem>(cards, 0), "m_Close"));
    FriendScene* hub = awaitContent<FriendScene>();
    ASSERT_NE(nullptr, hub);
    EXPECT_EQ(kBlackList, lastRequest<FriendRequest>(kFriend).requesttype());
    EXPECT_EQ(1, lastRequest<FriendRequest>(kFriend).pageno());
    EXPECT_EQ(FriendScene::kBlackListTab, hub->getTabState());
    EXPECT_EQ(2u, hub->numberOfCellsInTableView(hub->getTableView()));
}

TEST_F(FriendCardsTest, TheHeroButtonOpensThePlayersHeroesInTheViewer)
{
    FriendDetail* cards = openFriendCards(2, 1);
    ASSERT_NE(nullptr, cards);
    // The reply carries the type and player id of the request it answers; u-f1 is the player on
    // card 1, the one the screen was opened at.
    HeroResponse heroes;
    heroes.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_ListHero);
    heroes.mutable_request()->set_otheruserid("u-f1");
    heroes.set_result(HeroEnum_HeroResulttType_SUCCESS);
    BattleForceBuf* hero = heroes.add_battleforcebuf();
    hero->set_id("h0");
    hero->set_name("hero");
    hero->set_status(0);
    replyWith(RequestEnum_Command_Hero, heroes);
    tap(member<engine::ControlButton>(cardAt<FriendDetailItem>(cards, 1), "m_UserInfo"));
    // The viewer is reached through its own manager, so the wait polls that. The null check comes
    // first because the manager may not hold a scene yet.
    ASSERT_TRUE(stepUntil([] {
        HeroInfoScene* viewer = HeroInfoSceneManager::shareManager()->getHeroInfoScene();
        return viewer && viewer->isRunning();
    }));
    EXPECT_EQ("u-f1", lastRequest<HeroRequest>(RequestEnum_Command_Hero).otheruserid());
    EXPECT_EQ(HeroEnum_HeroRequestType_ListHero, lastRequest<HeroRequest>(RequestEnum_Command_Hero).requesttype());
}

TEST_F(FriendCardsTest, AContentChangeClosesTheConfirmBoxThatHeldACard)
{
    FriendDetail* cards = openFriendCards(2);
    ASSERT_NE(nullptr, cards);
    tap(member<engine::ControlButton>(cardAt<FriendDetailItem>(cards, 0), "m_DeleteFriend"));
    ASSERT_NE(nullptr, newestOnRunningScene<YesNoBox>());
    // The hub is brought up while the question is still unanswered. A box that stayed open could
    // later act for a card whose screen is gone.
    decode(friendPage(kList, 1, {"a"}));
    ScenesManager::shareManage()->showFriendScene();
    ASSERT_NE(nullptr, awaitContent<FriendScene>());
    EXPECT_EQ(nullptr, newestOnRunningScene<YesNoBox>()) << "no box outlives the cards it asks for";
}

} // namespace
