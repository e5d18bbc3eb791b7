/*
 * Checks what can be done with another player picked from the ranking: the card of a stranger, the
 * detail of a friend, and the buttons on both. A test opens the list, taps one entry and lands on
 * the screen that the entry's friend flag selects. Server answers are queued before the press that
 * asks for them, so they have to be queued in the order of the requests. The outcome is then read
 * from the last request sent, from the toast or box on screen, and from the ranking data that the
 * list and the player screens share.
 */
#include "scene_rank/RankFixture.h"

#include "Data/HeroPartnerDataManager.h"
#include "Data/MessageData.h"
#include "Scene/CommonItem/YesNoBox.h"
#include "Scene/Friend/FlowerGive.h"
#include "Scene/HeroInfo/HeroInfoScene.h"
#include "Scene/HeroInfo/HeroInfoSceneManager.h"
#include "Scene/Message/MessagePrivateDetailLayer.h"
#include "Scene/Rank/RankFriendDetail.h"
#include "Scene/Rank/RankItemTips.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Sprite.h"

#include "HeroService.pb.h"
#include "messageService.pb.h"

#include "support/MessageReplies.h"

#include <gtest/gtest.h>

namespace {

using friendtest::friendPage;
using friendtest::friendReply;

class RankPlayerTest : public RankFixture {
protected:
    // The ranking on page 1 of the level list, then the player at `place` tapped and looked up.
    template <class Screen>
    Screen* openPlayer(int place, FriendEnum_FriendRequestType lookUp)
    {
        // Six entries hold both kinds of player: place 3 arrives flagged as a friend, the rest as
        // strangers. The arguments have to fit together, place 3 with RankFriendDetail and
        // GET_FRIEND_INDEX, another place with RankItemTips and RANK_DETAIL_DATA.
        RankScene* screen = openRanks(rankPage(kLevel, 1, 6));
        if (!screen) return nullptr;
        // The player found gets the nick and id of the tapped entry, n5 and u5 for place 5, so a
        // later check on a request's user id tells whom it was meant for.
        FriendResponse found = friendPage(lookUp, 1, {"n" + std::to_string(place)});
        found.mutable_friendinfo(0)->set_userid("u" + std::to_string(place));
        found.mutable_friendinfo(0)->set_signature("问道长生");
        replyWith(kFriend, found);
        // Cells run opposite to places, so the index is searched for, not taken from the place:
        // among six entries place 5 sits at index 1.
        tapCell(screen->getTableView(), indexOfPlace(place));
        return awaitContent<Screen>();
    }
    // An answer made of an outcome and a reason text, which the tests then look for word for word
    // in the toast or box.
    static FriendResponse result(FriendEnum_FriendRequestType type, FriendEnum_FriendResultTypeBuf outcome,
                                 const std::string& reason)
    {
        FriendResponse reply = friendReply(type, 0, outcome);
        reply.set_reason(reason);
        return reply;
    }
    static YesNoBox* confirmBox() { return newestOnRunningScene<YesNoBox>(); }
    // Returns void because ASSERT_NE requires it. A failed assertion leaves just this helper, and
    // the calling test carries on after it.
    void answerBox(const char* button)
    {
        YesNoBox* box = confirmBox();
        ASSERT_NE(nullptr, box);
        m_engine.stepFrame();
        tap(member<engine::ControlButton>(box, button));
    }
    // The hero viewer opened from a player's heroes button.
    void openHeroes(engine::Node* screen, const std::string& userId)
    {
        HeroResponse heroes;
        heroes.mutable_request()->set_requesttype(HeroEnum_HeroRequestType_ListHero);
        heroes.mutable_request()->set_otheruserid(userId);
        heroes.set_result(HeroEnum_HeroResulttType_SUCCESS);
        BattleForceBuf* hero = heroes.add_battleforcebuf();
        hero->set_id("h0");
        hero->set_name("hero");
        hero->set_status(0);
        replyWith(RequestEnum_Command_Hero, heroes);
        tap(member<engine::ControlButton>(screen, "m_UserInfo"));
        // It is not enough that a viewer exists: the wait ends once it is also running, so one
        // that was created but not shown does not pass.
        ASSERT_TRUE(stepUntil([] {
            HeroInfoScene* viewer = HeroInfoSceneManager::shareManager()->getHeroInfoScene();
            return viewer && viewer->isRunning();
        }));
        EXPECT_EQ(userId, lastRequest<HeroRequest>(RequestEnum_Command_Hero).otheruserid());
    }
};

// openPlayer sets just the id and the signature on the player found, so the level of 30 rests on
// the entry that friendPage builds.
TEST_F(RankPlayerTest, ThePlayersCardShowsHisRecordWithTheFigureThreeHundredHigh)
{
    RankItemTips* actions = openPlayer<RankItemTips>(5, FriendEnum_FriendRequestType_RANK_DETAIL_DATA);
    ASSERT_NE(nullptr, actions);
    EXPECT_EQ("n5", labelText(actions, "m_Nick"));
    EXPECT_EQ("30", labelText(actions, "m_Level"));
    EXPECT_EQ("问道长生", labelText(actions, "m_Signature"));
    engine::Sprite* figure = member<engine::Sprite>(actions, "m_Image");
    // The height is compared after scaling, so the size of the picture does not matter: one 600
    // high would need a vertical scale of 0.5.
    EXPECT_FLOAT_EQ(300.0f, figure->getContentSize().height * figure->getScaleY());
    EXPECT_EQ(99, actions->getZOrder());
}

TEST_F(RankPlayerTest, AGoodAddMarksTheEntrySoTheNextTapOpensTheFriendDetail)
{
    RankItemTips* actions = openPlayer<RankItemTips>(5, FriendEnum_FriendRequestType_RANK_DETAIL_DATA);
    ASSERT_NE(nullptr, actions);
    replyWith(kFriend, result(FriendEnum_FriendRequestType_ADD_FRIEND, kSuccess, "已发送好友请求"));
    tap(member<engine::ControlButton>(actions, "m_AddFriend"));
    ASSERT_TRUE(stepUntilRepliesHandled());
    m_engine.stepFrame();
    const FriendRequest sent = lastRequest<FriendRequest>(kFriend);
    EXPECT_EQ(FriendEnum_FriendRequestType_ADD_FRIEND, sent.requesttype());
    EXPECT_EQ("u5", sent.userid());
    EXPECT_EQ(std::vector<std::string>{"已发送好友请求"}, testsupport::toastsOver(actions));
    EXPECT_FALSE(member<engine::ControlButton>(actions, "m_AddFriend")->isEnabled());
    // The page delivered place 5 with this flag false, so a true here was written by the add. It
    // is set on the shared ranking entry, which outlives the card and is what the next tap on the
    // row goes by.
    EXPECT_TRUE(ranks().getRankItemAtIndex(actions->getRankIndex())->isFriend);
    // No input is given during this wait, so the toast has to run out by itself.
    ASSERT_TRUE(stepUntil([&] { return testsupport::toastsOver(actions).empty(); }));

    actions->onReturnPressed(nullptr);
    RankScene* screen = awaitRanks();
    ASSERT_NE(nullptr, screen);
    // The first tap on place 5 asked for RANK_DETAIL_DATA. Now that the entry is marked, the same
    // tap has to ask for GET_FRIEND_INDEX and open the other screen.
    replyWith(kFriend, friendPage(FriendEnum_FriendRequestType_GET_FRIEND_INDEX, 1, {"n5"}));
    tapCell(screen->getTableView(), indexOfPlace(5));
    EXPECT_NE(nullptr, awaitContent<RankFriendDetail>());
    EXPECT_EQ(FriendEnum_FriendRequestType_GET_FRIEND_INDEX, lastRequest<FriendRequest>(kFriend).requesttype());
}

TEST_F(RankPlayerTest, ARefusedAddShowsItsReasonInABoxAndKeepsTheButton)
{
    RankItemTips* actions = openPlayer<RankItemTips>(5, FriendEnum_FriendRequestType_RANK_DETAIL_DATA);
    ASSERT_NE(nullptr, actions);
    replyWith(kFriend, result(FriendEnum_FriendRequestType_ADD_FRIEND, kFail, "好友已满"));
    tap(member<engine::ControlButton>(actions, "m_AddFriend"));
    ASSERT_TRUE(stepUntilRepliesHandled());
    m_engine.stepFrame();
    // A refusal goes into a message box where a success goes into a toast. Button and entry stay
    // as they were, so the player can try again.
    EXPECT_EQ("好友已满", messageText());
    EXPECT_TRUE(member<engine::ControlButton>(actions, "m_AddFriend")->isEnabled());
    EXPECT_FALSE(ranks().getRankItemAtIndex(actions->getRankIndex())->isFriend);
}

TEST_F(RankPlayerTest, BothScreensOpenThePlayersHeroes)
{
    RankItemTips* actions = openPlayer<RankItemTips>(5, FriendEnum_FriendRequestType_RANK_DETAIL_DATA);
    ASSERT_NE(nullptr, actions);
    openHeroes(actions, "u5");
    // openPlayer decodes a new level page and shows the ranking itself, so the hero viewer need
    // not be closed first.
    RankFriendDetail* detail = openPlayer<RankFriendDetail>(3, FriendEnum_FriendRequestType_GET_FRIEND_INDEX);
    ASSERT_NE(nullptr, detail);
    openHeroes(detail, "u3");
}

TEST_F(RankPlayerTest, TheBlacklistIsConfirmedAndItsReasonToastedWhateverTheResult)
{
    RankFriendDetail* detail = openPlayer<RankFriendDetail>(3, FriendEnum_FriendRequestType_GET_FRIEND_INDEX);
    ASSERT_NE(nullptr, detail);
    // Counted after the lookup, which uses the same command and would otherwise be taken for a
    // request sent by the cancelled box.
    const std::size_t before = requestsOf(kFriend);
    tap(member<engine::ControlButton>(detail, "m_BlackList"));
    EXPECT_EQ("将此用户加入黑名单？", member<engine::Label>(confirmBox(), "m_Question")->getString());
    answerBox("m_Cancel");
    m_engine.stepFrame();
    EXPECT_TRUE(nothingSentSince(kFriend, before)) << "cancel sends nothing";
    // This refusal is toasted, unlike a refused add, which opens a box.
    replyWith(kFriend, result(FriendEnum_FriendRequestType_ADDTO_BLACKLIST, kFail, "操作失败"));
    tap(member<engine::ControlButton>(detail, "m_BlackList"));
    pressAndAwaitReply([&] { answerBox("m_Confirm"); });
    const FriendRequest sent = lastRequest<FriendRequest>(kFriend);
    EXPECT_EQ(FriendEnum_FriendRequestType_ADDTO_BLACKLIST, sent.requesttype());
    EXPECT_EQ("u3", sent.userid());
    EXPECT_EQ(std::vector<std::string>{"操作失败"}, testsupport::toastsOver(detail));
}

TEST_F(RankPlayerTest, ARefusedDeleteRefreshesNothingAndAGoodOneTheFriendListOnce)
{
    RankFriendDetail* detail = openPlayer<RankFriendDetail>(3, FriendEnum_FriendRequestType_GET_FRIEND_INDEX);
    ASSERT_NE(nullptr, detail);
    replyWith(kFriend, result(FriendEnum_FriendRequestType_DELETE_FRIEND, kFail, "删除失败"));
    tap(member<engine::ControlButton>(detail, "m_DeleteFriend"));
    EXPECT_EQ("将此用户从好友列表删除？", member<engine::Label>(confirmBox(), "m_Question")->getString());
    pressAndAwaitReply([&] { answerBox("m_Confirm"); });
    EXPECT_EQ(FriendEnum_FriendRequestType_DELETE_FRIEND, lastRequest<FriendRequest>(kFriend).requesttype());
    const std::size_t refused = requestsOf(kFriend);
    // Three idle frames give a refresh the time to go out, so an unchanged count means that none
    // was started.
    for (int frame = 0; frame < 3; ++frame) m_engine.stepFrame();
    EXPECT_TRUE(nothingSentSince(kFriend, refused));

    // Two answers wait in the order they will be asked for: the delete first, then page 1 of the
    // friend list, which a good delete requests.
    replyWith(kFriend, result(FriendEnum_FriendRequestType_DELETE_FRIEND, kSuccess, "已删除"));
    replyWith(kFriend, friendPage(kList, 1, {"a", "b"}));
    tap(member<engine::ControlButton>(detail, "m_DeleteFriend"));
    // Taken with the box open and not yet answered. If 4 requests had gone out by now, the delete
    // would be the 5th and the refresh the 6th, hence the wait for more than `deleted` and the
    // final check for `deleted + 1`.
    const std::size_t beforeDelete = requestsOf(kFriend);
    pressAndAwaitReply([&] { answerBox("m_Confirm"); });
    const std::size_t deleted = beforeDelete + 1;
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kFriend) > deleted; }));
    EXPECT_EQ(kList, lastRequest<FriendRequest>(kFriend).requesttype());
    EXPECT_EQ(1, lastRequest<FriendRequest>(kFriend).pageno());
    ASSERT_TRUE(stepUntilRepliesHandled());
    // The refresh has been answered by now; the extra frames would let a second one show up in the
    // count.
    for (int frame = 0; frame < 3; ++frame) m_engine.stepFrame();
    EXPECT_EQ(deleted + 1, requestsOf(kFriend)) << "one refresh";
    // The refreshed list holds a and b but not n3, and still the detail has to be the same object
    // showing the same friend.
    EXPECT_EQ(detail, content<RankFriendDetail>());
    EXPECT_EQ("n3", labelText(detail, "m_Nick")) << "the same friend stays shown";
}

