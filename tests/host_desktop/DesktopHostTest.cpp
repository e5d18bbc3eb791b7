#include "HostProcess.h"

#include "support/GameReplies.h"
#include "support/GameServer.h"
#include "support/TempDir.h"

#include "AnnouncementService.pb.h"
#include "LoginService.pb.h"
#include "PreLoginService.pb.h"
#include "requestheader.pb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using hosttest::HostRun;
using hosttest::isPng;
using hosttest::readShot;
using hosttest::runHost;


TEST(DesktopHostTest, StepsTheEngineWithTheScriptedTouchesAndEvents)
{
    testsupport::TempDir folder;
    const std::string pack = folder.path() + "pack";
    const HostRun run = runHost(folder, "--headless --frames 10 --fps 60 --tap 2:240,360 --login player,oid-7,sid-9@3 --endpoint "
                                           "http://127.0.0.1:8080/ZirqApp/service.action --res-path " + pack +
                                           " --drag 4:100,500:100,300");
    EXPECT_EQ(0, run.exitCode) << run.joined();
    EXPECT_TRUE(run.inOrder({
        "host: nativeUpdateResPath (resource folder named)",
        "host: touch down (240.0, 360.0) in frame 2",
        "host: nativeLogin (channel login reported)",
        "host: touch up (240.0, 360.0) in frame 3",
        "host: touch down (100.0, 500.0) in frame 4",
        "host: touch up (100.0, 300.0) in frame 9",
        "host: 10 frames stepped",
    })) << run.joined();
    // The library's own line: the entry point was bound and ran inside the host's process.
    EXPECT_TRUE(run.has("engine: nativeUpdateResPath : " + pack)) << run.joined();
    // The host named its own folders before anything else.
    const std::string runFolder = std::filesystem::canonical(folder.path()).string();
    EXPECT_TRUE(run.has("engine: HostEntries: package folder " + runFolder + "/res/, writable folder " + runFolder + "/"))
        << run.joined();
    EXPECT_TRUE(run.has("engine: desktop host endpoint: http://127.0.0.1:8080/ZirqApp/service.action")) << run.joined();
}

TEST(DesktopHostTest, RunsForAGivenTimeAtTheAnimationInterval)
{
    testsupport::TempDir folder;
    const HostRun run = runHost(folder, "--headless --seconds 0.2 --fps 30");
    EXPECT_EQ(0, run.exitCode) << run.joined();
    EXPECT_TRUE(run.has("host: 6 frames stepped")) << run.joined();
}

TEST(DesktopHostTest, HeadlessSteppedItMakesTheFramesOfAGivenTimeAndPrintsEach)
{
    testsupport::TempDir folder;
    const HostRun run = runHost(folder, "--headless --stepped --print-frames --seconds 0.2 --fps 30");
    EXPECT_EQ(0, run.exitCode) << run.joined();
    EXPECT_TRUE(run.inOrder({"host: stepped frames: one frame interval of game time each, as fast as they can be made",
                             "host: frame 1", "host: frame 6", "host: 6 frames stepped"}))
        << run.joined();
    EXPECT_FALSE(run.has("host: frame 7")) << run.joined();
}

TEST(DesktopHostTest, RefusesArgumentsItCannotRead)
{
    for (const char* arguments :
         {"--frames", "--frames 0", "--tap 2:240", "--drag 2:1,2", "--login a,b", "--colour red", "--screenshot",
          "--screenshot a.png@0", "--type name", "--type name@0", "--developer-tool sword"}) {
        SCOPED_TRACE(arguments);
        testsupport::TempDir folder;
        const HostRun run = runHost(folder, arguments);
        EXPECT_EQ(2, run.exitCode) << run.joined();
        EXPECT_TRUE(run.has("usage: DesktopHost [options]")) << run.joined();
    }
}

