#include "HostProcess.h"

#include "Scenario.h"
#include "StandInServer.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One stop of the road: the frame its screen is shot in, the commands the game sends on the way
// there and the layout root that screen shows (none while the game shows nothing).
struct Stop {
    const char* name;
    int frame;
    std::vector<int> commands;
    const char* layoutRoot;
};

// The road as far as the game goes. At start-up the channel's logo (built in code, no layout
// file) shows for two seconds and nothing is sent yet.
const std::vector<Stop> kRoad = {
    {"startup", 2, {}, nullptr},
};

// The host plays the road headless, drawing off-screen, against the stand-in server answering as
// for a new player; each stop's screen is shot into the build folder.
TEST(PlayThroughTest, TheDesktopHostPlaysTheRoadAgainstTheStandInServer)
{
    std::ostringstream log;
    standin::StandInServer server(standin::Scenario::load(STANDIN_SCENARIOS "/new_player.txtpb"), log);
    std::filesystem::create_directories(PLAYTHROUGH_SHOTS);

    std::ostringstream arguments;
    arguments << "--headless --fps 60 --frames " << kRoad.back().frame << " --endpoint " << server.endpoint();
    std::vector<int> commands;
    std::vector<std::string> shown;
    for (const Stop& stop : kRoad) {
        arguments << " --screenshot '" << PLAYTHROUGH_SHOTS << "/" << stop.name << ".png@" << stop.frame << "'";
        commands.insert(commands.end(), stop.commands.begin(), stop.commands.end());
        if (stop.layoutRoot) shown.push_back(std::string("engine: loadLayoutToNode: ") + stop.layoutRoot);
    }
    testsupport::TempDir folder;
    const hosttest::HostRun run = hosttest::runHost(folder, arguments.str());
    server.stop();

    ASSERT_EQ(0, run.exitCode) << run.joined();
    EXPECT_TRUE(run.has("engine: desktop host endpoint: " + server.endpoint())) << run.joined();
    std::vector<int> received;
    for (const testsupport::GameRequest& request : server.requests()) received.push_back(request.command());
    EXPECT_EQ(commands, received) << log.str();
    EXPECT_TRUE(run.inOrder(shown)) << run.joined();
    for (const Stop& stop : kRoad) {
        SCOPED_TRACE(stop.name);
        EXPECT_TRUE(hosttest::isPng(std::string(PLAYTHROUGH_SHOTS) + "/" + stop.name + ".png")) << run.joined();
    }
}

} // namespace
