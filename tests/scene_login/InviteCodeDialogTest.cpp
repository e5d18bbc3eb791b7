/*
 * Checks the invite code dialog, reached as a player reaches it: the enter-game layer is shown,
 * Enter is tapped on an unverified account and the popup is picked up a frame later. Codes go out
 * under the login command, and the reply decides between closing the dialog, a message box over
 * it, or no change. Besides the request, the tests compare the layer beneath with the one the
 * dialog was opened from, to see whether it was kept or built anew.
 */
#include "LoginFixture.h"

#include "support/GameReplies.h"

#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Login/AutoLoginLayer.h"
#include "Scene/Login/InviteCodeDialog.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/touch/TouchDispatcher.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include "requestheader.pb.h"

#include <string>

namespace {

class InviteCodeDialogTest : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        loggedIn();
        // Without this Enter would not open the dialog. The career is left as the login set it;
        // tests that need a player without a role set -1 themselves.
        player()->verified = false;
    }

    // The dialog as Enter opens it on the enter-game layer, a frame later, with its items lifted.
    InviteCodeDialog* openDialog()
    {
        navigator()->showAutoLoginLayer();
        m_engine.stepFrame();
        // Remembered so that a test can later ask whether the same layer is still shown. Null here
        // means the dialog cannot be opened, and callers stop at their own check.
        m_layer = shownOnLoginBackground<AutoLoginLayer>();
        if (!m_layer) return nullptr;
        tap(member<engine::ControlButton>(m_layer, "m_Enter"));
        m_engine.stepFrame();
        return topPopup<InviteCodeDialog>();
    }
    void submit(InviteCodeDialog* dialog, const char* code)
    {
        // Writes the text straight into the box, without keyboard or editing events, and then taps
        // the button.
        dialog->getCodeBox()->setText(code);
        tap(member<engine::ControlButton>(dialog, "m_ButtonSure"));
    }
    static LoginResponse verification(LoginEnum_LoginResulttType result)
    {
        LoginResponse reply;
        // Login, zone list and invite check share one command, so the reply names the request type
        // it answers.
        reply.mutable_request()->set_requesttype(LoginEnum_LoginRequestType_CHECK_INVITE_CODE);
        reply.set_result(result);
        return reply;
    }

    // Not owned. After the enter layer has been reopened it is good for comparing addresses, not
    // for reading.
    AutoLoginLayer* m_layer = nullptr;
};

TEST_F(InviteCodeDialogTest, EnterOnAnUnverifiedAccountOpensTheDialogWithItsBoxAndItsBackButton)
{
    player()->careerType = -1; // the invite check comes before role creation
    InviteCodeDialog* dialog = openDialog();
    ASSERT_NE(nullptr, dialog);
    // The dialog opens from what the player record says; the server is not asked.
    EXPECT_EQ(0u, server().requestCount());
    CUIEditBox* box = dialog->getCodeBox();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(engine::Size(200.0f, 40.0f), box->getContentSize());
    EXPECT_EQ(engine::Point(160.0f, 350.0f), box->getPosition());
    EXPECT_EQ(engine::Point(0.0f, 0.0f), box->getAnchorPoint());
    EXPECT_STREQ("请输入邀请码", box->getPlaceHolder());
    engine::TouchDispatcher& dispatcher = engine::TouchDispatcher::instance();
    // Confirm button, code box and back button must share one touch priority, three below the
    // dialog's own number. It is read after the extra frame in openDialog(), when the items have
    // been lifted.
    const int lifted = dialog->getTouchPriority() - 3;
    EXPECT_EQ(lifted, dispatcher.getPriority(member<engine::ControlButton>(dialog, "m_ButtonSure")));
    EXPECT_EQ(lifted, dispatcher.getPriority(box));
    ASSERT_NE(nullptr, dialog->getBackButton());
    EXPECT_EQ(lifted, dispatcher.getPriority(dialog->getBackButton()));

    // A touch beside the dialog's items does not close it.
    tap(m_layer);
    m_engine.stepFrames(2);
    EXPECT_EQ(dialog, topPopup<InviteCodeDialog>());
}

TEST_F(InviteCodeDialogTest, AnEmptyCodeSendsAndShowsNothing)
{
    InviteCodeDialog* dialog = openDialog();
    ASSERT_NE(nullptr, dialog);
    submit(dialog, "");
    // Three frames leave time for a request or a box to turn up before their absence is checked.
    m_engine.stepFrames(3);
    EXPECT_FALSE(loading());
    EXPECT_EQ(0u, server().requestCount());
    EXPECT_EQ(nullptr, topPopup<WindowsTips>());
}