TEST_F(RankPlayerTest, FlowersOpenForTheFriendAndComeBackToHisDetail)
{
    RankFriendDetail* detail = openPlayer<RankFriendDetail>(3, FriendEnum_FriendRequestType_GET_FRIEND_INDEX);
    ASSERT_NE(nullptr, detail);
    // Any value but 0 would do. The lookup returned a single friend, at index 0, and the flower
    // button has to overwrite this 4 with it.
    friendIndex = 4;
    FriendResponse options = friendReply(FriendEnum_FriendRequestType_SELECT_GIVE_FLOWER_TARGET, 0, kSuccess);
    friendtest::addFlowerKind(options, "1", "玫瑰", 0, 10);
    replyWith(kFriend, options);
    tap(member<engine::ControlButton>(detail, "m_FlowerGive"));
    FlowerGive* flowers = awaitContent<FlowerGive>();
    ASSERT_NE(nullptr, flowers);
    EXPECT_EQ(FriendEnum_FriendRequestType_SELECT_GIVE_FLOWER_TARGET, lastRequest<FriendRequest>(kFriend).requesttype());
    EXPECT_EQ("u3", lastRequest<FriendRequest>(kFriend).userid());
    EXPECT_EQ(FlowerGive::TO_RANK_DETAIL, flowers->getReturnTo());
    EXPECT_EQ(0, friendIndex) << "the receiver is this friend";
    flowers->onReturnPressed(nullptr);
    RankFriendDetail* again = awaitContent<RankFriendDetail>();
    ASSERT_NE(nullptr, again);
    // The detail is shown again on the way back from the flowers, and it must still lead to the
    // ranking when it is closed in its turn.
    EXPECT_EQ(RankReturn::TO_RANK, again->getReturnTo());
    EXPECT_EQ("n3", labelText(again, "m_Nick"));
}

