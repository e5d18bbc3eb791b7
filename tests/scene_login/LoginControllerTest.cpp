/*
 * Drives the login controller through the navigator's loginEndEvent and payEndEvent, and checks
 * the request sent, the player record, the stored account and the screen that follows. Where the
 * answer matters, a test scripts it before it fires the event. The channel login tests then call
 * runStep, which plays the frame that sends the request and handles the reply with the engine
 * clock stopped; what the reply sets off is looked at a frame later. The player record is shared
 * through GameDataManager, so the looped cases put it back with loggedIn before each event.
 */
#include "LoginFixture.h"

#include "support/ChildrenOf.h"
#include "support/GameReplies.h"

#include "AppShell/FileUtil.h"
#include "Data/MallData.h"
#include "Data/SessionData.h"
#include "Net/HttpDataBuffer.h"
#include "Scene/CommonItem/PopTipsView.h"
#include "Scene/CommonItem/WindowsTips.h"
#include "Scene/GameMall/ChargeLayer.h"
#include "Scene/Login/AutoLoginLayer.h"
#include "Scene/Login/LoginController.h"

#include "engine/base/Array.h"
#include "engine/ui/Label.h"

#include "ChargeService.pb.h"
#include "SessionService.pb.h"
#include "response.pb.h"

#include <string>
#include <vector>

namespace {
namespace logincontrollertest {

constexpr int kLoginCommand = 5;
constexpr int kChargeCommand = 32;
constexpr int kSessionCommand = 46;

// The token differs from the player's "token-1", so a test can tell which of the two was stored
// where. The reason is filled in for a success too, which lets the refresh test show that a
// committed session raises no toast even when a reason came with it.
SessionResponse sessionReply(SessionEnum_SessionResulttType result)
{
    SessionResponse reply;
    reply.mutable_request()->set_requesttype(SessionEnum_SessionRequestType_REFRESH_SESSION);
    reply.set_result(result);
    reply.set_resultreason("会话已过期");
    reply.set_token("session-token");
    return reply;
}

ChargeResponse chargeListReply()
{
    ChargeResponse reply;
    reply.mutable_request()->set_requesttype(ChargeEnum_ChargeRequestType_GET_CHARGE_LIST);
    reply.set_chargeresulttype(ChargeEnum_ChargeResultTypeBuf_SUCCESS);
    // Two items, so the payment test can tell by a count of 2 that this reply was decoded.
    for (const char* id : {"c1", "c2"}) {
        ChargeItem* item = reply.add_item();
        item->set_id(id);
        item->set_price("6");
        item->set_spriteid(60);
    }
    return reply;
}

// The host's channel login and payment ends as the navigator receives them, with the controller
// each adds to the running scene, against the loopback server.
class LoginControllerTest : public LoginFixture {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        loggedIn();
        // With this flag true a channel login takes the ordinary login path. Tests of the session
        // path must set it to false and report the player's own "oid-1".
        player()->outsideChargeScreen = true;
    }