TEST_F(InviteCodeDialogTest, ARefusedCodeKeepsTheDialogAndSaysSo)
{
    replyWith(RequestEnum_Command_Login, verification(LoginEnum_LoginResulttType_FAIL));
    InviteCodeDialog* dialog = openDialog();
    ASSERT_NE(nullptr, dialog);
    submit(dialog, " AB-12 ");
    EXPECT_TRUE(loading());
    ASSERT_TRUE(stepUntilAnswered());
    const LoginRequest request = lastRequest<LoginRequest>(RequestEnum_Command_Login);
    EXPECT_EQ(LoginEnum_LoginRequestType_CHECK_INVITE_CODE, request.requesttype());
    EXPECT_EQ("10086", request.userid());
    EXPECT_EQ(" AB-12 ", request.invitecode()); // as typed
    // The message box comes on top of the dialog, which stays open so that the player can try
    // another code.
    WindowsTips* box = topPopup<WindowsTips>();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("无效邀请码", box->getMessageLabel()->getString());
    EXPECT_NE(nullptr, topPopup<InviteCodeDialog>());
    EXPECT_FALSE(player()->verified);
}

TEST_F(InviteCodeDialogTest, BackAfterARefusedCodeLeavesTheDialogForAFreshEnterLayer)
{
    replyWith(RequestEnum_Command_Login, verification(LoginEnum_LoginResulttType_FAIL));
    InviteCodeDialog* dialog = openDialog();
    ASSERT_NE(nullptr, dialog);
    submit(dialog, "AB-12");
    ASSERT_TRUE(stepUntilAnswered());
    WindowsTips* refusal = topPopup<WindowsTips>();
    ASSERT_NE(nullptr, refusal);
    m_engine.stepFrames(2); // the box's button is lifted over the dialog's
    tap(refusal->getSureButton());
    m_engine.stepFrames(2);
    // The refusal has to be closed before Back is tapped, as its button lies over the dialog's.
    ASSERT_EQ(nullptr, topPopup<WindowsTips>());
    tap(dialog->getBackButton());
    m_engine.stepFrames(2);
    // Still the one request of the refused code: going back sends nothing.
    EXPECT_EQ(1u, server().requestCount());
    EXPECT_EQ(nullptr, topPopup<InviteCodeDialog>());
    AutoLoginLayer* shown = shownOnLoginBackground<AutoLoginLayer>();
    ASSERT_NE(nullptr, shown);
    // Back does not uncover the old layer but shows a new one, and the account stays unverified.
    EXPECT_NE(m_layer, shown);
    EXPECT_FALSE(player()->verified);
}

TEST_F(InviteCodeDialogTest, AnAcceptedCodeClosesTheDialogWithoutARoleAndReopensTheEnterLayerWithOne)
{
    struct Case {
        int careerType;
        bool sameLayer;
    };
    // Without a role (-1) the dialog just closes and the layer beneath is kept; with one (0 is a
    // valid career) the enter layer is shown anew.
    for (const Case& row : {Case{-1, true}, Case{0, false}}) {
        SCOPED_TRACE(row.careerType);
        // Set again in each round, because an accepted code turns it true and Enter would then no
        // longer open the dialog.
        player()->verified = false;
        player()->careerType = row.careerType;
        replyWith(RequestEnum_Command_Login, verification(LoginEnum_LoginResulttType_SUCCESS));
        InviteCodeDialog* dialog = openDialog();
        ASSERT_NE(nullptr, dialog);
        submit(dialog, "CODE");
        ASSERT_TRUE(stepUntilAnswered());
        m_engine.stepFrame();
        EXPECT_TRUE(player()->verified);
        EXPECT_EQ(nullptr, topPopup<InviteCodeDialog>());
        AutoLoginLayer* shown = shownOnLoginBackground<AutoLoginLayer>();
        ASSERT_NE(nullptr, shown);
        EXPECT_EQ(row.sameLayer, shown == m_layer);
    }
}

TEST_F(InviteCodeDialogTest, OnlyTheLoginServicesAnswerIsRead)
{
    // The content is a complete success, answered to the login command but under the hero
    // service's header. If the header were not compared, the account would become verified.
    replyWithBytes(RequestEnum_Command_Login,
                   testsupport::okReply(RequestEnum_Command_Hero,
                                        testsupport::contentOf(verification(LoginEnum_LoginResulttType_SUCCESS))));
    player()->careerType = -1;
    InviteCodeDialog* dialog = openDialog();
    ASSERT_NE(nullptr, dialog);
    submit(dialog, "CODE");
    ASSERT_TRUE(stepUntilAnswered());
    m_engine.stepFrame();
    EXPECT_FALSE(player()->verified);
    EXPECT_EQ(dialog, topPopup<InviteCodeDialog>());
}

TEST_F(InviteCodeDialogTest, AFailureShowsItsText)
{
    serverFails();
    InviteCodeDialog* dialog = openDialog();
    ASSERT_NE(nullptr, dialog);
    submit(dialog, "CODE");
    ASSERT_TRUE(stepUntilAnswered());
    EXPECT_TRUE(failureShown());
    // A failed request is treated like a refusal as far as the dialog goes: it stays open.
    EXPECT_NE(nullptr, topPopup<InviteCodeDialog>());
}

} // namespace
