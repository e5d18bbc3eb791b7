/*
 * Drives the add-friend box and the signature box from the friend hub against scripted server
 * replies, checking what is sent, what the player sees and whether the box stays open. A test
 * decodes a one-friend page, shows the hub, opens a box from it, then enters text and taps through
 * one helper. The reply has to be scripted before the press, because the press itself sends the
 * request that it answers. Request counts taken beforehand let a test pick out the request it
 * caused, or show that none went out.
 */
#include "scene_friend/FriendFixture.h"

#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/Friend/FriendAdd.h"
#include "Scene/Friend/FriendScene.h"
#include "Scene/Friend/SignatureChange.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/ui/ControlButton.h"

#include <gtest/gtest.h>

#include <optional>

namespace {
namespace friendboxestest {

using friendtest::friendPage;
using friendtest::friendReply;

constexpr auto kAdd = FriendEnum_FriendRequestType_ADD_FRIEND;
constexpr auto kSignature = FriendEnum_FriendRequestType_UPDATE_SIGNATURE;

class FriendBoxesTest : public FriendFixture {
protected:
    // The page is decoded before the hub is shown, so the hub has a list to open on. Gives null
    // when the hub does not become the content layer in time, which callers assert on.
    FriendScene* openHub()
    {
        decode(friendPage(kList, 1, {"a"}, kSuccess, 1, 50));
        ScenesManager::shareManage()->showFriendScene();
        return awaitContent<FriendScene>();
    }
    template <class Box>
    Box* openBox(FriendScene* hub, const char* button)
    {
        // A name that yields no control button falls through to the hub's signature handler, so
        // that branch serves only the signature box; asked for FriendAdd it would end in null.
        if (engine::ControlButton* shown = member<engine::ControlButton>(hub, button)) {
            tap(shown);
        } else {
            hub->onSignatureButtonPressed(nullptr, 0);
        }
        m_engine.stepFrame();
        return newestOnRunningScene<Box>();
    }
    // Sets the text and taps without stepping further for a reply. The caller either steps a frame
    // itself or wraps this in pressAndAwaitReply when a request is expected.
    void press(FriendInputBox* box, const char* button, const std::string& text)
    {
        box->getEditBox()->setText(text.c_str());
        tap(member<engine::ControlButton>(box, button));
    }
};

TEST_F(FriendBoxesTest, TheAddBoxSendsOnlyAWholeNumberWithinRange)
{
    FriendScene* hub = openHub();
    ASSERT_NE(nullptr, hub);
    FriendAdd* box = openBox<FriendAdd>(hub, "m_Add");
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(30, box->getEditBox()->getMaxLength());
    // No value in sent means the press must send nothing. Leading zeros are dropped, so 00123 goes
    // out as 123; 2147483647 is the largest 32-bit int and passes, while 2147483648, one more, is
    // held back like the empty, negative and mixed texts.
    const struct {
        const char* text;
        std::optional<int> sent;
    } cases[] = {{"00123", 123}, {"2147483647", 2147483647}, {"", std::nullopt}, {"-", std::nullopt},
                 {"12a", std::nullopt}, {"-5", std::nullopt}, {"2147483648", std::nullopt}};
    // Both numbers that are sent get a refusal, which leaves the box open, so one box can serve
    // the whole table.
    FriendResponse refused = friendReply(kAdd, 1, kFail);
    refused.set_reason("no such id");
    replyWith(kFriend, refused);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The count doubles as the index of the next request: with 3 sent so far, the press below
        // makes number 3, counting from 0.
        const std::size_t before = requestsOf(kFriend);
        if (!c.sent) {
            press(box, "m_Add", c.text);
            EXPECT_TRUE(nothingSentSince(kFriend, before));
            continue;
        }
        pressAndAwaitReply([&] { press(box, "m_Add", c.text); });
        const FriendRequest sent = requestOf<FriendRequest>(kFriend, before);
        EXPECT_EQ(kAdd, sent.requesttype());
        EXPECT_EQ(*c.sent, sent.serialid());
        EXPECT_EQ("no such id", messageText()) << "a refusal is shown and the box stays";
        EXPECT_TRUE(box->isRunning());
        // The refusal's message box is removed so that messageText in a later case reads a new box
        // and not this one.
        ScenesManager::shareManage()->removeSubLayer(messageBox());
        m_engine.stepFrame();
    }
}

TEST_F(FriendBoxesTest, AGoodAddIsConfirmedInAMessageBoxWhoseSureReloadsTheHub)
{
    FriendScene* hub = openHub();
    ASSERT_NE(nullptr, hub);
    FriendAdd* box = openBox<FriendAdd>(hub, "m_Add");
    ASSERT_NE(nullptr, box);
    FriendResponse added = friendReply(kAdd);
    added.set_reason("已发送好友请求");
    replyWith(kFriend, added);
    pressAndAwaitReply([&] { press(box, "m_Add", "77"); });
    WindowsTips* tips = messageBox();
    ASSERT_NE(nullptr, tips);
    EXPECT_EQ("已发送好友请求", messageText());
    EXPECT_EQ(WindowsTips::kTypeMainRequest, tips->getType());
    EXPECT_EQ(hub, content<FriendScene>()) << "the hub waits for the sure";

    // Scripted only after the add was answered, because the sure button makes the hub ask for its
    // list and this page must answer that request.
    replyWith(kFriend, friendPage(kList, 1, {"a", "new"}, kSuccess, 2, 50));
    m_engine.stepFrame();
    tap(tips->getSureButton());
    // The reload puts up a new hub object, so the wait compares pointers; the old hub alone would
    // already satisfy a check for a FriendScene.
    ASSERT_TRUE(stepUntil([&] { return content<FriendScene>() && content<FriendScene>() != hub; }));
    EXPECT_EQ(kList, lastRequest<FriendRequest>(kFriend).requesttype());
    EXPECT_EQ(2u, friends().getFriendInfoListSize());
    EXPECT_EQ(nullptr, newestOnRunningScene<FriendAdd>());
}

TEST_F(FriendBoxesTest, ATouchOutsideClosesABoxAndTheMessageBoxOfAClosedAddBoxAsksForNothing)
{
    FriendScene* hub = openHub();
    ASSERT_NE(nullptr, hub);
    FriendAdd* box = openBox<FriendAdd>(hub, "m_Add");
    ASSERT_NE(nullptr, box);
    FriendResponse added = friendReply(kAdd);
    added.set_reason("ok");
    replyWith(kFriend, added);
    pressAndAwaitReply([&] { press(box, "m_Add", "5"); });
    WindowsTips* tips = messageBox();
    ASSERT_NE(nullptr, tips);
    // Only the add box is taken away. Its message box stays up, so the sure press below happens
    // with nobody left to react to it.
    ScenesManager::shareManage()->removeSubLayer(box);
    m_engine.stepFrame();
    EXPECT_FALSE(box->isRunning());
    const std::size_t before = requestsOf(kFriend);
    tap(tips->getSureButton());
    EXPECT_TRUE(nothingSentSince(kFriend, before));

    SignatureChange* signature = openBox<SignatureChange>(hub, "m_SignatureButton");
    ASSERT_NE(nullptr, signature);
    EXPECT_EQ(engine::Point(0, 298), signature->getPosition());
    // The point lies outside the signature box, and the following frame lets the closing take
    // effect before the lookup.
    testsupport::TouchInjector::tap(engine::Point(240, 700));
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<SignatureChange>());
}

