/*
 * Checks the submit screen from its opening through choosing a question type and typing to the
 * handling of the server's answer. A question passes from the edit box and the selected type into
 * one service request, and the scripted reply then decides whether the box is emptied and where
 * the reason appears. Texts that are too short stop before any request. Where cases share one
 * screen, leftover layers and toasts are cleared between them so that each case reads only its own
 * result.
 */
#include "CustomerSymFixture.h"

#include "Business/CustomerSymBLL/CustomerSymShared.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/Sprite.h"

#include "CustomerServiceSystemService.pb.h"
#include "HeroService.pb.h"

#include <string>
#include <vector>

namespace {

using Type = CustomerServiceSystemEnum_QuestionType;

class CustomerSymSubmitTest : public CustomerSymFixture {
protected:
    static std::string submitReply(Result result, const char* reason)
    {
        // Returns bytes, not a message, so that these replies can share a case table with the
        // reply of another command.
        return bytesOf(reply(kSubmit, result, reason));
    }
    static engine::Sprite* sprite(CustomerSymSubmit* screen, const char* name)
    {
        return member<engine::Sprite>(screen, name);
    }
    // Types the text and sends it, stepping until the reply, if one came, was handled.
    void send(CustomerSymSubmit* screen, const std::string& text)
    {
        type(screen->getInputBox(), text);
        tap(button(screen, "m_OnSubmitButton"));
        // Waits on handled replies instead of on a particular result, so the same helper serves
        // accepted, refused and unrelated answers.
        stepUntilRepliesHandled();
        m_engine.stepFrame();
    }
};

TEST_F(CustomerSymSubmitTest, TheSettingsButtonShowsTheSubmitScreenWithItsBoxAtTheFrame)
{
    SetScene* settingsScreen = openSettings();
    ASSERT_NE(nullptr, settingsScreen);
    // Taps the button directly instead of using openSubmit, so that the sounds counted are those
    // of this one tap.
    const unsigned int sounds = effectsWhile([&] { tap(button(settingsScreen, "m_GM")); });
    m_engine.stepFrame();
    CustomerSymSubmit* screen = mainSceneContent<CustomerSymSubmit>();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(1u, sounds);
    EXPECT_EQ(nullptr, settings());
    EXPECT_EQ(screen, CustomerSymSceneManager::shareManager()->getCustomerSymSubmit());
    ASSERT_NE(nullptr, screen->getInputBox());
    engine::Node* frame = member<engine::Node>(screen, "m_InputSprite");
    ASSERT_NE(nullptr, frame);
    // The edit box has to match the drawn frame in both position and size, or the area that takes
    // input would differ from the one the player sees.
    EXPECT_EQ(frame->getPosition(), screen->getInputBox()->getPosition());
    EXPECT_EQ(frame->getContentSize(), screen->getInputBox()->getContentSize());
    EXPECT_STREQ("问题描述...", screen->getInputBox()->getPlaceHolder());
    EXPECT_TRUE(member<engine::MenuItemImage>(screen, "m_OnSubmitMenu")->isSelected());
    EXPECT_EQ(CustomerServiceSystemEnum_QuestionType_RECHARGE, screen->getQuestionType());
}

TEST_F(CustomerSymSubmitTest, WhereATouchEndsChoosesTheTypeThatIsSent)
{
    struct Case {
        const char* name;
        // Touches are applied in order, and a null entry means a tap outside the options. The last
        // option hit wins: second then third sends OTHER, while second then outside still sends
        // LOSE.
        std::vector<const char*> touched;
        Type sent;
        const char* markOn;
    };
    const Case cases[] = {
        {"untouched", {}, CustomerServiceSystemEnum_QuestionType_RECHARGE, "m_SelectedBG1"},
        {"second", {"m_SelectedBG2"}, CustomerServiceSystemEnum_QuestionType_LOSE, "m_SelectedBG2"},
        {"third", {"m_SelectedBG3"}, CustomerServiceSystemEnum_QuestionType_OTHER, "m_SelectedBG3"},
        {"second then third", {"m_SelectedBG2", "m_SelectedBG3"}, CustomerServiceSystemEnum_QuestionType_OTHER, "m_SelectedBG3"},
        {"third then first", {"m_SelectedBG3", "m_SelectedBG1"}, CustomerServiceSystemEnum_QuestionType_RECHARGE, "m_SelectedBG1"},
        {"second then outside", {"m_SelectedBG2", nullptr}, CustomerServiceSystemEnum_QuestionType_LOSE, "m_SelectedBG2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomerSymSubmit* screen = openSubmit();
        ASSERT_NE(nullptr, screen);
        for (const char* option : c.touched) {
            // Outside: the title's height, on no option.
            testsupport::TouchInjector::tap(option ? centreOf(sprite(screen, option)) : engine::Point(240.0f, 560.0f));
            m_engine.stepFrame();
        }
        // A single marker sprite moves to the chosen option, so equal positions show which option
        // is marked, and the request below shows that the same type is sent.
        EXPECT_EQ(sprite(screen, c.markOn)->getPosition(), sprite(screen, "m_Selected")->getPosition());
        answer(kSubmit, submitReply(kSuccess, "ok"));
        const auto sent = requestSentBy<CustomerServiceSystemRequest>(kService, [&] { send(screen, "a question"); });
        EXPECT_EQ(c.sent, sent.question().type());
        // Clears the layers left over the scene after the accepted question, before the next case
        // opens the screen again.
        navigator()->removeAllSubLayer();
    }
}

TEST_F(CustomerSymSubmitTest, ShortTextsAreToldAndALongerOneIsSentAsANewQuestion)
{
    struct Case {
        const char* name;
        std::string text;
        const char* tipKey;
    };
    // Lengths are counted in characters, whatever their bytes.
    const Case cases[] = {
        {"empty", "", "NULL_TIPS"},
        {"one letter", "?", "LENGTH_TO_SMALL_TIPS"},
        {"one Chinese character", "充", "LENGTH_TO_SMALL_TIPS"},
    };
    CustomerSymSubmit* screen = openSubmit();
    ASSERT_NE(nullptr, screen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = requestsOf(kService);
        type(screen->getInputBox(), c.text);
        tap(button(screen, "m_OnSubmitButton"));
        m_engine.stepFrame();
        // Read before any reply could have ended the loading state, so it shows that the text was
        // turned down without starting a request.
        EXPECT_FALSE(loading());
        // Before waiting for a request that must not come, which outlasts the toast.
        EXPECT_EQ(std::vector<std::string>{text(c.tipKey)}, testsupport::toastsOver(screen));
        EXPECT_TRUE(nothingSentSince(kService, before));
        m_engine.stepSeconds(1.5);
    }
    answer(kSubmit, submitReply(kSuccess, "ok"));
    type(screen->getInputBox(), "充值");
    const auto sent = requestSentBy<CustomerServiceSystemRequest>(kService, [&] {
        tap(button(screen, "m_OnSubmitButton"));
        // Has to be checked inside the action, while the request is still out; once the reply is
        // handled the loading state is gone.
        EXPECT_TRUE(loading());
    });
    EXPECT_EQ(CustomerServiceSystemEnum_CustomerServiceSystemRequestType_SUBMIT, sent.requesttype());
    EXPECT_EQ("充值", sent.question().content());
    // A new question carries no parent and no page number, so both fields must be unset, not
    // merely empty or zero.
    EXPECT_FALSE(sent.question().has_parent());
    EXPECT_FALSE(sent.has_pageno());
}

TEST_F(CustomerSymSubmitTest, TheQuestionBoxHoldsAtMostItsLongestQuestionInCharacters)
{
    CustomerSymSubmit* screen = openSubmit();
    ASSERT_NE(nullptr, screen);
    std::string longest;
    // Each pass adds one character of three UTF-8 bytes, so a limit counted in bytes would cut the
    // text to about a third.
    for (int count = 0; count < CustomerSymShared::kLongestQuestion; ++count) longest += "问";
    EXPECT_EQ(CustomerSymShared::kLongestQuestion, screen->getInputBox()->getMaxLength());
    // Three characters too many are typed, in a different character, so the comparison shows that
    // the surplus is dropped from the end and the start is kept.
    type(screen->getInputBox(), longest + "题题题");
    EXPECT_EQ(longest, screen->getInputBox()->getText());
}

TEST_F(CustomerSymSubmitTest, AnAcceptedQuestionEmptiesTheBoxAndARefusalKeepsTheText)
{
    HeroResponse other;
    other.set_result(HeroEnum_HeroResulttType_SUCCESS);
    struct Case {
        const char* name;
        std::string reply;
        std::string boxAfter;
        std::string told;
        std::vector<std::string> toasts;
    };
    // The order matters because all cases run on one screen: the success without a reason follows
    // the refusal, whose text could otherwise linger. An accepted reason is read through told(), a
    // refusal's through the toasts.
    const Case cases[] = {
        {"accepted", submitReply(kSuccess, "已收到"), "", "已收到", {}},
        {"refused", submitReply(kFail, "太频繁"), "a question", "", {"太频繁"}},
        // The refusal's text is not shown again for a later success without a reason.
        {"accepted without a reason", submitReply(kSuccess, nullptr), "", "", {}},
        {"another command", testsupport::okReply(RequestEnum_Command_Hero, testsupport::contentOf(other)), "a question", "", {}},
    };
    CustomerSymSubmit* screen = openSubmit();
    ASSERT_NE(nullptr, screen);
    // Chosen once before the loop and expected in every case, so neither an accepted nor a refused
    // question may set the type back to the first option.
    testsupport::TouchInjector::tap(centreOf(sprite(screen, "m_SelectedBG3")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer(kSubmit, c.reply);
        send(screen, "a question");
        EXPECT_FALSE(loading());
        EXPECT_EQ(screen, mainSceneContent<CustomerSymSubmit>());
        EXPECT_EQ(c.boxAfter, screen->getInputBox()->getText());
        EXPECT_EQ(CustomerServiceSystemEnum_QuestionType_OTHER, screen->getQuestionType());
        EXPECT_EQ(c.told, told());
        EXPECT_EQ(c.toasts, sceneToasts());
        // Removes the layer an accepted question may leave and then lets toasts run out, so that
        // the next case does not read this one's text.
        navigator()->removeAllSubLayer();
        m_engine.stepSeconds(1.5);
    }
}

} // namespace