// Drawing runs on the off-screen context with no window and no display (Mesa's software
// rasteriser in the library's process).
TEST(DesktopHostTest, WritesScreenshotsOfTheFramesItIsToldHeadless)
{
    testsupport::TempDir folder;
    const HostRun run = runHost(folder, "--headless --frames 3 --fps 60 --screenshot early.png@1 --screenshot last.png "
                                        "--screenshot never.png@9");
    EXPECT_EQ(0, run.exitCode) << run.joined();
    EXPECT_TRUE(run.inOrder({
        "host: screenshot early.png (frame 1)",
        "host: screenshot last.png (frame 3)",
        "host: screenshot never.png of frame 9 not taken: the run ended first",
        "host: 3 frames stepped",
    })) << run.joined();
    EXPECT_TRUE(isPng(folder.file("early.png")));
    EXPECT_TRUE(isPng(folder.file("last.png")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("never.png")));
}

// The hub's benchmark takes the library's share of the rendering thread from these lines: each
// comes before its screenshot's own line, and the time only grows.
TEST(DesktopHostTest, PrintsTheCpuSpentInTheLibrarysFramesWithEachScreenshot)
{
    testsupport::TempDir folder;
    const HostRun run =
        runHost(folder, "--headless --stepped --frames 4 --fps 60 --print-frame-cpu --screenshot a.png@2 --screenshot b.png@4");
    EXPECT_EQ(0, run.exitCode) << run.joined();
    const std::string prefix = "host: cpu in the library's frames by frame ";
    std::vector<std::string> printed;
    std::vector<long long> spent;
    for (const std::string& line : run.lines) {
        if (line.rfind(prefix, 0) != 0) continue;
        printed.push_back(line.substr(0, line.find(':', prefix.size())));
        spent.push_back(std::stoll(line.substr(line.find(':', prefix.size()) + 1)));
    }
    ASSERT_EQ(2u, spent.size()) << run.joined();
    EXPECT_EQ(prefix + "2", printed[0]);
    EXPECT_EQ(prefix + "4", printed[1]);
    EXPECT_GT(spent[0], 0);
    EXPECT_GT(spent[1], spent[0]);
    const auto at = [&](const std::string& start) {
        return std::find_if(run.lines.begin(), run.lines.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    };
    EXPECT_LT(at(prefix + "2:"), at("host: screenshot a.png (frame 2)")) << run.joined();
    EXPECT_LT(at(prefix + "4:"), at("host: screenshot b.png (frame 4)")) << run.joined();
}

// Stepped, the host draws only the frames it shoots, and the last one when a shot takes it,
// whether the run is given in frames or in seconds: that shot shows the frame as one taken by
// its number does.
TEST(DesktopHostTest, SteppedItDrawsTheLastFrameWhenAShotTakesIt)
{
    testsupport::TempDir numbered;
    const HostRun byNumber = runHost(numbered, "--headless --stepped --fps 60 --frames 60 --screenshot shot.png@60");
    ASSERT_EQ(0, byNumber.exitCode) << byNumber.joined();
    engine::Image expected;
    ASSERT_TRUE(readShot(numbered.file("shot.png"), expected));
    const std::vector<std::uint8_t>& pixels = expected.getPixels();
    // The logo is drawn over the black the frame is cleared to.
    ASSERT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](std::uint8_t channel) { return channel > 64; }));
    for (const char* length : {"--frames 60", "--seconds 1"}) {
        SCOPED_TRACE(length);
        testsupport::TempDir folder;
        const HostRun run = runHost(folder, std::string("--headless --stepped --fps 60 ") + length + " --screenshot shot.png");
        EXPECT_TRUE(run.inOrder({"host: screenshot shot.png (frame 60)", "host: 60 frames stepped"})) << run.joined();
        engine::Image last;
        ASSERT_TRUE(readShot(folder.file("shot.png"), last));
        EXPECT_TRUE(last.getPixels() == pixels);
    }
}

