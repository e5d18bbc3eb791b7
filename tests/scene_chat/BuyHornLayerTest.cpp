/*
 * Exercises the dialog that sells horns from the chat screen: which horn icons open it, what a
 * purchase sends, and what happens when one does not go through. Every test goes through the chat,
 * since openDialog() first opens a channel from a canned reply and then touches a horn on it. A
 * successful purchase crosses two services: the shop reply closes the dialog, and the chat then
 * asks for its channel again to show the new counts. Replies are therefore set per command, each
 * before the step that triggers its request.
 */
#include "scene_chat/ChatFixture.h"

#include "support/GameReplies.h"
#include "support/Toasts.h"

#include "Scene/Chat/BuyHornLayer.h"

#include "engine/scene/Director.h"
#include "engine/ui/Label.h"

#include "ShopService.pb.h"

#include <gtest/gtest.h>

namespace {

constexpr int kShop = RequestEnum_Command_ShopService;

class BuyHornLayerTest : public ChatFixture {
protected:
    static BuyHornLayer* dialog() { return newestOnRunningScene<BuyHornLayer>(); }

    // The horn dialog opened from the chat screen on the channel, its inputs made.
    BuyHornLayer* openDialog(ChatEnum_ChatType channel, const char* horn)
    {
        ChatScene* screen = openChat(channelReply(channel, {"a"}, 5, 1));
        if (!screen) return nullptr;
        tap(member<engine::Node>(screen, horn));
        m_engine.stepFrames(2);
        return dialog();
    }

    // The reply carries the request type back inside its own request field, so it is marked as the
    // answer to a BUY.
    static ShopResponse purchase(ShopEnum_ShopResultTypeBuf result, const char* reason)
    {
        ShopResponse reply;
        reply.mutable_request()->set_requesttype(ShopEnum_ShopRequestType_BUY);
        reply.set_result(result);
        reply.set_reason(reason);
        return reply;
    }
};

TEST_F(BuyHornLayerTest, TheHornsTheChannelShowsOpenTheHornDialogAndCloseRemovesIt)
{
    const struct Case {
        ChatEnum_ChatType channel;
        const char* touched;
        bool opens;
    } cases[] = {
        {kPublic, "m_SmallHorn", true},
        {kPublic, "m_Horn", true},
        {kTop, "m_BigHorn", true},
        // The guild channel needs no horn and shows none: a touch where they stand opens nothing.
        {kClique, "m_SmallHorn", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.touched);
        // Leftover layers are removed first, because dialog() looks for the newest one and could
        // otherwise report a dialog from the previous case.
        ScenesManager::shareManage()->removeAllSubLayer();
        BuyHornLayer* horns = openDialog(c.channel, c.touched);
        EXPECT_EQ(c.opens, horns != nullptr);
        // There is nothing to close when the touch opened no dialog, as the check above has
        // already confirmed.
        if (!horns) continue;
        tap(member<engine::ControlButton>(horns, "m_Close"));
        m_engine.stepFrame();
        EXPECT_EQ(nullptr, dialog());
    }
}

TEST_F(BuyHornLayerTest, ATypedCountBuysThoseHornsAndTheChatAsksItsChannelAgainForTheNewCounts)
{
    replyWith(kShop, purchase(ShopEnum_ShopResultTypeBuf_SUCCESS, "购买成功"));
    BuyHornLayer* horns = openDialog(kTop, "m_BigHorn");
    ASSERT_NE(nullptr, horns);
    ChatScene* screen = content<ChatScene>();
    // This can only be set now: opening the chat has used its own reply, with a horn count of 1.
    // The count of 3 belongs to the request that follows the purchase.
    replyWith(kChat, channelReply(kTop, {"a"}, 5, 3));
    // Counted after the chat has opened, so the wait below needs a further request and is not met
    // by the one that opened the channel.
    const std::size_t asked = requestsOf(kChat);
    horns->getBigHornInput()->setText("2");
    tap(member<engine::ControlButton>(horns, "m_BuyBigHorn"));

    ASSERT_TRUE(stepUntil([&] { return dialog() == nullptr; }));
    EXPECT_EQ(std::vector<std::string>{"购买成功"},
              testsupport::toastsOver(engine::Director::instance().getRunningScene()));
    // Both conditions are needed: the count shows that the chat has asked again, and the hidden
    // loading shows that the wait for the answer is over.
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kChat) > asked && !loadingShown(); }));
    stepUntilRepliesHandled();
    m_engine.stepFrame();
    const ShopRequest bought = lastRequest<ShopRequest>(kShop);
    EXPECT_EQ(ShopEnum_ShopRequestType_BUY, bought.requesttype());
    EXPECT_EQ(BuyHornLayer::kGoldenHorn, bought.salesitemid());
    EXPECT_EQ(2, bought.count());
    // The same chat screen asked for its channel, whose reply shows the horns bought.
    EXPECT_EQ(screen, content<ChatScene>());
    const ChatRequest channel = lastRequest<ChatRequest>(kChat);
    EXPECT_EQ(kGet, channel.requesttype());
    EXPECT_EQ(kTop, channel.chattype());
    // The first channel reply gave 1 and the second 3, so X3 proves that the label was refreshed
    // from the new reply.
    EXPECT_EQ("X3", member<engine::Label>(screen, "m_Horn")->getString());
}

