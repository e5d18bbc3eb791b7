/*
 * Follows the flower feature from a friend's card to the giving page, its confirm box and the
 * flower ranking, and back again. openFromCard does the common part: it decodes a friend list,
 * shows the cards and taps the flower button of the second friend, whose user id is "u-f1". From
 * there the tests queue replies, press buttons, and compare toasts, labels and requests. Counts of
 * requests taken before a press are used to prove that something was sent once or not at all.
 */
#include "scene_friend/FriendFixture.h"

#include "Data/FlowerGiveInfo.h"
#include "Data/FlowerStore.h"
#include "Scene/Friend/FlowerGive.h"
#include "Scene/Friend/FriendDetail.h"
#include "Scene/Friend/FriendDetailItem.h"
#include "Scene/Friend/TopFlower.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItemImage.h"

#include <gtest/gtest.h>

namespace {

using friendtest::addFlowerKind;
using friendtest::addRank;
using friendtest::friendPage;
using friendtest::friendReply;
using friendtest::setTarget;

// The request types in the order the page uses them: one loads the giving options, one asks
// whether a gift is allowed, and one makes the gift.
constexpr auto kSelect = FriendEnum_FriendRequestType_SELECT_GIVE_FLOWER_TARGET;
constexpr auto kBeforeGive = FriendEnum_FriendRequestType_BEFORE_GIVE;
constexpr auto kGive = FriendEnum_FriendRequestType_GIVE_FLOWER;

class FlowerTest : public FriendFixture {
protected:
    // The receiver's giving options with the three kinds priced as given.
    static FriendResponse target(int giveCount = 0)
    {
        FriendResponse reply = friendReply(kSelect);
        // Only two givers are set for three places, so the third place falls back to the text
        // "No.3".
        setTarget(reply, "f1", 42, {"g1", "g2"});
        // The last two numbers are the coupon price and the purse price. The rose shows 20, its
        // coupon price; the lily has coupon price 0 and shows 50 from the purse; the tulip has -1
        // for both and its price label is hidden.
        addFlowerKind(reply, "1", "rose", 20, 50);
        addFlowerKind(reply, "2", "lily", 0, 50);
        addFlowerKind(reply, "3", "tulip", -1, -1);
        // With 0 the buttons of the kinds on offer are enabled; with 1 a gift has been made and
        // all three are off.
        reply.set_givecount(giveCount);
        return reply;
    }
    // The friend card of the second of three friends, its flower button answered with `options`.
    FlowerGive* openFromCard(const FriendResponse& options)
    {
        decode(friendPage(kList, 1, {"f0", "f1", "f2"}, kNoMore));
        // Must match the row looked up below, since it selects the card that is shown. Row 1 is
        // friend f1, the receiver that target() describes.
        friendIndex = 1;
        ScenesManager::shareManage()->showFriendDetail();
        FriendDetail* cards = awaitContent<FriendDetail>();
        if (!cards) return nullptr;
        m_engine.stepSeconds(0.5f);
        auto* card = rowAt<FriendDetailItem>(cards->getTableView(), 1);
        if (!card) return nullptr;
        replyWith(kFriend, options);
        tap(member<engine::ControlButton>(card, "m_FlowerGive"));
        return awaitContent<FlowerGive>();
    }
    static engine::ControlButton* give(FlowerGive* screen, const char* name)
    {
        return member<engine::ControlButton>(screen, name);
    }
    static FlowerStore& store() { return *GameDataManager::shareManager()->getFlowerStore(); }
    static FriendResponse rankPage(FriendEnum_FriendRequestType type, int pageNo, const std::vector<std::string>& nicks,
                                   FriendEnum_FriendResultTypeBuf result = kSuccess)
    {
        FriendResponse reply = friendReply(type, pageNo, result);
        // Ranks start again at 1 on each page, and the last number falls with them: rank 1 gets
        // 99, rank 2 gets 98.
        int rank = 0;
        for (const std::string& nick : nicks) {
            ++rank;
            addRank(reply, rank, nick, 100 - rank);
        }
        return reply;
    }
    static std::vector<std::string> shownRows(TopFlower* screen)
    {
        // Top-down as drawn: the table's row 0 is the lowest.
        std::vector<std::string> rows;
        const unsigned int count = screen->numberOfCellsInTableView(screen->getTableView());
        // The test comes before the decrement, so the unsigned index runs from count - 1 down to 0
        // and an empty table runs no turn. A row without a cell is listed as "?", which fails the
        // comparison instead of dereferencing null.
        for (unsigned int i = count; i-- > 0;) {
            auto* row = rowAt<FlowerItem>(screen->getTableView(), i);
            rows.push_back(row ? row->getNickLabel()->getString() : "?");
        }
        return rows;
    }
};

TEST_F(FlowerTest, TheCardsFlowerButtonOpensTheGivingPageForItsPlayer)
{
    FlowerGive* screen = openFromCard(target());
    ASSERT_NE(nullptr, screen);
    const FriendRequest asked = lastRequest<FriendRequest>(kFriend);
    EXPECT_EQ(kSelect, asked.requesttype());
    EXPECT_EQ("u-f1", asked.userid());
    EXPECT_EQ(FlowerGive::TO_FRIEND_DETAIL, screen->getReturnTo());
    EXPECT_EQ("u-f1", screen->getTargetUserId());
    EXPECT_EQ("f1", labelText(screen, "m_Nick"));
    EXPECT_EQ("鲜花：42", labelText(screen, "m_Count"));
    EXPECT_EQ("g1", labelText(screen, "m_FirstNick"));
    EXPECT_EQ("g2", labelText(screen, "m_SecondNick"));
    EXPECT_EQ("No.3", labelText(screen, "m_ThirdNick"));
    EXPECT_EQ("rose", labelText(screen, "m_Name1"));
    EXPECT_EQ("X9", labelText(screen, "m_Count1"));
    EXPECT_EQ("+5", labelText(screen, "m_Reputation1"));
    EXPECT_EQ("20", labelText(screen, "m_Money1")) << "the coupon price";
    EXPECT_EQ("50", labelText(screen, "m_Money2")) << "else the purse";
    EXPECT_FALSE(member<engine::Label>(screen, "m_Money3")->isVisible()) << "a negative price hides";
    for (const char* button : {"m_First", "m_Second", "m_Third"}) EXPECT_TRUE(give(screen, button)->isEnabled());
}

TEST_F(FlowerTest, AKindNotOnOfferLeavesItsButtonOffAndAGiveMadeTurnsAllOff)
{
    FriendResponse two = target();
    // Drops the last kind, the tulip, so the third button has nothing to offer.
    two.mutable_flowercfgbuf()->RemoveLast();
    FlowerGive* screen = openFromCard(two);
    ASSERT_NE(nullptr, screen);
    EXPECT_TRUE(give(screen, "m_Second")->isEnabled());
    EXPECT_FALSE(give(screen, "m_Third")->isEnabled());
    const std::size_t before = requestsOf(kFriend);
    // Calls the handler directly, past the disabled button, to show that the handler itself
    // refuses when its kind is missing.
    screen->onThirdPressed(nullptr, 0);
    EXPECT_TRUE(nothingSentSince(kFriend, before));

    screen = openFromCard(target(1));
    ASSERT_NE(nullptr, screen);
    for (const char* button : {"m_First", "m_Second", "m_Third"}) EXPECT_FALSE(give(screen, button)->isEnabled());
}

TEST_F(FlowerTest, ABeforeGiveRefusalIsToastedAndAGoodOneOpensTheConfirmWhoseSureGives)
{
    FlowerGive* screen = openFromCard(target());
    ASSERT_NE(nullptr, screen);
    FriendResponse refused = friendReply(kBeforeGive, 1, kFail);
    refused.set_reason("too many");
    replyWith(kFriend, refused);
    pressAndAwaitReply([&] { tap(give(screen, "m_First")); });
    EXPECT_EQ(kBeforeGive, lastRequest<FriendRequest>(kFriend).requesttype());
    // This is the id of the first flower kind, not the friend of the same name, who is sent as
    // "u-f1". The second button sends "f2" in the same way.
    EXPECT_EQ("f1", lastRequest<FriendRequest>(kFriend).flowerid());
    EXPECT_EQ(std::vector<std::string>{"too many"}, testsupport::toastsOver(screen));
    EXPECT_EQ(nullptr, lastShownChild<FlowerGiveConfirm>(screen));
    // The old toast has to be gone, or the wait for the next one below would end at once on the
    // wrong text.
    ASSERT_TRUE(stepUntil([&] { return testsupport::toastsOver(screen).empty(); }));

    FriendResponse allowed = friendReply(kBeforeGive);
    allowed.set_reason("送出9朵？");
    replyWith(kFriend, allowed);
    pressAndAwaitReply([&] { tap(give(screen, "m_Second")); });
    FlowerGiveConfirm* box = lastShownChild<FlowerGiveConfirm>(screen);
    ASSERT_NE(nullptr, box);
    // The reason of an allowed request is the question shown in the confirm box, whereas the
    // reason of a refusal is toasted.
    EXPECT_EQ("送出9朵？", labelText(box, "m_Result"));
    m_engine.stepFrame();

    // The answer to a gift is a full set of options with the give count at 1, so the page can turn
    // its buttons off from this reply alone.
    FriendResponse given = target(1);
    given.mutable_request()->set_requesttype(kGive);
    given.set_reason("赠送成功");
    replyWith(kFriend, given);
    const std::size_t before = requestsOf(kFriend);
    tap(member<engine::ControlButton>(box, "m_SureButton"));
    ASSERT_TRUE(stepUntil([&] { return !testsupport::toastsOver(screen).empty(); }));
    EXPECT_EQ(std::vector<std::string>{"赠送成功"}, testsupport::toastsOver(screen));
    // The count taken before the tap is also the index of the first request sent after it.
    const FriendRequest sent = requestOf<FriendRequest>(kFriend, before);
    EXPECT_EQ(kGive, sent.requesttype());
    EXPECT_EQ("u-f1", sent.userid());
    EXPECT_EQ("f2", sent.flowerid());
    EXPECT_EQ(nullptr, lastShownChild<FlowerGiveConfirm>(screen));
    EXPECT_TRUE(nothingSentSince(kFriend, before + 1)) << "one give for one sure";
    for (const char* button : {"m_First", "m_Second", "m_Third"}) EXPECT_FALSE(give(screen, button)->isEnabled());
}

TEST_F(FlowerTest, APressWhileWaitingSendsNothingAndAfterAnErrorTheFirstPressIsSwallowed)
{
    FlowerGive* screen = openFromCard(target());
    ASSERT_NE(nullptr, screen);
    replyWithBytes(kFriend, serverError(kFriend));
    const std::size_t before = requestsOf(kFriend);
    // The first press sends and starts the wait. The second finds the wait set, clears it and
    // sends nothing, so the count ends at before + 1.
    screen->onFirstPressed(nullptr, 0);
    EXPECT_TRUE(screen->isWaitingReply());
    screen->onFirstPressed(nullptr, 0);
    EXPECT_FALSE(screen->isWaitingReply()) << "the press while waiting only clears the wait";
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kFriend) == before + 1 && !loadingShown() && messageBox(); }));
    EXPECT_TRUE(nothingSentSince(kFriend, before + 1));

    // Closes the error box, so that the box awaited next can only come from the next press. No new
    // reply is queued, and that press meets the same error.
    ScenesManager::shareManage()->removeAllSubLayer();
    screen->onFirstPressed(nullptr, 0);
    ASSERT_TRUE(stepUntil([&] { return messageBox() != nullptr; }));
    ScenesManager::shareManage()->removeAllSubLayer();
    EXPECT_TRUE(screen->isWaitingReply()) << "an error keeps the wait";
    const std::size_t afterError = requestsOf(kFriend);
    // After the error the wait is still set, so this press only clears it. The next one finds it
    // cleared and sends, which brings the count to afterError + 1.
    screen->onFirstPressed(nullptr, 0);
    EXPECT_TRUE(nothingSentSince(kFriend, afterError));
    screen->onFirstPressed(nullptr, 0);
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kFriend) == afterError + 1; }));
}