TEST(DesktopHostTest, WithoutADrawingContextItRunsHeadlessAndSaysSo)
{
    testsupport::TempDir folder;
    // The EGL dispatcher finds no vendor library: no context can be made.
    const HostRun run = runHost(folder, "--headless --frames 2 --screenshot shot.png",
                                "__EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json");
    EXPECT_EQ(0, run.exitCode) << run.joined();
    EXPECT_TRUE(run.inOrder({"host: no drawing context (EGL): running headless", "host: 2 frames stepped"}))
        << run.joined();
    EXPECT_FALSE(std::filesystem::exists(folder.file("shot.png")));
}

// The game's sound goes to the desktop's sound line; with none to open, or told to be quiet,
// the host runs on silent.
TEST(DesktopHostTest, WithoutASoundDeviceOrMutedItRunsSilent)
{
    testsupport::TempDir folder;
    const HostRun run = runHost(folder, "--headless --frames 3 --fps 60");
    EXPECT_EQ(0, run.exitCode) << run.joined();
    EXPECT_TRUE(run.has("host: 3 frames stepped")) << run.joined();
    // A machine with no sound card at all (as CI's) has no line to open.
    if (!std::filesystem::exists("/dev/snd")) {
        EXPECT_TRUE(run.has("host: no sound device: running silent")) << run.joined();
    } else {
        EXPECT_TRUE(run.has("host: no sound device: running silent") || run.has("host: sound out at 44100 Hz"))
            << run.joined();
    }

    testsupport::TempDir mutedFolder;
    const HostRun muted = runHost(mutedFolder, "--headless --frames 3 --fps 60 --mute");
    EXPECT_EQ(0, muted.exitCode) << muted.joined();
    EXPECT_TRUE(muted.inOrder({"host: muted: running silent", "host: 3 frames stepped"})) << muted.joined();
    EXPECT_FALSE(muted.has("host: sound out at 44100 Hz")) << muted.joined();
}

// The loopback game server as the start-up road meets it: the version is current, one
// announcement is listed, and the channel login is confirmed.
class StartUpServer {
public:
    StartUpServer()
    {
        m_server.setResponder([](const testsupport::GameRequest& request) {
            testsupport::ScriptedReply reply;
            if (request.command() == RequestEnum_Command_PreLoginService) {
                PreLoginRequest asked;
                asked.ParseFromString(request.content());
                PreLoginResponse answer;
                answer.mutable_request()->set_requesttype(asked.requesttype());
                answer.set_resulttype(PreLoginEnum_PreLoginResultType_SUCCESS);
                if (asked.requesttype() == PreLoginEnum_PreLoginRequestType_CHECK_UPDATE) {
                    answer.mutable_versioncontrol()->set_upgradetype(PreLoginEnum_UpgradeType_NONEED);
                } else {
                    AnnouncementBuf* entry = answer.add_announcementbuf();
                    entry->set_id("a1");
                    entry->set_content("开服公告");
                }
                reply.body = testsupport::okReply(request.command(), answer.SerializeAsString());
            } else if (request.command() == RequestEnum_Command_Login) {
                LoginResponse answer;
                answer.mutable_request()->set_requesttype(LoginEnum_LoginRequestType_OpenLogin);
                answer.set_result(LoginEnum_LoginResulttType_SUCCESS);
                answer.set_token("token-1");
                answer.set_userid("10086");
                reply.body = testsupport::okReply(request.command(), answer.SerializeAsString());
            }
            return reply;
        });
    }

    std::string arguments(const std::string& more) const
    {
        // The board's text sits at (240, 370) in design points: (240, 350) from the top-left. The
        // frames are stepped, so the splash's replies arrive before the tap however loaded the
        // machine, and the run costs what its frames cost to make.
        return "--headless --stepped --seconds 14 --tap 330:240,350 --endpoint " + m_server.endpoint() + " " + more;
    }
    // The requests of the command, in order.
    std::vector<testsupport::GameRequest> requestsOf(int command) const
    {
        std::vector<testsupport::GameRequest> found;
        for (const testsupport::GameRequest& request : m_server.requests()) {
            if (request.command() == command) found.push_back(request);
        }
        return found;
    }

private:
    testsupport::GameServer m_server;
};

