/*
 * Exercises the customer service login: an agent enters a player's user id together with an agent
 * account and password, and the scene sends a login request. The tests cover the prefilled boxes,
 * the message for missing entries, and what accepted, refused, foreign and broken replies do to
 * the stored account and the running scene. Replies are registered before the button is pressed,
 * and logIn() returns only after the answer was handled. The developer settings, stored account
 * and player record are shared data, so tests set them before opening the scene or pressing login.
 */
#include "DemoFixture.h"

#include "AppShell/DataInfoFile.h"
#include "AppShell/UserData.h"
#include "Data/GameDataManager.h"
#include "Data/UserInfo.h"
#include "Net/HttpConnectManager.h"
#include "Net/HttpConnector.h"
#include "Scene/Demo/CustomerServiceScene.h"
#include "Scene/Demo/DeveloperSettings.h"
#include "Scene/Login/AutoLoginLayer.h"
#include "Scene/Login/LoginScene.h"
#include "Scene/Login/PreLoginSplash.h"

#include "support/Toasts.h"

#include "engine/ui/ControlButton.h"

#include "LoginService.pb.h"
#include "requestheader.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kLogin = RequestEnum_Command_Login;

class CustomerServiceSceneTest : public DemoFixture {
protected:
    CustomerServiceScene* openAgentLogin()
    {
        navigator()->showCustomerServiceScene();
        m_engine.stepFrame();
        return running<CustomerServiceScene>();
    }
    // Types the three entries ("" leaves a box empty).
    void fill(CustomerServiceScene* login, const std::string& userId, const std::string& account,
              const std::string& password)
    {
        // The text members are references to the parameters, valid because the array does not
        // outlive the call.
        const struct {
            CUIEditBox* box;
            const std::string& text;
        } entries[] = {{login->getUserIdBox(), userId}, {login->getAccountBox(), account},
                       {login->getPasswordBox(), password}};
        for (const auto& entry : entries) {
            // An empty entry is skipped, not typed, so a box that was prefilled from the settings
            // keeps its text.
            if (!entry.text.empty()) type(entry.box, entry.text);
        }
    }
    static LoginResponse loginReply(LoginEnum_LoginResulttType result, const std::string& reason = "")
    {
        LoginResponse reply;
        // Only result and reason vary. Even a refusal carries the token "agent-session", so the
        // tests can tell whether a scene stored something from a reply it should have ignored.
        reply.mutable_request()->set_requesttype(LoginEnum_LoginRequestType_CSLogin);
        reply.set_result(result);
        if (!reason.empty()) reply.set_resultreason(reason);
        reply.set_userid("20417");
        reply.set_token("agent-session");
        return reply;
    }
    // Fills the boxes, presses the login button and steps until its answer was handled.
    void logIn(CustomerServiceScene* login)
    {
        fill(login, "20417", "agent-7", "agent-secret");
        // The request count is taken before the tap. First the request must go out, then its reply
        // must be handled, and a final frame lets a scene change take effect.
        const std::size_t before = requestsOf(kLogin);
        tap(login->getSureButton());
        // A failed assertion leaves only this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop their own test as well.
        ASSERT_TRUE(stepUntil([&] { return requestsOf(kLogin) > before; }));
        ASSERT_TRUE(stepUntilRepliesHandled());
        m_engine.stepFrame();
    }
    static std::vector<std::string> storedAccount()
    {
        std::string account, token, userId, oid, sid;
        UserData::loadAccountData(account, token, userId, oid, sid);
        // The order is account, token, user id, oid, sid. Tests depend on it, reading the token at
        // index 1.
        return {account, token, userId, oid, sid};
    }
    static UserInfo* player() { return GameDataManager::shareManager()->getPlayerInfo(); }
};

