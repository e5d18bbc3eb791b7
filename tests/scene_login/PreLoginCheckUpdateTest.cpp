/*
 * Runs the PreLoginCheckUpdate layer, which asks for the announcements after a short delay and
 * then chooses its way. A board with entries leads to the login scene; an empty one leads to a
 * login with the stored token, whose result opens the enter-game layer or the manual form. Tests
 * save an account, script both replies with answer, and start the layer with runRoad. The replies
 * must be in place first, since the request leaves while runRoad steps the clock.
 */
#include "LoginFixture.h"

#include "support/GameReplies.h"

#include "AppShell/UserData.h"
#include "Scene/Login/AutoLoginLayer.h"
#include "Scene/Login/LoginAnnounce.h"
#include "Scene/Login/ManulLoginLayer.h"
#include "Scene/Login/PreLoginCheckUpdate.h"

#include "AnnouncementService.pb.h"
#include "LoginService.pb.h"
#include "PreLoginService.pb.h"

#include <memory>
#include <string>

namespace {
namespace prelogincheckupdatetest {

constexpr int kPreLoginCommand = 35;
constexpr int kLoginCommand = 5;

// The other pre-login road over the loopback server, which answers the announcement request with
// a board of so many entries and the stored-token login with the scripted result.
class PreLoginCheckUpdateTest : public LoginFixture {
protected:
    // Zero announcements still give a successful reply, just with an empty list; that is what
    // sends the layer on to the token login.
    void answer(int announcements, LoginEnum_LoginResulttType login)
    {
        PreLoginResponse board;
        board.mutable_request()->set_requesttype(PreLoginEnum_PreLoginRequestType_GetAnnouncement);
        board.set_resulttype(PreLoginEnum_PreLoginResultType_SUCCESS);
        for (int i = 0; i < announcements; ++i) {
            AnnouncementBuf* entry = board.add_announcementbuf();
            entry->set_id("a" + std::to_string(i));
            entry->set_content("维护公告");
        }
        const std::string boardReply = testsupport::okReply(kPreLoginCommand, board.SerializeAsString());
        const std::string loginReplyBody =
            testsupport::okReply(kLoginCommand, loginReply(login).SerializeAsString());
        // Both bodies are serialized beforehand and captured by value, so the responder stays
        // usable after this method has returned.
        server().setResponder([boardReply, loginReplyBody](const testsupport::GameRequest& request) {
            // Any command other than the login gets the board.
            return testsupport::ScriptedReply{200, request.command() == kLoginCommand ? loginReplyBody : boardReply};
        });
    }
    // The layer on the running scene, past the delay before its announcement request; the road
    // leaves its overlay to the scene that follows.
    void runRoad()
    {
        show(PreLoginCheckUpdate::create());
        // The extra 0.1 s carries the clock past the delay rather than right up to it.
        m_engine.stepSeconds(PreLoginCheckUpdate::kStartDelay + 0.1);
    }
};

TEST_F(PreLoginCheckUpdateTest, ATokenLoginOpensTheEnterGameLayerOrTheManualFormWhenRefused)
{
    struct Case {
        LoginEnum_LoginResulttType result;
        bool entersGame;
    };
    const Case cases[] = {{LoginEnum_LoginResulttType_SUCCESS, true}, {LoginEnum_LoginResulttType_FAIL, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        UserData::saveAccountData("player", "token-1", "10086", "oid-1", "sid-1");
        answer(0, c.result);
        runRoad();
        // The whole way is awaited, announcement reply, login and change of scene, so the
        // condition looks at the layer shown and not at the requests.
        EXPECT_TRUE(stepUntil([&] {
            return c.entersGame ? shownOnLoginBackground<AutoLoginLayer>() != nullptr
                                : shownOnLoginBackground<ManulLoginLayer>() != nullptr;
        }));
        // The id saved above comes back in the request, which shows that the login used the stored
        // record.
        EXPECT_EQ("10086", lastRequest<LoginRequest>(kLoginCommand).userid());
    }
}

TEST_F(PreLoginCheckUpdateTest, AListedBoardShowsTheLoginSceneAndNoLoginIsSent)
{
    UserData::saveAccountData("player", "token-1", "10086", "oid-1", "sid-1");
    // Account and login reply would allow an entry just as in the test before; two entries on the
    // board make the difference.
    answer(2, LoginEnum_LoginResulttType_SUCCESS);
    runRoad();
    ASSERT_TRUE(stepUntil([] { return shownOnLoginBackground<LoginAnnounce>() != nullptr; }));
    m_engine.stepFrames(3);
    // After three more frames the complete list of requests is searched, so a login sent before or
    // after the board appeared would be found.
    for (const testsupport::GameRequest& request : server().requests()) EXPECT_NE(kLoginCommand, request.command());
}

} // namespace prelogincheckupdatetest
} // namespace
