#pragma once

#include "LoginFixture.h"

#include "support/GameReplies.h"
#include "support/RecordingTextInput.h"

#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/Login/AccountLayer.h"
#include "Scene/Login/AutoLoginLayer.h"
#include "Scene/Login/ManulLoginLayer.h"
#include "Scene/UI/CUIEditBox.h"

#include "engine/ui/ControlButton.h"
#include "engine/ui/Label.h"

#include "LoginService.pb.h"
#include "PlatformService.pb.h"
#include "requestheader.pb.h"

#include <string>
#include <vector>

// What the account screen tests share: opening a screen through the navigator, typing into its
// boxes through the host's text dialog, the platform's and the game login's replies, and what
// the player is told.
class AccountFixture : public LoginFixture {
protected:
    static constexpr int kPlatform = RequestEnum_Command_PlatformService;
    static constexpr int kLogin = RequestEnum_Command_Login;

    // The screen the navigator's show operation put on a new login background.
    template <class T>
    T* open(void (ScenesManager::*show)())
    {
        (navigator()->*show)();
        m_engine.stepFrame();
        return shownOnLoginBackground<T>();
    }
    // The player taps the box and confirms the text in the host's dialog.
    void type(CUIEditBox* box, const std::string& text)
    {
        ASSERT_NE(nullptr, box);
        tap(box);
        testsupport::RecordingTextInput::answer(m_env, text);
        m_engine.stepFrame();
    }
    void typeAll(AccountLayer* layer, const std::vector<std::string>& texts)
    {
        for (std::size_t index = 0; index < texts.size(); ++index) type(layer->box(index), texts[index]);
    }
    static std::vector<std::string> boxTexts(AccountLayer* layer, std::size_t count)
    {
        std::vector<std::string> texts;
        for (std::size_t index = 0; index < count; ++index) texts.emplace_back(layer->box(index)->getText());
        return texts;
    }

    // The message of the newest message box, "" when none is shown.
    static std::string told()
    {
        WindowsTips* box = topPopup<WindowsTips>();
        return box ? box->getMessageLabel()->getString() : "";
    }

    static PlatformResponse platformReply(PlatformServiceEnum_PlatformResulttType result, const std::string& reason = "",
                                          const std::string& account = "platform-account")
    {
        PlatformResponse reply;
        reply.mutable_request()->set_requesttype(PlatformServiceEnum_PlatformRequestType_ACCOUT_LOGIN);
        reply.set_result(result);
        reply.set_resultreason(reason);
        reply.set_account(account);
        reply.set_oid("oid-7");
        reply.set_sid("sid-7");
        return reply;
    }
    // A game login reply with the session the server hands out.
    static LoginResponse gameLoginReply(LoginEnum_LoginResulttType result)
    {
        LoginResponse reply = loginReply(result);
        reply.set_userid("20001");
        reply.set_token("token-20001");
        return reply;
    }
    // Both steps answered: the platform with SUCCESS, the game login with the result.
    void signInAnswers(LoginEnum_LoginResulttType result)
    {
        replyWith(kPlatform, platformReply(PlatformServiceEnum_PlatformResulttType_SUCCESS));
        replyWith(kLogin, gameLoginReply(result));
    }
    // Steps until the game login's reply was handled.
    bool stepUntilLoginAnswered()
    {
        return stepUntil([&] { return requestsOf(kLogin) > 0 && !loading(); });
    }
    // Types the texts into the form's boxes, presses the button and steps until the reply of the
    // first request was handled and a few frames more.
    void submit(AccountLayer* form, const std::vector<std::string>& texts, const char* button)
    {
        typeAll(form, texts);
        tap(member<engine::ControlButton>(form, button));
        ASSERT_TRUE(stepUntil([] { return !loading(); }));
        m_engine.stepFrames(3);
    }

    // A game login result after the platform said yes, and what the player then sees: the
    // enter-game layer with the account record kept, or the form with its message, its boxes
    // emptied or as typed.
    struct ResultCase {
        LoginEnum_LoginResulttType result;
        bool enters;
        std::string told;
        bool emptied;
    };
    template <class T>
    void checkResult(void (ScenesManager::*show)(), const char* button, const std::vector<std::string>& typed,
                     const ResultCase& c, const std::string& keptAccount)
    {
        SCOPED_TRACE(c.result);
        UserData::saveAccountData("", "", "", "", "");
        signInAnswers(c.result);
        T* form = open<T>(show);
        ASSERT_NE(nullptr, form);
        typeAll(form, typed);
        tap(member<engine::ControlButton>(form, button));
        const std::size_t loginsBefore = requestsOf(kLogin);
        ASSERT_TRUE(stepUntil([&] { return requestsOf(kLogin) > loginsBefore && !loading(); }));
        const auto login = lastRequest<LoginRequest>(kLogin);
        EXPECT_EQ("platform-account", login.loginaccount());
        EXPECT_EQ(" ", login.token());
        m_engine.stepFrame();
        if (c.enters) {
            EXPECT_NE(nullptr, shownOnLoginBackground<AutoLoginLayer>());
            EXPECT_EQ((std::vector<std::string>{keptAccount, "token-20001", "20001", "oid-7", "sid-7"}),
                      storedAccount());
            return;
        }
        EXPECT_EQ(form, shownOnLoginBackground<T>());
        EXPECT_EQ(c.told, told());
        EXPECT_EQ(c.emptied ? std::vector<std::string>(typed.size()) : typed, boxTexts(form, typed.size()));
        EXPECT_EQ("", storedAccount().front());
    }
};