// The first login request the server got carries the channel login the host reported.
void expectChannelLogin(const StartUpServer& server, const HostRun& run, const char* account, const char* openId,
                        const char* sessionId)
{
    const std::vector<testsupport::GameRequest> logins = server.requestsOf(RequestEnum_Command_Login);
    ASSERT_FALSE(logins.empty()) << run.joined();
    LoginRequest login;
    ASSERT_TRUE(login.ParseFromString(logins[0].content()));
    EXPECT_EQ(LoginEnum_LoginRequestType_OpenLogin, login.requesttype());
    EXPECT_EQ(account, login.loginaccount());
    EXPECT_EQ(" ", login.userid());
    EXPECT_EQ(" ", login.token());
    EXPECT_EQ(openId, login.oid());
    EXPECT_EQ(sessionId, login.sid());
}

TEST(DesktopHostTest, StartsWithTheLogoThenTheSplashChecksTheVersionAndShowsTheBoardWhoseTapLogsInAsTheStandInPlayer)
{
    StartUpServer server;
    testsupport::TempDir folder;
    const HostRun run = runHost(folder, server.arguments(""));
    EXPECT_EQ(0, run.exitCode) << run.joined();
    EXPECT_TRUE(run.inOrder({
        "host: fixSceenSpace(0, 0, 480, 720)",
        "Talrik: loadLayoutToNode: Animation/MorquellLOGO.ccbi as LoginSplash",
        "Talrik: loadLayoutToNode: Layer/LoginScene_08.ccbi as LoginAnnounce",
        "host: touch down (240.0, 350.0) in frame 330",
        "host: showLoginView()",
        "host: no --login given: logging in as the stand-in player \"standin\"",
        "host: nativeLogin (channel login reported)",
        "Talrik: loadLayoutToNode: Layer/LoginScene_04.ccbi as AutoLoginLayer",
    })) << run.joined();
    const std::vector<testsupport::GameRequest> preLogin = server.requestsOf(RequestEnum_Command_PreLoginService);
    ASSERT_EQ(2u, preLogin.size()) << run.joined();
    PreLoginRequest check, announcements;
    ASSERT_TRUE(check.ParseFromString(preLogin[0].content()));
    ASSERT_TRUE(announcements.ParseFromString(preLogin[1].content()));
    EXPECT_EQ(PreLoginEnum_PreLoginRequestType_CHECK_UPDATE, check.requesttype());
    EXPECT_TRUE(check.has_phonebuf());
    EXPECT_EQ(PreLoginEnum_PreLoginRequestType_GetAnnouncement, announcements.requesttype());
    expectChannelLogin(server, run, "standin", "standin-open-id", "standin-session");
}

TEST(DesktopHostTest, TheChannelLoginItIsGivenIsSentToTheServerAndOpensTheEnterGameLayer)
{
    StartUpServer server;
    testsupport::TempDir folder;
    const HostRun run = runHost(folder, server.arguments("--login player,oid-7,sid-9"));
    EXPECT_EQ(0, run.exitCode) << run.joined();
    EXPECT_TRUE(run.inOrder({
        "host: showLoginView()",
        "host: nativeLogin (channel login reported)",
        "Talrik: loadLayoutToNode: Layer/LoginScene_04.ccbi as AutoLoginLayer",
    })) << run.joined();
    EXPECT_FALSE(run.has("host: no --login given: logging in as the stand-in player \"standin\"")) << run.joined();
    expectChannelLogin(server, run, "player", "oid-7", "sid-9");
}

} // namespace
