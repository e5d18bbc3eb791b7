/*
 * Checks the recommendation screen behind the hub's fast add: row order and layout, adding one
 * player or all of them, the refresh of an emptied list, the way back to the hub, and the guide
 * steps drawn over it. The opening helper goes through the hub, scripting the recommended players
 * before it calls the fast-add handler that requests them. The recommended players live in a list
 * of their own in FriendData, apart from the friend list that the hub shows. A successful add
 * reply names the players added, and the tests follow how their rows leave that list.
 */
#include "scene_friend/FriendFixture.h"

#include "Scene/Friend/FriendRecommend.h"
#include "Scene/Friend/FriendScene.h"
#include "Scene/PlayerGuide/ActionLayerGuide.h"
#include "Scene/PlayerGuide/GuideMask.h"
#include "Scene/PlayerGuide/PlayerGuideManager.h"
#include "Scene/PlayerGuide/TipsGuide.h"
#include "engine/ui/ColorLayer.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

namespace {
namespace friendrecommendtest {

using friendtest::friendPage;
using friendtest::friendReply;

constexpr auto kRecommend = FriendEnum_FriendRequestType_RECOMMAND_FRIENDS;
constexpr auto kAdd = FriendEnum_FriendRequestType_ADD_FRIEND;

class FriendRecommendTest : public FriendFixture {
protected:
    // The hub's fast add answered with the players, as a player reaches the screen.
    FriendRecommend* openRecommendations(const std::vector<std::string>& players)
    {
        decode(friendPage(kList, 1, {"a"}));
        ScenesManager::shareManage()->showFriendScene();
        FriendScene* hub = awaitContent<FriendScene>();
        // Without a hub there is nothing to press, so null goes back to the caller's assertion.
        if (!hub) return nullptr;
        replyWith(kFriend, friendPage(kRecommend, 1, players));
        hub->onFastAddButtonPressed(nullptr, 0);
        FriendRecommend* screen = awaitContent<FriendRecommend>();
        // Rows can still be on their way in when the screen becomes the content, so positions and
        // taps wait until the table has finished showing them. An empty list skips the wait,
        // having no rows to show.
        if (screen && !players.empty()) stepUntil([&] { return !screen->getTableView()->isShowInPending(); });
        return screen;
    }
    // Reads the recommended players in list order; nicks() of the fixture reads the friend list
    // instead and would not notice changes here.
    static std::vector<std::string> recommended()
    {
        std::vector<std::string> all;
        for (int i = 0; i < friends().getFriendRecommendInfoListSize(); ++i) {
            all.push_back(friends().getFriendRecommendInfoAt(i)->nick);
        }
        return all;
    }
    // An add reply naming the players added.
    static FriendResponse added(const std::vector<std::string>& players) { return friendPage(kAdd, 1, players); }
};

TEST_F(FriendRecommendTest, TheHubsFastAddOpensTheRowsFromTheBottom)
{
    FriendRecommend* screen = openRecommendations({"r0", "r1"});
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(kRecommend, lastRequest<FriendRequest>(kFriend).requesttype());
    FriendRecommendItem* first = rowAt<FriendRecommendItem>(screen->getTableView(), 0);
    FriendRecommendItem* second = rowAt<FriendRecommendItem>(screen->getTableView(), 1);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_LT(centreOf(first).y, centreOf(second).y) << "the first record fills the lowest row";
    EXPECT_EQ("r0", labelText(first, "m_Nick"));
    EXPECT_EQ("Lv30", labelText(first, "m_Level"));
    EXPECT_GT(worldBoxOf(member<engine::Node>(first, "m_Level")).getMinX(),
              worldBoxOf(member<engine::Node>(first, "m_Image")).getMaxX())
        << "the level stands beside the head, off the band where its picture writes a name";
    EXPECT_EQ("战力:0", labelText(first, "m_Power"));
    // The row owns this label from the start but keeps it hidden while the player has not been
    // added.
    EXPECT_FALSE(member<engine::Label>(first, "m_AddedText")->isVisible());
}

TEST_F(FriendRecommendTest, TheTitleFrameIsDrawnBehindTheWholeTitle)
{
    FriendRecommend* screen = openRecommendations({"r0"});
    ASSERT_NE(nullptr, screen);
    engine::Label* title = nullptr;
    // The title is found by its text among the screen's direct children, so a changed wording
    // leaves it null and fails the assertion below.
    for (engine::Node* child : screen->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        if (label && label->getString() == "推荐好友") title = label;
    }
    auto* frame = member<engine::Node>(screen, "m_RightUp");
    ASSERT_NE(nullptr, title);
    ASSERT_NE(nullptr, frame);
    EXPECT_LT(frame->getZOrder(), title->getZOrder()) << "the frame is drawn first";
    const engine::Rect box = worldBoxOf(title);
    const engine::Rect around = worldBoxOf(frame);
    // Two opposite corners are enough: both boxes are upright rectangles, so a frame that holds
    // the lower left and upper right corners holds the whole title.
    EXPECT_TRUE(around.containsPoint(box.origin) && around.containsPoint(engine::Point(box.getMaxX(), box.getMaxY())))
        << "the frame lies around the title";
}

TEST_F(FriendRecommendTest, AnAddedPlayerLeavesEveryRowOfHisAndTheOthersStayWithAToast)
{
    // r0 stands at index 0 and again at index 2 with the same id. Adding him once through index 2
    // must remove both rows, which leaves 2 of the 4, with r1 still before r2.
    FriendRecommend* screen = openRecommendations({"r0", "r1", "r0", "r2"});
    ASSERT_NE(nullptr, screen);
    replyWith(kFriend, added({"r0"}));
    pressAndAwaitReply([&] { tapCell(screen->getTableView(), 2); });
    const FriendRequest sent = lastRequest<FriendRequest>(kFriend);
    EXPECT_EQ(kAdd, sent.requesttype());
    EXPECT_EQ("u-r0", sent.userid());
    EXPECT_EQ((std::vector<std::string>{"r1", "r2"}), recommended());
    EXPECT_EQ(2u, screen->numberOfCellsInTableView(screen->getTableView()));
    // Looks for the toast over the recommendation screen itself, not over the running scene as
    // sceneToasts does.
    EXPECT_EQ(std::vector<std::string>{"成功添加好友"}, testsupport::toastsOver(screen));
}

TEST_F(FriendRecommendTest, AddAllSendsEveryIdInOrderAndAnEmptiedListIsRefreshedOnTheNextFrame)
{
    FriendRecommend* screen = openRecommendations({"r0", "r1"});
    ASSERT_NE(nullptr, screen);
    // Names the players in the opposite order to the rows, so removal has to go by player and not
    // by position in the list.
    replyWith(kFriend, added({"r1", "r0"}));
    const std::size_t before = requestsOf(kFriend);
    tap(member<engine::ControlButton>(screen, "m_AddAll"));
    // The refresh goes out on the frame after the reply emptied the list.
    ASSERT_TRUE(stepUntil([&] { return recommended().empty(); }));
    // Index before is the batch add and before + 1 the refresh that follows it, so the two are
    // told apart by their order.
    const FriendRequest all = requestOf<FriendRequest>(kFriend, before);
    EXPECT_EQ(FriendEnum_FriendRequestType_BATCH_ADD_FRIENDS, all.requesttype());
    EXPECT_EQ((std::vector<std::string>{"u-r0", "u-r1"}), (std::vector<std::string>(all.fuserid().begin(), all.fuserid().end())));
    EXPECT_TRUE(testsupport::toastsOver(screen).empty()) << "no toast: a fresh list comes";
    // Scripted in the gap between the emptied list and the next frame, so it is ready when the
    // refresh goes out. Set any earlier, it could have answered the batch add.
    replyWith(kFriend, friendPage(kRecommend, 1, {"n0"}));
    const FriendRequest refresh = requestOf<FriendRequest>(kFriend, before + 1);
    EXPECT_EQ(kRecommend, refresh.requesttype());
    ASSERT_TRUE(stepUntil([&] { return recommended() == std::vector<std::string>{"n0"}; }));
}

TEST_F(FriendRecommendTest, AddAllOnAnEmptyListSendsNothingAndARefusedAddKeepsTheRows)
{
    FriendRecommend* screen = openRecommendations({});
    ASSERT_NE(nullptr, screen);
    const std::size_t before = requestsOf(kFriend);
    tap(member<engine::ControlButton>(screen, "m_AddAll"));
    EXPECT_EQ("玩家为空", messageText());
    EXPECT_TRUE(nothingSentSince(kFriend, before));
    // Removes the message box about the empty list, so that the text read further down belongs to
    // the refusal.
    ScenesManager::shareManage()->removeAllSubLayer();

    // Goes through the hub once more and ends in a new screen, so the pointer to the empty one is
    // replaced and not used again.
    screen = openRecommendations({"r0"});
    ASSERT_NE(nullptr, screen);
    FriendResponse refused = friendReply(kAdd, 1, FriendEnum_FriendResultTypeBuf_FAIL);
    refused.set_reason("full");
    replyWith(kFriend, refused);
    pressAndAwaitReply([&] { tapCell(screen->getTableView(), 0); });
    EXPECT_EQ("full", messageText());
    // The row stays because the reply decides, not the tap: a refusal takes nobody off the list.
    EXPECT_EQ(std::vector<std::string>{"r0"}, recommended());
}

TEST_F(FriendRecommendTest, ReturnReloadsTheHubsPageOne)
{
    FriendRecommend* screen = openRecommendations({"r0"});
    ASSERT_NE(nullptr, screen);
    // Two friends, where the hub was first opened with one, so a size of 2 shows that the list was
    // loaded again on the way back.
    replyWith(kFriend, friendPage(kList, 1, {"a", "b"}));
    screen->onReturnPressed(nullptr);
    FriendScene* hub = awaitContent<FriendScene>();
    ASSERT_NE(nullptr, hub);
    EXPECT_EQ(kList, lastRequest<FriendRequest>(kFriend).requesttype());
    EXPECT_EQ(2, friends().getFriendInfoListSize());
}

TEST_F(FriendRecommendTest, GuideStepTwentySixAdvancesToTheTopRowsHoleAndStepTwentyEightShowsAgain)
{
    // Step 26 moves on to 27 during the check and shows a 460 by 100 hole, whose place at the top
    // row is checked as well. Step 28 keeps its number and shows a 96 by 73 hole, for which only
    // the size is compared.
    const struct {
        int stepBefore;
        int stepAfter;
        float width;
        float height;
        bool topRow;
    } cases[] = {{26, 27, 460.0f, 100.0f, true}, {28, 28, 96.0f, 73.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stepBefore);
        // Takes away what the previous case left above the scene, so the bubble found below
        // belongs to this case.
        ScenesManager::shareManage()->removeAllSubLayer();
        // Back to the fixture's -1 while the screen opens; the type becomes 0 only just before the
        // check, so the step under test is started by that call and not by the opening.
        player().guideType = -1;
        FriendRecommend* screen = openRecommendations({"r0"});
        ASSERT_NE(nullptr, screen);
        player().guideType = 0;
        player().guideStep = c.stepBefore;
        screen->checkPlayerGuideInTheFuture();
        m_engine.stepFrame();
        EXPECT_EQ(c.stepAfter, player().guideStep);
        TipsGuide* bubble = newestOnRunningScene<TipsGuide>();
        ASSERT_NE(nullptr, bubble);
        // The mask is a child of the bubble under a fixed tag, so it is reached from the bubble
        // and not searched for in the scene.
        auto* mask = dynamic_cast<ActionLayerGuide*>(bubble->getChildByTag(PlayerGuideManager::kActionGuideTag));
        ASSERT_NE(nullptr, mask);
        EXPECT_EQ(c.width, mask->getMask().getHoleWidth());
        EXPECT_EQ(c.height, mask->getMask().getHoleHeight());
        if (c.topRow) {
            // The row a tap adds: the top of the list, which stands on the frame's place.
            const engine::Node* frame = member<engine::Layer>(screen, "m_ContentBG");
            const engine::Rect hole = mask->getMask().getHoleArea()->getBoundingBox();
            // The hole keeps 5 units inside the frame: it starts at the frame's x + 5 and its
            // upper edge lies at y + height - 5, with y growing upwards.
            EXPECT_FLOAT_EQ(frame->getPosition().x + 5, hole.getMinX());
            EXPECT_FLOAT_EQ(frame->getPosition().y + frame->getContentSize().height - 5, hole.getMaxY());
        }
        // The screen must go on taking touches while the guide is shown, or the row seen through
        // the hole could not be tapped.
        EXPECT_TRUE(screen->isTouchEnabled());
    }
}

} // namespace friendrecommendtest
} // namespace
