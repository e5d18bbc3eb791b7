/*
 * Tests the form for founding a guild: the three conditions it lists, its name box, the founding
 * request and the way back. openForm() goes through a hall, feeds a detail reply into the guild
 * data and then shows the form, which displays the conditions from that data. The tests press the
 * form's buttons and check what is sent, how the server's words are shown and that the form stays
 * open.
 */
#include "scene_clique/CliqueFixture.h"

#include "Business/CliqueBLL/CliqueHallCreateLabelObj.h"
#include "Scene/Clique/CliqueHallCreate.h"
#include "Scene/Clique/CliqueHallScene.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/NineSliceSprite.h"

#include <gtest/gtest.h>

namespace {

class CliqueHallCreateTest : public CliqueFixture {
protected:
    // The form over the conditions the detail reply gives, reached from a hall of the return type.
    CliqueHallCreate* openForm(bool level, bool token, bool money,
                               Clique_Return_Scene_Type returnType = Clique_Return_Scene_Index)
    {
        // The form is opened from a hall, so without one there is nothing to test, and callers
        // assert on the null.
        if (!openHall<CliqueHallScene>(hallPage(2), returnType)) return nullptr;
        CliqueResponse detail = reply(CliqueEnum_CliqueRequestType_CREATE_CLIQUE_DETAIL);
        detail.mutable_cliquecreatedetail()->set_userlevel(level);
        detail.mutable_cliquecreatedetail()->set_token(token);
        detail.mutable_cliquecreatedetail()->set_money(money);
        // Decoded before the form is shown, because the form takes its conditions from the guild
        // data.
        EXPECT_TRUE(guild().decodeGetCliqueHallCreateIndex(testsupport::contentOf(detail)));
        CliqueSceneManager::shareManager()->showCliqueHallCreate();
        return awaitContent<CliqueHallCreate>();
    }
    // Does not wait for a reply, so it also serves the case in which no request goes out.
    void pressCreate(CliqueHallCreate* form) { tap(member<engine::ControlButton>(form, "m_OnCreateButton")); }
};

TEST_F(CliqueHallCreateTest, EachConditionShowsMetInGreenOrUnmetInRed)
{
    const engine::Color3B green(0, 255, 0);
    const engine::Color3B red(255, 38, 0);
    for (const bool met : {true, false}) {
        SCOPED_TRACE(met);
        // The token condition is the opposite of the other two, so mixed-up labels would show:
        // with met true the three read yes, no, yes, and with false no, yes, no.
        CliqueHallCreate* form = openForm(met, !met, met);
        ASSERT_NE(nullptr, form);
        const std::string yes = text("Clique_Hall_Condition_Yes");
        const std::string no = text("Clique_Hall_Condition_No");
        EXPECT_EQ(met ? yes : no, labelText(form, "m_IsComplete1"));
        EXPECT_EQ(met ? no : yes, labelText(form, "m_IsComplete2"));
        EXPECT_EQ(met ? yes : no, labelText(form, "m_IsComplete3"));
        // The colour follows the first condition, which equals met: green in the first round and
        // red in the second.
        const engine::Color3B colour = member<engine::Label>(form, "m_IsComplete1")->getColor();
        EXPECT_TRUE(colour == (met ? green : red));
        EXPECT_EQ(form, CliqueSceneManager::shareManager()->getCliqueHallCreate());
    }
}

TEST_F(CliqueHallCreateTest, TheNameBoxSitsOnItsFrameWithThePlaceholder)
{
    CliqueHallCreate* form = openForm(true, true, true);
    ASSERT_NE(nullptr, form);
    CUIEditBox* box = form->getNameBox();
    ASSERT_NE(nullptr, box);
    auto* frame = member<engine::NineSliceSprite>(form, "m_InputBoxBG");
    ASSERT_NE(nullptr, frame);
    // The box has to share its frame's horizontal position and width, so that the typed text lines
    // up with the drawn background.
    EXPECT_EQ(frame->getPosition().x, box->getPosition().x);
    EXPECT_EQ(frame->getContentSize().width, box->getContentSize().width);
    EXPECT_FLOAT_EQ(0.5f, box->getAnchorPoint().y);
    EXPECT_EQ(text("clique_Input_CliqueName"), box->getPlaceHolder());
}

TEST_F(CliqueHallCreateTest, AnEmptyNameSendsNothing)
{
    CliqueHallCreate* form = openForm(true, true, true);
    ASSERT_NE(nullptr, form);
    // Counts the requests of all services, so a press that asked some other service would be
    // noticed too.
    const std::size_t before = server().requestCount();
    pressCreate(form);
    EXPECT_TRUE(nothingSentSince(kClique, requestsOf(kClique)));
    EXPECT_EQ(before, server().requestCount());
    EXPECT_FALSE(loadingShown());
}

TEST_F(CliqueHallCreateTest, TheServersWordsAnswerAFoundingInABoxOrAToast)
{
    struct Case {
        const char* name;
        CliqueEnum_CliqueResulttType result;
        bool box;
    };
    for (const Case& c : {Case{"founded", CliqueEnum_CliqueResulttType_SUCCESS, true},
                          Case{"refused", CliqueEnum_CliqueResulttType_FAIL, false}}) {
        SCOPED_TRACE(c.name);
        // All three conditions are unmet, yet the request still goes out: the form does not hold
        // the press back, and the server decides.
        CliqueHallCreate* form = openForm(false, false, false);
        ASSERT_NE(nullptr, form);
        form->getNameBox()->setText("逍遥派");
        // The case's name is part of the reason, so words left over from the other case cannot
        // pass for this one's.
        replyWith(kClique, reply(CliqueEnum_CliqueRequestType_CREATE_CLIQUE, c.result, std::string("服务器说") + c.name));
        const CliqueRequest sent = sentBy([&] { pressCreate(form); });
        EXPECT_EQ(CliqueEnum_CliqueRequestType_CREATE_CLIQUE, sent.requesttype());
        EXPECT_EQ("逍遥派", sent.content());
        EXPECT_EQ("", sent.id());
        // sentBy() yields the request; its reply still has to be handled before a box or toast can
        // be looked for.
        ASSERT_TRUE(stepUntilRepliesHandled());
        m_engine.stepFrame();
        // Success is answered in a message box, a refusal in a toast over the running scene, and
        // each case checks that it gets its own kind.
        WindowsTips* box = newestOnRunningScene<WindowsTips>();
        EXPECT_EQ(c.box, box != nullptr);
        if (box) {
            EXPECT_EQ(std::string("服务器说") + c.name, labelText(box, "m_GiftResult"));
        } else {
            EXPECT_EQ(std::vector<std::string>{std::string("服务器说") + c.name}, sceneToasts());
        }
        EXPECT_EQ(form, mainSceneContent<CliqueHallCreate>()) << "the player stays on the form";
        // Clears the box of the accepted founding, which would otherwise be found again in the
        // refused case.
        ScenesManager::shareManage()->removeAllSubLayer();
    }
}

TEST_F(CliqueHallCreateTest, ARefusedBackToastsAndStays)
{
    CliqueHallCreate* form = openForm(true, true, true);
    ASSERT_NE(nullptr, form);
    // Going back asks the server for the index first, so a refusal can keep the player on the
    // form.
    replyWith(kClique, reply(CliqueEnum_CliqueRequestType_INDEX, CliqueEnum_CliqueResulttType_FAIL, "不行"));
    pressAndAwaitReply([&] { tap(returnItemOf(form)); });
    EXPECT_EQ(form, mainSceneContent<CliqueHallCreate>());
    EXPECT_EQ(std::vector<std::string>{"不行"}, sceneToasts());
}

} // namespace
