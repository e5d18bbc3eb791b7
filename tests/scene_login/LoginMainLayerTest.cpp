/*
 * Drives the login main layer through its two buttons, m_Login and m_QuickLogin, and checks what
 * reaches the host and the server. The first opens the host's login view when no account is stored
 * and otherwise sends the stored record as a game login; the second asks the platform first and
 * logs in with the account it returns. Replies are scripted before the tap, since requests are
 * answered while frames are stepped.
 */
#include "AccountFixture.h"

#include "Scene/Login/LoginMainLayer.h"

#include <string>
#include <vector>

namespace {

class LoginMainLayerTest : public AccountFixture {
protected:
    LoginMainLayer* openLayer() { return open<LoginMainLayer>(&ScenesManager::showLoginMainLayer); }
};

TEST_F(LoginMainLayerTest, WithoutAStoredAccountTheLoginButtonOpensTheHostsLoginViewAndSendsNothing)
{
    LoginMainLayer* layer = openLayer();
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ(engine::Point(240, 0), layer->getPosition());
    // The result is dropped on purpose: reading the record empties it, so the later check sees
    // just the calls made after the tap.
    hostCalls();
    tap(member<engine::ControlButton>(layer, "m_Login"));
    // Frames pass before the checks so that a request sent late would still be counted.
    m_engine.stepFrames(3);
    EXPECT_EQ((std::vector<std::string>{"showLoginView"}), hostViewCalls());
    EXPECT_FALSE(loading());
    EXPECT_EQ(0u, server().requestCount());
}

TEST_F(LoginMainLayerTest, TheStoredAccountLogsInWithItsTokenAndARefusalOpensTheHostsLoginView)
{
    UserData::saveAccountData("stored1", "stored-token", "30003", "oid-3", "sid-3");
    replyWith(kLogin, gameLoginReply(LoginEnum_LoginResulttType_LOGIN_PASSWORD_NOT_CORRECT));
    LoginMainLayer* layer = openLayer();
    ASSERT_NE(nullptr, layer);
    hostCalls();
    tap(member<engine::ControlButton>(layer, "m_Login"));
    EXPECT_EQ(AccountLayer::kStepGameLogin, layer->getStep());
    ASSERT_TRUE(stepUntilLoginAnswered());
    const auto login = lastRequest<LoginRequest>(kLogin);
    EXPECT_EQ("stored1", login.loginaccount());
    EXPECT_EQ("30003", login.userid());
    EXPECT_EQ("stored-token", login.token());
    EXPECT_EQ("oid-3", login.oid());
    EXPECT_EQ("sid-3", login.sid());
    // A stored token goes straight to the game login, without a platform request in between.
    EXPECT_EQ(0u, requestsOf(kPlatform));
    EXPECT_EQ((std::vector<std::string>{"showLoginView"}), hostViewCalls());

    // Confirmed, the record is kept with the session of the reply.
    replyWith(kLogin, gameLoginReply(LoginEnum_LoginResulttType_LOGIN_LUCK_DRAW));
    tap(member<engine::ControlButton>(layer, "m_Login"));
    ASSERT_TRUE(stepUntil([&] { return requestsOf(kLogin) == 2 && !loading(); }));
    m_engine.stepFrame();
    EXPECT_NE(nullptr, shownOnLoginBackground<AutoLoginLayer>());
    // Token and user id come from the reply (stored-token becomes token-20001, 30003 becomes
    // 20001), while account, oid and sid stay as saved.
    EXPECT_EQ((std::vector<std::string>{"stored1", "token-20001", "20001", "oid-3", "sid-3"}), storedAccount());
}

TEST_F(LoginMainLayerTest, AQuickLoginAsksThePlatformThenLogsInWithItsAccountOnTheNextFrame)
{
    signInAnswers(LoginEnum_LoginResulttType_SUCCESS);
    LoginMainLayer* layer = openLayer();
    ASSERT_NE(nullptr, layer);
    tap(member<engine::ControlButton>(layer, "m_QuickLogin"));
    EXPECT_TRUE(loading());
    ASSERT_TRUE(stepUntilLoginAnswered());
    const auto platform = lastRequest<PlatformRequest>(kPlatform);
    EXPECT_EQ(PlatformServiceEnum_PlatformRequestType_QUICKLOGIN, platform.requesttype());
    EXPECT_FALSE(platform.has_account());
    const auto login = lastRequest<LoginRequest>(kLogin);
    EXPECT_EQ("platform-account", login.loginaccount());
    // No user id is known yet, and a single space is sent in its place, not an empty field.
    EXPECT_EQ(" ", login.userid());
    m_engine.stepFrame();
    EXPECT_NE(nullptr, shownOnLoginBackground<AutoLoginLayer>());
    EXPECT_EQ((std::vector<std::string>{"platform-account", "token-20001", "20001", "oid-7", "sid-7"}), storedAccount());
}

} // namespace