// Two cases are stopped in the dialog before anything is sent and two fail at the server. All of
// them must leave the same dialog open with no purchase pending, so that the player can try again.
TEST_F(BuyHornLayerTest, ARefusalAFailureOrACountOfNoneLeaveTheDialogOpen)
{
    const struct Case {
        const char* what;
        const char* typed;
        std::string reply;
        // The message box's text, when one shows.
        const char* box;
        // True when the typed count is good enough to reach the shop service. It decides whether
        // the test waits for an answer or checks that no request went out.
        bool sends;
    } cases[] = {
        {"no count typed", "", {}, "", false},
        {"a count of none", "0", {}, nullptr, false},
        {"a refusal", "2", testsupport::okReply(kShop, testsupport::contentOf(purchase(ShopEnum_ShopResultTypeBuf_NO_FEE, "元宝不足"))), "元宝不足", true},
        {"the server's error status", "2", testsupport::replyBytes(testsupport::replyHeader(kShop, "500"), nullptr), "网络繁忙，请稍后重试", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScenesManager::shareManage()->removeAllSubLayer();
        // An empty reply marks a case that sends nothing, so none is set for it.
        if (!c.reply.empty()) replyWithBytes(kShop, c.reply);
        BuyHornLayer* horns = openDialog(kPublic, "m_SmallHorn");
        ASSERT_NE(nullptr, horns);
        const std::size_t before = requestsOf(kShop);
        horns->getSmallHornInput()->setText(c.typed);
        tap(member<engine::ControlButton>(horns, "m_BuySmallHorn"));
        if (c.sends) {
            // The outcome of a sent purchase arrives frames later, so the message box is waited
            // for; the cases that send nothing are checked straight after the tap.
            ASSERT_TRUE(stepUntil([&] { return messageBox() != nullptr; }));
            EXPECT_EQ(BuyHornLayer::kSmallHorn, lastRequest<ShopRequest>(kShop).salesitemid());
        } else {
            EXPECT_TRUE(nothingSentSince(kShop, before));
        }
        // A null box means that no message may appear, while any other value must match the shown
        // text.
        EXPECT_EQ(c.box != nullptr, messageBox() != nullptr);
        if (c.box) {
            EXPECT_EQ(c.box, messageText());
        }
        EXPECT_EQ(horns, dialog());
        // The awaited purchase must be back to none after a failure as well, or the dialog would
        // still count as waiting for an answer.
        EXPECT_EQ(BuyHornLayer::kNothing, horns->getAwaited());
    }
}

} // namespace