TEST_F(CustomerServiceSceneTest, TheBoxesStartAtTheLabelsEndsWithTheSettingsAndThePasswordIsAskedMasked)
{
    for (const bool settingsGiven : {false, true}) {
        SCOPED_TRACE(settingsGiven);
        // The settings have to be written before the scene opens, since the boxes take their
        // starting text from them. The user id box has no such setting and starts empty in both
        // rounds.
        DeveloperSettings::current().agentAccount = settingsGiven ? "agent-7" : "";
        DeveloperSettings::current().agentPassword = settingsGiven ? "agent-secret" : "";
        CustomerServiceScene* login = openAgentLogin();
        ASSERT_NE(nullptr, login);
        const struct {
            CUIEditBox* box;
            float y;
            std::string text;
            bool masked;
        } boxes[] = {{login->getUserIdBox(), 506.0f, "", false},
                     {login->getAccountBox(), 436.0f, settingsGiven ? "agent-7" : "", false},
                     {login->getPasswordBox(), 366.0f, settingsGiven ? "agent-secret" : "", true}};
        for (const auto& b : boxes) {
            ASSERT_NE(nullptr, b.box);
            EXPECT_EQ(engine::Point(126.0f, b.y), b.box->getPosition());
            EXPECT_EQ(engine::Point(0.0f, 0.5f), b.box->getAnchorPoint());
            EXPECT_EQ(engine::Size(320.0f, 50.0f), b.box->getContentSize());
            EXPECT_EQ(b.text, b.box->getText());
            tap(b.box);
            // The comparison reads as masked exactly when the dialog's second number is 0, so it
            // also proves that the other two boxes are not masked.
            EXPECT_EQ(b.masked, testsupport::RecordingTextInput::lastDialog(m_env).numbers.at(1) == 0);
            testsupport::RecordingTextInput::answer(m_env, "typed");
            m_engine.stepFrame();
            EXPECT_EQ("typed", std::string(b.box->getText())) << "the typed answer reaches the box";
        }
        EXPECT_EQ(engine::Point(126.0f, 144.0f), login->getSureButton()->getPosition());
        EXPECT_EQ(engine::Point(382.0f, 144.0f), login->getCancelButton()->getPosition());
    }
}

