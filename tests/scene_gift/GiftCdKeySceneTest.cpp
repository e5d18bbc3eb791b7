/*
 * Drives the code entry from its loader through typing, confirming and closing, and checks both
 * the request that leaves and what the player sees afterwards. Each test loads a fresh entry over
 * the fixture's scripted server, sets the text straight into the code box and taps the real
 * button. Replies have to be registered before the tap that asks for them, and handled before the
 * next tap. The entry stays open across replies, so one instance serves several cases in a loop.
 */
#include "GiftFixture.h"

#include "Scene/Gift/GiftCdKeyScene.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NineSliceSprite.h"

#include <gtest/gtest.h>

namespace {
namespace giftcdkeyscenetest {

constexpr auto kTake = GiftEnum_GiftRequestType_Take;

class GiftCdKeySceneTest : public GiftFixture {
protected:
    GiftCdKeyScene* openEntry()
    {
        GiftCdKeyScene* entry = GiftCdKeySceneNodeLoader::load();
        // A failed load comes back as null, which the tests stop on with ASSERT_NE before they
        // touch the entry.
        return entry ? show(entry) : nullptr;
    }
    static engine::ControlButton* confirm(GiftCdKeyScene* entry)
    {
        return member<engine::ControlButton>(entry, "m_OnSureButton");
    }
    // Types the code and confirms it; the request it sends, waited for.
    GiftRequest send(GiftCdKeyScene* entry, const char* code)
    {
        // Replaces the text of the previous case, so one entry can send several codes in a row.
        entry->getCodeBox()->setText(code);
        return requestSentBy<GiftRequest>(kGift, [&] { tap(confirm(entry)); });
    }
};

TEST_F(GiftCdKeySceneTest, TheLaidOutFrameBecomesTheCodeBoxOfThirtyCharactersInItsPlace)
{
    GiftCdKeyScene* entry = openEntry();
    ASSERT_NE(nullptr, entry);
    CUIEditBox* box = entry->getCodeBox();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(GiftCdKeyScene::kMaxCodeLength, box->getMaxLength());
    // Pins the number itself; the line above would still pass if the constant and the box changed
    // together.
    EXPECT_EQ(30, box->getMaxLength());
    EXPECT_EQ(engine::Point(240, 375), box->getPosition());
    EXPECT_EQ(engine::Point(0.5f, 0), box->getAnchorPoint());
    EXPECT_EQ(engine::Size(300, 44), box->getContentSize());
    EXPECT_EQ(entry, box->getParent());
    // The frame from the layout ends up as a child of the box, while the box takes its place under
    // the entry.
    EXPECT_EQ(box, member<engine::NineSliceSprite>(entry, "m_EditBox")->getParent());
}

TEST_F(GiftCdKeySceneTest, AnEmptyCodeIsRefusedHereAndSendsNothing)
{
    GiftCdKeyScene* entry = openEntry();
    ASSERT_NE(nullptr, entry);
    tap(confirm(entry));
    EXPECT_EQ(std::vector<std::string>{"CD-KEY不能为空"}, sceneToasts());
    EXPECT_FALSE(loadingShown());
    // Zero gift requests is the starting count, so this shows that the tap on an empty box stayed
    // on the client.
    EXPECT_TRUE(nothingSentSince(kGift, 0));
}

TEST_F(GiftCdKeySceneTest, TheCodeIsSentAsTypedSpacesAndAll)
{
    GiftCdKeyScene* entry = openEntry();
    ASSERT_NE(nullptr, entry);
    answerGift(kTake, reply(kTake));
    // Blanks alone count as a code, blanks around one are kept, and the last code has 26 letters
    // and 4 digits, exactly the limit of 30.
    for (const char* code : {"   ", " ABC-123 ", "abcdefghijklmnopqrstuvwxyz0123"}) {
        SCOPED_TRACE(code);
        const GiftRequest sent = send(entry, code);
        EXPECT_EQ(kTake, sent.requesttype());
        EXPECT_EQ(GiftEnum_GiftType_CD_KEY_GIFT, sent.gifttype());
        EXPECT_EQ(code, sent.keyid());
        // The reply has to be dealt with before the next code is typed, or two exchanges would
        // overlap.
        ASSERT_TRUE(stepUntilRepliesHandled());
    }
}

TEST_F(GiftCdKeySceneTest, TheServersWordsAreToastedAndTheEntryStaysWithTheCode)
{
    GiftCdKeyScene* entry = openEntry();
    ASSERT_NE(nullptr, entry);
    GiftResponse accepted = reply(kTake);
    accepted.set_failreason("兑换成功，获得元宝x100");
    GiftResponse refused = refusal(kTake, "兑换码已使用");
    GiftResponse silent = reply(kTake);
    // Clearing the field leaves a reply that says neither success nor failure, for which no toast
    // is expected.
    silent.clear_result();
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> toasts;
    };
    // The bytes answer the same take request each time. In "another service" the header names the
    // hero command, so the refusal text inside must not reach the screen.
    const Case cases[] = {
        {"accepted", testsupport::okReply(kGift, testsupport::contentOf(accepted)), {"兑换成功，获得元宝x100"}},
        {"refused", testsupport::okReply(kGift, testsupport::contentOf(refused)), {"兑换码已使用"}},
        {"without a result", testsupport::okReply(kGift, testsupport::contentOf(silent)), {}},
        {"another service", testsupport::okReply(kHero, testsupport::contentOf(refused)), {}},
        {"server error", serverError(kGift), {"网络繁忙，请稍后重试"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answerGift(kTake, c.bytes);
        send(entry, "GIFT-2026");
        ASSERT_TRUE(stepUntilRepliesHandled());
        m_engine.stepFrame();
        EXPECT_FALSE(loadingShown());
        EXPECT_EQ(c.toasts, sceneToasts());
        EXPECT_EQ(entry, newestOnRunningScene<GiftCdKeyScene>());
        // Neither success nor failure empties the box, so the player can correct the code and try
        // again.
        EXPECT_STREQ("GIFT-2026", entry->getCodeBox()->getText());
        // Lets this case's toast run out, since the next case compares the whole list of toasts
        // and may expect none.
        m_engine.stepSeconds(3.0);
    }
}

TEST_F(GiftCdKeySceneTest, CloseRemovesTheEntry)
{
    GiftCdKeyScene* entry = openEntry();
    ASSERT_NE(nullptr, entry);
    tap(member<engine::Menu>(entry, "m_OnReturnMenu")->getFirstChild());
    // The removal is looked for one frame after the tap.
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, newestOnRunningScene<GiftCdKeyScene>());
}

} // namespace giftcdkeyscenetest
} // namespace