TEST_F(RankPlayerTest, BothWriteButtonsOpenTheConversationWithThePlayerOverTheScreen)
{
    const struct {
        int place;
        FriendEnum_FriendRequestType lookUp;
    } cases[] = {{5, FriendEnum_FriendRequestType_RANK_DETAIL_DATA}, {3, FriendEnum_FriendRequestType_GET_FRIEND_INDEX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        // The two screens are different classes and a conditional expression needs one common
        // type, hence the cast to their base on both sides. A null from a failed opening stays
        // null and is caught below.
        RankPlayerScreen* screen = c.place == 3 ? static_cast<RankPlayerScreen*>(openPlayer<RankFriendDetail>(c.place, c.lookUp))
                                                : static_cast<RankPlayerScreen*>(openPlayer<RankItemTips>(c.place, c.lookUp));
        ASSERT_NE(nullptr, screen);
        // Set to true in each round, so that the false checked below can only come from the
        // button.
        eIsFromFriend = true;
        replyWith(RequestEnum_Command_Message, messagetest::conversation({"c1"}, "u" + std::to_string(c.place), "n"));
        tap(member<engine::ControlButton>(screen, "m_SendMsg"));
        ASSERT_TRUE(stepUntil([] { return newestOnRunningScene<MessagePrivateDetailLayer>() != nullptr; }));
        const MessageRequest asked = lastRequest<MessageRequest>(RequestEnum_Command_Message);
        EXPECT_EQ(MessageEnum_RequestType_Get, asked.requesttype());
        EXPECT_EQ(MessageEnum_MessageType_Private, asked.messagetype());
        EXPECT_EQ("u" + std::to_string(c.place), asked.id());
        EXPECT_FALSE(eIsFromFriend);
        EXPECT_EQ("u" + std::to_string(c.place), eMessageUserID);
        EXPECT_EQ("u" + std::to_string(c.place), MessagePrivateDetailLayer::partnerUserId());
        // Takes the conversation down, so that the wait in the next round is not met by the layer
        // of this one.
        ScenesManager::shareManage()->removeAllSubLayer();
    }
}

} // namespace