    // The controller the last event added to the running scene.
    LoginController* controller() { return lastShown<LoginController>(); }
    // Whether the request of the command reached the server.
    bool received(int command)
    {
        for (const testsupport::GameRequest& request : server().requests()) {
            if (request.command() == command) return true;
        }
        return false;
    }
    // The event's step runs in the next frame and its reply is handled.
    void runStep()
    {
        // The loading overlay marks a request under way. Down before the frame and up after it, it
        // proves that the event only scheduled the step.
        EXPECT_FALSE(loading()) << "the step ran inside the host's call";
        m_engine.stepFrame();
        EXPECT_TRUE(loading());
        // The clock stands still while the reply is handled, so whatever the reply schedules for a
        // later frame is still to come when this returns, and the test steps to it itself.
        EXPECT_TRUE(answeredWithTheClockStopped());
    }
};

TEST_F(LoginControllerTest, TheChannelLoginLogsInUnlessTheRechargeScreenIsOpenForTheSameAccount)
{
    // The flag and the open id are varied against the player's "oid-1". Just the pairing of false
    // with an equal id refreshes the session; changing either one gives a full login.
    struct Case {
        const char* name;
        bool outsideChargeScreen;
        const char* openId;
        int expectedCommand;
    };
    const std::vector<Case> cases = {
        {"no recharge screen, same account", true, "oid-1", kLoginCommand},
        {"recharge screen, same account", false, "oid-1", kSessionCommand},
        {"recharge screen, another account", false, "oid-2", kLoginCommand},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loggedIn();
        player()->outsideChargeScreen = c.outsideChargeScreen;
        // Requests pile up over the cases, so the count taken here is also the index of the
        // request this event will send. The count is asserted before at() uses that index.
        const std::size_t before = server().requestCount();
        navigator()->loginEndEvent("玩家01", c.openId, "sid-9");
        EXPECT_EQ("玩家01", player()->channelAccount);
        EXPECT_EQ(c.openId, player()->channelOid);
        EXPECT_EQ("sid-9", player()->channelSid);
        ASSERT_NE(nullptr, controller());
        runStep();
        ASSERT_EQ(before + 1, server().requestCount());
        EXPECT_EQ(c.expectedCommand, server().requests().at(before).command());
        // Without this, controller() in the next case could find this case's controller and pass
        // for the wrong one.
        controller()->removeFromParent();
    }
    // The newest login request is the third case's, hence "oid-2" below, while the newest session
    // request is the second case's, hence "oid-1".
    const LoginRequest login = lastRequest<LoginRequest>(kLoginCommand);
    EXPECT_EQ(LoginEnum_LoginRequestType_OpenLogin, login.requesttype());
    EXPECT_EQ("玩家01", login.loginaccount());
    // A channel login identifies itself by oid and sid. User id and token go out as a single
    // space, not as the player's "10086" and "token-1".
    EXPECT_EQ(" ", login.userid());
    EXPECT_EQ(" ", login.token());
    EXPECT_EQ("oid-2", login.oid());
    EXPECT_EQ("sid-9", login.sid());
    // The session service is told the package, not the channel.
    const SessionRequest session = lastRequest<SessionRequest>(kSessionCommand);
    std::string packageId;
    FileUtil::getPubChannel(packageId);
    EXPECT_EQ(SessionEnum_SessionRequestType_REFRESH_SESSION, session.requesttype());
    EXPECT_EQ(packageId, session.pub());
    EXPECT_EQ("oid-1", session.session_oid());
    EXPECT_EQ("sid-9", session.session_sid());
}

TEST_F(LoginControllerTest, AConfirmedLoginIsSavedAndOpensTheEnterGameLayerARefusedOneTheHostLogin)
{
    struct Case {
        LoginEnum_LoginResulttType result;
        bool confirmed;
    };
    // A luck-draw result counts as a confirmed login just as a plain success does.
    for (const Case& c : {Case{LoginEnum_LoginResulttType_SUCCESS, true}, Case{LoginEnum_LoginResulttType_LOGIN_LUCK_DRAW, true},
                          Case{LoginEnum_LoginResulttType_ACCOUNT_ILLEGAL, false}}) {
        SCOPED_TRACE(c.result);
        // Starting from an empty record, five empty strings after a refusal prove that nothing was
        // written, and five filled ones can't be left over from the case before.
        UserData::saveAccountData("", "", "", "", "");
        loggedIn();
        LoginResponse reply = loginReply(c.result);
        reply.mutable_request()->set_requesttype(LoginEnum_LoginRequestType_OpenLogin);
        reply.set_token("token-2");
        reply.set_userid("10087");
        replyWith(kLoginCommand, reply);
        navigator()->loginEndEvent("玩家01", "oid-7", "sid-9");
        // Drops the calls recorded so far, so that hostViewCalls below reports what the step and
        // its reply caused.
        hostCalls();
        runStep();
        m_engine.stepFrame();
        if (c.confirmed) {
            EXPECT_EQ((std::vector<std::string>{"玩家01", "token-2", "10087", "oid-7", "sid-9"}), storedAccount());
            EXPECT_NE(nullptr, shownOnLoginBackground<AutoLoginLayer>());
            EXPECT_EQ(std::vector<std::string>{}, hostViewCalls());
        } else {
            EXPECT_EQ((std::vector<std::string>{"", "", "", "", ""}), storedAccount());
            // The event brought "oid-7", but a refused login must not move it into the player's
            // own oid.
            EXPECT_EQ("oid-1", player()->oid);
            EXPECT_EQ(std::vector<std::string>{"showLoginView"}, hostViewCalls());
        }
        // An empty scene takes the place of this case's login background, so the next case can't
        // find the old enter-game layer.
        navigator()->runOrReplaceScene(engine::Scene::create());
        m_engine.stepFrame();
    }
}

TEST_F(LoginControllerTest, AChannelLoginWithoutAnAccountKeepsThePlayersAccountButStillSaves)
{
    // This reply carries no token or user id, so the stored "token-1" and "10086" below are the
    // ones the player already had.
    LoginResponse reply = loginReply(LoginEnum_LoginResulttType_SUCCESS);
    reply.mutable_request()->set_requesttype(LoginEnum_LoginRequestType_OpenLogin);
    replyWith(kLoginCommand, reply);
    // The navigator is handed what the host reported; an empty account reaches the controller
    // only this way.
    player()->channelAccount.clear();
    player()->channelOid = "oid-7";
    player()->channelSid = "sid-9";
    // Does by hand what the other tests leave to loginEndEvent: the channel fields are set, the
    // controller is on the scene, and the step is then due in the next frame, as runStep expects.
    LoginController* added = LoginController::create();
    scene()->addChild(added);
    added->loginInTheFuture();
    runStep();
    EXPECT_EQ("player", player()->account);
    EXPECT_EQ((std::vector<std::string>{"player", "token-1", "10086", "oid-7", "sid-9"}), storedAccount());
}

TEST_F(LoginControllerTest, ARefreshedSessionIsCommittedAFailedOneForgetsTheChannelLoginAndBothReopenTheList)
{
    struct Case {
        SessionEnum_SessionResulttType result;
        bool committed;
    };
    for (const Case& c : {Case{SessionEnum_SessionResulttType_SUCCESS, true}, Case{SessionEnum_SessionResulttType_FAIL, false},
                          Case{SessionEnum_SessionResulttType_SESSION_EXPIRED, false}}) {
        SCOPED_TRACE(c.result);
        UserData::saveAccountData("", "", "", "", "");
        loggedIn();
        // False together with the player's own "oid-1" in the event selects the session path.
        player()->outsideChargeScreen = false;
        replyWith(kSessionCommand, sessionReply(c.result));
        navigator()->loginEndEvent("玩家01", "oid-1", "sid-9");
        runStep();
        // The session's token stays with the session; the player's is the game login's.
        EXPECT_EQ("session-token", GameDataManager::shareManager()->getSessionData()->token);
        EXPECT_EQ("token-1", player()->token);
        // Either way a new recharge list replaces the scene, and the reason shows over it.
        m_engine.stepFrame();
        ChargeLayer* list = topPopup<ChargeLayer>();
        ASSERT_NE(nullptr, list);
        const std::vector<PopTipsView*> toasts = testsupport::childrenOf<PopTipsView>(list);
        if (c.committed) {
            // The record mixes two sources: account and sid come from the channel event, token and
            // user id from the earlier game login. The oid is the same in both.
            EXPECT_EQ((std::vector<std::string>{"玩家01", "token-1", "10086", "oid-1", "sid-9"}), storedAccount());
            EXPECT_EQ("sid-9", player()->sid);
            EXPECT_TRUE(toasts.empty());
        } else {
            // The record was emptied before the event, so this shows that a failed refresh stores
            // nothing.
            EXPECT_EQ((std::vector<std::string>{"", "", "", "", ""}), storedAccount());
            EXPECT_EQ("", player()->channelAccount);
            EXPECT_EQ("", player()->channelOid);
            EXPECT_EQ("", player()->channelSid);
            ASSERT_EQ(1u, toasts.size());
            EXPECT_EQ("会话已过期", toasts[0]->getTextLabel()->getString());
        }
    }
}

TEST_F(LoginControllerTest, AReplyOfAnotherServiceOrATransportFailureChangesNothing)
{
    // The login step answered by the session service: ignored.
    replyWithBytes(kLoginCommand, testsupport::okReply(kSessionCommand, sessionReply(SessionEnum_SessionResulttType_SUCCESS).SerializeAsString()));
    // The oid differs from the player's "oid-1", so the login path is taken and any wrongly
    // accepted reply would show in the checks below.
    navigator()->loginEndEvent("玩家01", "oid-7", "sid-9");
    hostCalls();
    runStep();
    m_engine.stepFrame();
    EXPECT_EQ("player", player()->account);
    EXPECT_EQ("oid-1", player()->oid);
    EXPECT_EQ(nullptr, shownOnLoginBackground<AutoLoginLayer>());
    EXPECT_EQ(std::vector<std::string>{}, hostViewCalls());
    // The ignored reply leaves the controller on the scene; it goes before the next event adds
    // another.
    controller()->removeFromParent();

    server().setReply(testsupport::ScriptedReply{500, ""});
    navigator()->loginEndEvent("玩家01", "oid-7", "sid-9");
    runStep();
    m_engine.stepFrame();
    // Unlike the ignored reply, a transport failure is told in a message box. Neither one sends
    // the player to the host's login view.
    EXPECT_NE(nullptr, topPopup<WindowsTips>());
    EXPECT_EQ("oid-1", player()->oid);
    EXPECT_EQ(std::vector<std::string>{}, hostViewCalls());
}

TEST_F(LoginControllerTest, APaymentEmptiesTheReplyCacheAndAsksForTheChargeListASecondLater)
{
    HttpDataBuffer::create();
    ResponseHeader header = testsupport::replyHeader(30);
    testsupport::askToCache(header, "key", ResponseHeader_ClientCache_FlushType_NO_NEED, 30);
    // The last argument is the length of "reply", five bytes.
    HttpDataBuffer::bufferResponse(header, "reply", 5);
    // One stored entry has to be there first, or the zero after the payment would prove nothing.
    ASSERT_EQ(1u, HttpDataBuffer::storedCount());
    replyWith(kChargeCommand, chargeListReply());

    navigator()->payEndEvent("10086", 600);
    EXPECT_EQ(0u, HttpDataBuffer::storedCount());
    // The two steps straddle the one-second delay: at 0.9 s no request may be under way, at 1.1 s
    // it must be.
    m_engine.stepSeconds(0.9);
    EXPECT_FALSE(loading());
    m_engine.stepSeconds(0.2);
    EXPECT_TRUE(loading());
    EXPECT_TRUE(answeredWithTheClockStopped());
    EXPECT_EQ(ChargeEnum_ChargeRequestType_GET_CHARGE_LIST, lastRequest<ChargeRequest>(kChargeCommand).requesttype());
    EXPECT_EQ(2u, GameDataManager::shareManager()->getMallData()->getChargeInfoList()->count());
    m_engine.stepFrame();
    ASSERT_NE(nullptr, topPopup<ChargeLayer>()) << "the fresh list is shown";
    HttpDataBuffer::destroy();
}

} // namespace logincontrollertest
} // namespace