TEST_F(CustomerServiceSceneTest, TheFirstEmptyBoxIsNamedInTheHostsMessageBoxAndNothingIsSent)
{
    const struct {
        const char* userId;
        const char* account;
        const char* password;
        // Boxes are checked from top to bottom and only the first empty one is named. With
        // everything empty the message asks for the user id, and with only the password missing it
        // asks for the password.
        const char* message;
    } cases[] = {{"", "", "", "Input UserID"},
                 {"", "agent-7", "agent-secret", "Input UserID"},
                 {"20417", "", "", "Input CustomerID"},
                 {"20417", "", "agent-secret", "Input CustomerID"},
                 {"20417", "agent-7", "", "Input Password"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        CustomerServiceScene* login = openAgentLogin();
        ASSERT_NE(nullptr, login);
        fill(login, c.userId, c.account, c.password);
        using testsupport::RecordingMessageBox;
        // The count is compared with its earlier value because the loop shows one message per
        // case; exactly one more may appear.
        const int shown = RecordingMessageBox::shownCount(m_env);
        tap(login->getSureButton());
        EXPECT_EQ(shown + 1, RecordingMessageBox::shownCount(m_env));
        EXPECT_EQ(c.message, RecordingMessageBox::lastText(m_env, "message"));
        EXPECT_EQ("", RecordingMessageBox::lastText(m_env, "title"));
        // Counting from 0 covers all login requests since the test began, not just those of this
        // case.
        EXPECT_TRUE(nothingSentSince(kLogin, 0));
    }
}

TEST_F(CustomerServiceSceneTest, AnAcceptedAgentLoginStoresThePlayersRecordAndShowsTheLoggedInScreen)
{
    // Both results count as an accepted login and must lead to the same stored record and screen.
    for (const LoginEnum_LoginResulttType result :
         {LoginEnum_LoginResulttType_SUCCESS, LoginEnum_LoginResulttType_LOGIN_LUCK_DRAW}) {
        SCOPED_TRACE(result);
        // Every round starts from the owner's data again, since the previous round has overwritten
        // the token and user id.
        UserData::saveAccountData("owner", "owner-token", "10001", "owner-oid", "owner-sid");
        player()->account = "owner";
        player()->oid = "owner-oid";
        player()->sid = "owner-sid";
        replyWith(kLogin, loginReply(result));
        CustomerServiceScene* login = openAgentLogin();
        ASSERT_NE(nullptr, login);
        ASSERT_NO_FATAL_FAILURE(logIn(login));
        const LoginRequest sent = lastRequest<LoginRequest>(kLogin);
        EXPECT_EQ(LoginEnum_LoginRequestType_CSLogin, sent.requesttype());
        EXPECT_EQ("20417", sent.userid());
        EXPECT_EQ("agent-7", sent.csaccount());
        EXPECT_EQ("agent-secret", sent.cspassword());
        EXPECT_EQ(nullptr, navigator()->getSubLayerByTag(ScenesManager::kLoadingTag)) << "no overlay";
        // The record is a mixture: account, oid and sid stay the owner's, the token comes from the
        // reply, and the user id is the 20417 that was typed and sent back.
        EXPECT_EQ((std::vector<std::string>{"owner", "agent-session", "20417", "owner-oid", "owner-sid"}),
                  storedAccount());
        EXPECT_NE(nullptr, navigator()->getAutoLoginLayer()) << "the logged-in screen";
        EXPECT_EQ(nullptr, running<CustomerServiceScene>());
    }
}

TEST_F(CustomerServiceSceneTest, ARefusalToastsItsReasonAndAnotherCommandsReplyChangesNothing)
{
    UserData::saveAccountData("owner", "owner-token", "10001", "owner-oid", "owner-sid");
    const struct {
        const char* name;
        std::string reply;
        std::vector<std::string> toasts;
    } cases[] = {
        {"refused", testsupport::okReply(kLogin, loginReply(LoginEnum_LoginResulttType_LOGIN_PASSWORD_NOT_CORRECT,
                                                            "密码错误").SerializeAsString()),
         {"密码错误"}},
        {"another command", testsupport::okReply(RequestEnum_Command_Hero,
                                                 loginReply(LoginEnum_LoginResulttType_SUCCESS).SerializeAsString()),
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        replyWithBytes(kLogin, c.reply);
        CustomerServiceScene* login = openAgentLogin();
        ASSERT_NE(nullptr, login);
        ASSERT_NO_FATAL_FAILURE(logIn(login));
        EXPECT_EQ(login, running<CustomerServiceScene>());
        EXPECT_EQ(c.toasts, testsupport::toastsOver(login));
        EXPECT_EQ("20417", std::string(login->getUserIdBox()->getText())) << "the boxes keep their text";
        // Both replies contain a token, so finding the owner's token unchanged shows that nothing
        // was stored.
        EXPECT_EQ("owner-token", storedAccount()[1]);
        EXPECT_EQ(nullptr, navigator()->getAutoLoginLayer());
    }
}

TEST_F(CustomerServiceSceneTest, ATransportFailureToastsItsTextOrTheTimeOutText)
{
    // Bytes that cannot be parsed are reported as an error with its own text, which the toast
    // shows.
    replyWithBytes(kLogin, "not a reply");
    CustomerServiceScene* login = openAgentLogin();
    ASSERT_NE(nullptr, login);
    ASSERT_NO_FATAL_FAILURE(logIn(login));
    EXPECT_EQ((std::vector<std::string>{"数据解析错误"}), testsupport::toastsOver(login));
    // The handler is called directly with no error object, and the scene falls back to the
    // configured time-out text. Toasts add up, so the first one is still in the list.
    login->onExecuteHttpError(-1, nullptr);
    const std::string timeOut = GameDataManager::shareManager()->getDataInfo()->copyChineseNameAtKey("NetWork_TimeOut");
    EXPECT_EQ((std::vector<std::string>{"数据解析错误", timeOut}), testsupport::toastsOver(login));
    EXPECT_EQ(login, running<CustomerServiceScene>()) << "the scene stays usable";
}

TEST_F(CustomerServiceSceneTest, SkipStartsTheLoginRoadAndLeavingGivesBackTheReplySlot)
{
    CustomerServiceScene* login = openAgentLogin();
    ASSERT_NE(nullptr, login);
    fill(login, "20417", "agent-7", "agent-secret");
    HttpConnector* connector = HttpConnectManager::shareConnectManager()->getHttpConnector();
    // The scene is put into the reply slot explicitly. Otherwise the slot might not hold it, and
    // the last check would pass without showing that leaving clears it.
    connector->setHttpDelegate(login);
    // The boxes are filled, yet cancel goes on to the normal login without using them.
    tap(login->getCancelButton());
    m_engine.stepFrame();
    EXPECT_EQ(nullptr, running<CustomerServiceScene>());
    EXPECT_NE(nullptr, newestOnRunningScene<PreLoginSplash>());
    // Only addresses are compared, because the scene has already been replaced. The cast yields
    // the address of its delegate part, which is the one the connector stores.
    EXPECT_NE(static_cast<HttpDelegate*>(login), connector->getHttpDelegate());
}

} // namespace
