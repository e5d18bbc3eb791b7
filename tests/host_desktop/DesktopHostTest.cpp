#include "HostProcess.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using hosttest::HostRun;
using hosttest::isPng;
using hosttest::runHost;


TEST(DesktopHostTest, StepsTheEngineWithTheScriptedTouchesAndEvents)
{
    testsupport::TempDir folder;
    const std::string pack = folder.path() + "pack";
    const HostRun run = runHost(folder, "--headless --frames 4 --fps 60 --tap 2:240,360 --login player,oid-7,sid-9@3 --endpoint "
                                           "http://127.0.0.1:8080/ZirqApp/service.action --res-path " + pack);
    EXPECT_EQ(0, run.exitCode) << run.joined();
    EXPECT_TRUE(run.inOrder({
        "host: nativeUpdateResPath (resource folder named)",
        "host: touch down (240.0, 360.0) in frame 2",
        "host: nativeLogin (channel login reported)",
        "host: touch up (240.0, 360.0) in frame 3",
        "host: 4 frames stepped",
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

TEST(DesktopHostTest, RefusesArgumentsItCannotRead)
{
    for (const char* arguments :
         {"--frames", "--frames 0", "--tap 2:240", "--login a,b", "--colour red", "--screenshot", "--screenshot a.png@0"}) {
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

} // namespace
