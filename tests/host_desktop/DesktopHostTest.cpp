#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct HostRun {
    int exitCode = -1;
    std::vector<std::string> lines;

    bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    // Whether the lines appear in this order (other lines may come between them).
    bool inOrder(const std::vector<std::string>& expected) const
    {
        auto at = lines.begin();
        for (const std::string& line : expected) {
            at = std::find(at, lines.end(), line);
            if (at == lines.end()) return false;
            ++at;
        }
        return true;
    }
};

// Runs the desktop host in a folder of its own (the package linked in as res/), with standard
// error merged into standard output; `environment` is put before the command.
HostRun runHost(const testsupport::TempDir& folder, const std::string& arguments, const std::string& environment = "")
{
    std::filesystem::create_directory_symlink(HOST_PACKAGE_DIR, folder.file("res"));
    std::string preload = HOST_PRELOAD;
    std::ostringstream command;
    command << "cd '" << folder.path() << "' && ";
    if (!preload.empty()) command << "LD_PRELOAD='" << preload << "' ";
    command << environment << " ";
    command << "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=0 '" << HOST_JAVA
            << "' -Djava.library.path='" << HOST_LIBRARY_DIR << "' -jar '" << HOST_JAR << "' " << arguments
            << " 2>&1";
    HostRun run;
    FILE* output = popen(command.str().c_str(), "r");
    if (!output) return run;
    std::string line;
    for (int c = std::fgetc(output); c != EOF; c = std::fgetc(output)) {
        if (c != '\n') {
            line.push_back(static_cast<char>(c));
            continue;
        }
        run.lines.push_back(line);
        line.clear();
    }
    const int status = pclose(output);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string joined(const HostRun& run)
{
    std::string text;
    for (const std::string& line : run.lines) text += line + "\n";
    return text;
}

TEST(DesktopHostTest, StepsTheEngineWithTheScriptedTouchesAndEvents)
{
    testsupport::TempDir folder;
    const std::string pack = folder.path() + "pack";
    const HostRun run = runHost(folder, "--headless --frames 4 --fps 60 --tap 2:240,360 --login player,oid-7,sid-9@3 --endpoint "
                                           "http://127.0.0.1:8080/ZirqApp/service.action --res-path " + pack);
    EXPECT_EQ(0, run.exitCode) << joined(run);
    EXPECT_TRUE(run.inOrder({
        "host: nativeUpdateResPath (resource folder named)",
        "host: touch down (240.0, 360.0) in frame 2",
        "host: nativeLogin (channel login reported)",
        "host: touch up (240.0, 360.0) in frame 3",
        "host: 4 frames stepped",
    })) << joined(run);
    // The library's own line: the entry point was bound and ran inside the host's process.
    EXPECT_TRUE(run.has("engine: nativeUpdateResPath : " + pack)) << joined(run);
    // The host named its own folders before anything else.
    const std::string runFolder = std::filesystem::canonical(folder.path()).string();
    EXPECT_TRUE(run.has("engine: HostEntries: package folder " + runFolder + "/res/, writable folder " + runFolder + "/"))
        << joined(run);
    EXPECT_TRUE(run.has("engine: desktop host endpoint: http://127.0.0.1:8080/ZirqApp/service.action")) << joined(run);
}

TEST(DesktopHostTest, RunsForAGivenTimeAtTheAnimationInterval)
{
    testsupport::TempDir folder;
    const HostRun run = runHost(folder, "--headless --seconds 0.2 --fps 30");
    EXPECT_EQ(0, run.exitCode) << joined(run);
    EXPECT_TRUE(run.has("host: 6 frames stepped")) << joined(run);
}

TEST(DesktopHostTest, RefusesArgumentsItCannotRead)
{
    for (const char* arguments :
         {"--frames", "--frames 0", "--tap 2:240", "--login a,b", "--colour red", "--screenshot", "--screenshot a.png@0"}) {
        SCOPED_TRACE(arguments);
        testsupport::TempDir folder;
        const HostRun run = runHost(folder, arguments);
        EXPECT_EQ(2, run.exitCode) << joined(run);
        EXPECT_TRUE(run.has("usage: DesktopHost [options]")) << joined(run);
    }
}

// The first eight bytes of every PNG file.
bool isPng(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    unsigned char signature[8] = {};
    const bool read = std::fread(signature, 1, sizeof signature, file) == sizeof signature;
    std::fclose(file);
    const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return read && std::equal(signature, signature + 8, png);
}

// Drawing runs on the off-screen context with no window and no display (Mesa's software
// rasteriser in the library's process).
TEST(DesktopHostTest, WritesScreenshotsOfTheFramesItIsToldHeadless)
{
    testsupport::TempDir folder;
    const HostRun run = runHost(folder, "--headless --frames 3 --fps 60 --screenshot early.png@1 --screenshot last.png "
                                        "--screenshot never.png@9");
    EXPECT_EQ(0, run.exitCode) << joined(run);
    EXPECT_TRUE(run.inOrder({
        "host: screenshot early.png (frame 1)",
        "host: screenshot last.png (frame 3)",
        "host: screenshot never.png of frame 9 not taken: the run ended first",
        "host: 3 frames stepped",
    })) << joined(run);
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
    EXPECT_EQ(0, run.exitCode) << joined(run);
    EXPECT_TRUE(run.inOrder({"host: no drawing context (EGL): running headless", "host: 2 frames stepped"}))
        << joined(run);
    EXPECT_FALSE(std::filesystem::exists(folder.file("shot.png")));
}

// The game's sound goes to the desktop's sound line; with none to open, or told to be quiet,
// the host runs on silent.
TEST(DesktopHostTest, WithoutASoundDeviceOrMutedItRunsSilent)
{
    testsupport::TempDir folder;
    const HostRun run = runHost(folder, "--headless --frames 3 --fps 60");
    EXPECT_EQ(0, run.exitCode) << joined(run);
    EXPECT_TRUE(run.has("host: 3 frames stepped")) << joined(run);
    // A machine with no sound card at all (as CI's) has no line to open.
    if (!std::filesystem::exists("/dev/snd")) {
        EXPECT_TRUE(run.has("host: no sound device: running silent")) << joined(run);
    } else {
        EXPECT_TRUE(run.has("host: no sound device: running silent") || run.has("host: sound out at 44100 Hz"))
            << joined(run);
    }

    testsupport::TempDir mutedFolder;
    const HostRun muted = runHost(mutedFolder, "--headless --frames 3 --fps 60 --mute");
    EXPECT_EQ(0, muted.exitCode) << joined(muted);
    EXPECT_TRUE(muted.inOrder({"host: muted: running silent", "host: 3 frames stepped"})) << joined(muted);
    EXPECT_FALSE(muted.has("host: sound out at 44100 Hz")) << joined(muted);
}

} // namespace