TEST_F(FriendBoxesTest, ASignatureChangeShowsAtOnceAnEmptyOneClosesUnsentAndARefusalIsToasted)
{
    // Set before the hub opens, so its label starts as "old" and the refusal further down can be
    // seen to change neither the stored text nor the label.
    player().signature = "old";
    FriendScene* hub = openHub();
    ASSERT_NE(nullptr, hub);
    SignatureChange* box = openBox<SignatureChange>(hub, "m_SignatureButton");
    ASSERT_NE(nullptr, box);
    const std::size_t before = requestsOf(kFriend);
    press(box, "m_Confirm", "");
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<SignatureChange>());
    EXPECT_TRUE(nothingSentSince(kFriend, before));

    // The earlier box has closed, so a new one is opened and the pointer replaced before each
    // further press.
    box = openBox<SignatureChange>(hub, "m_SignatureButton");
    ASSERT_NE(nullptr, box);
    replyWith(kFriend, friendReply(kSignature, 1, kFail));
    pressAndAwaitReply([&] { press(box, "m_Confirm", "refused"); });
    // A refused signature closes its box and shows a toast, unlike a refused add, which keeps its
    // box open under a message box.
    EXPECT_EQ("old", player().signature);
    EXPECT_EQ("old", labelText(hub, "m_Signature"));
    EXPECT_EQ(std::vector<std::string>{"签名修改失败"}, sceneToasts());
    EXPECT_EQ(nullptr, newestOnRunningScene<SignatureChange>());

    box = openBox<SignatureChange>(hub, "m_SignatureButton");
    ASSERT_NE(nullptr, box);
    replyWith(kFriend, friendReply(kSignature));
    pressAndAwaitReply([&] { press(box, "m_Confirm", "新签名"); });
    EXPECT_EQ(kSignature, lastRequest<FriendRequest>(kFriend).requesttype());
    EXPECT_EQ("新签名", lastRequest<FriendRequest>(kFriend).content());
    EXPECT_EQ("新签名", player().signature);
    EXPECT_EQ("新签名", labelText(hub, "m_Signature"));
    EXPECT_EQ(hub, content<FriendScene>()) << "the list is not reloaded";
    EXPECT_EQ(nullptr, newestOnRunningScene<SignatureChange>());
}

TEST_F(FriendBoxesTest, ASignatureReplyOfAnotherCommandKeepsTheBox)
{
    FriendScene* hub = openHub();
    ASSERT_NE(nullptr, hub);
    SignatureChange* box = openBox<SignatureChange>(hub, "m_SignatureButton");
    ASSERT_NE(nullptr, box);
    // The content is a valid signature success, but the header names the hero command. Only the
    // command tells it from a real answer, so a box that looked at the content alone would close
    // here.
    replyWithBytes(kFriend, testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(friendReply(kSignature))));
    pressAndAwaitReply([&] { press(box, "m_Confirm", "x"); });
    EXPECT_TRUE(box->isRunning());
    EXPECT_FALSE(loadingShown());
}

} // namespace friendboxestest
} // namespace