TEST_F(FlowerTest, ReturnGoesBackToTheSameCard)
{
    FlowerGive* screen = openFromCard(target());
    ASSERT_NE(nullptr, screen);
    screen->onReturnPressed(nullptr);
    FriendDetail* cards = awaitContent<FriendDetail>();
    ASSERT_NE(nullptr, cards);
    m_engine.stepSeconds(0.5f);
    EXPECT_EQ(1, friendIndex);
    // Friend 1 is one card along, which puts the table at x = -480. Going back has to restore this
    // offset as well as friendIndex.
    EXPECT_FLOAT_EQ(-480.0f, cards->getTableView()->getContentOffset().x);
}

TEST_F(FlowerTest, TheRankingShowsPagesTopDownSwitchesTabsAndStopsAtNoMore)
{
    FlowerGive* screen = openFromCard(target());
    ASSERT_NE(nullptr, screen);
    replyWith(kFriend, rankPage(FriendEnum_FriendRequestType_TOTAL_RANK, 1, {"r1", "r2", "r3"}));
    tap(member<engine::ControlButton>(screen, "m_FlowerRank"));
    TopFlower* ranking = awaitContent<TopFlower>();
    ASSERT_NE(nullptr, ranking);
    stepUntil([&] { return !ranking->getTableView()->isShowInPending(); });
    EXPECT_EQ(FriendEnum_FriendRequestType_TOTAL_RANK, lastRequest<FriendRequest>(kFriend).requesttype());
    EXPECT_EQ(FlowerGive::TO_FRIEND_DETAIL, ranking->getReturnTo());
    EXPECT_EQ((std::vector<std::string>{"r1", "r2", "r3"}), shownRows(ranking));
    EXPECT_TRUE(member<engine::MenuItemImage>(ranking, "m_All")->isSelected());
    // Row 0 is the lowest one drawn, so this is r3.
    FlowerItem* row = rowAt<FlowerItem>(ranking->getTableView(), 0);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(engine::Point(395, 20), row->getCountLabel()->getPosition());

    const std::size_t before = requestsOf(kFriend);
    ranking->onAllPressed(nullptr);
    EXPECT_TRUE(nothingSentSince(kFriend, before)) << "the current tab does nothing";

    replyWith(kFriend, rankPage(FriendEnum_FriendRequestType_TOTAL_RANK, 2, {"r4", "r5"}, kNoMore));
    // Moving the content offset to y = 1 makes the table ask for the next page without a real
    // drag.
    pressAndAwaitReply([&] { ranking->getTableView()->setContentOffset(engine::Point(0.0f, 1.0f), false); });
    EXPECT_EQ(2, requestOf<FriendRequest>(kFriend, before).pageno());
    // The second page is drawn above the first, while each page keeps its own order from top to
    // bottom.
    EXPECT_EQ((std::vector<std::string>{"r4", "r5", "r1", "r2", "r3"}), shownRows(ranking));
    EXPECT_TRUE(store().allNoMore);
    const std::size_t ended = requestsOf(kFriend);
    // A different offset from the one before, so the table does move; with allNoMore set it must
    // not ask again.
    ranking->getTableView()->setContentOffset(engine::Point(0.0f, 2.0f), false);
    EXPECT_TRUE(nothingSentSince(kFriend, ended));

    // The male tab keeps a list of its own, so only m1 is shown and none of the rows from the
    // other tab.
    replyWith(kFriend, rankPage(FriendEnum_FriendRequestType_MALE_RANK, 1, {"m1"}, kNoMore));
    pressAndAwaitReply([&] { ranking->onMalePressed(nullptr); });
    EXPECT_EQ(FriendEnum_FriendRequestType_MALE_RANK, lastRequest<FriendRequest>(kFriend).requesttype());
    EXPECT_TRUE(member<engine::MenuItemImage>(ranking, "m_Male")->isSelected());
    EXPECT_EQ(std::vector<std::string>{"m1"}, shownRows(ranking));

    // Going back asks for the giving options of the same player again, so a reply for that request
    // must be waiting.
    replyWith(kFriend, target());
    ranking->onReturnPressed(nullptr);
    FlowerGive* back = awaitContent<FlowerGive>();
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(kSelect, lastRequest<FriendRequest>(kFriend).requesttype());
    EXPECT_EQ("u-f1", lastRequest<FriendRequest>(kFriend).userid());
    EXPECT_EQ(0, store().getAllFlowerListSize()) << "leaving empties the lists";
    EXPECT_EQ(0, store().getMaleFlowerListSize());
}

} // namespace
