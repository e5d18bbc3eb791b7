#include "HostProcess.h"

#include "Scenario.h"
#include "StandInServer.h"

#include "engine/base/Log.h"
#include "support/TempDir.h"

#include "requestheader.pb.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int PreLoginService = RequestEnum_Command_PreLoginService;
constexpr int Login = RequestEnum_Command_Login;
constexpr int SelectCareer = RequestEnum_Command_SelectCareer;
constexpr int Hero = RequestEnum_Command_Hero;
constexpr int GeneralActivityService = RequestEnum_Command_GeneralActivityService;
constexpr int TaskService = RequestEnum_Command_TaskService;
constexpr int MapService = RequestEnum_Command_MapService;

// A tap at a button's place on the surface, pressed in `frame` and lifted in the next.
struct Tap {
    int frame;
    int x;
    int y;
};

// One stop of the road: the frame its screen is shot in, the commands the game sends on the way
// there, the layout root that screen shows (none while the game shows nothing) and the tap that
// leaves it (none where the game goes on by itself).
struct Stop {
    const char* name;
    int frame;
    std::vector<int> commands;
    const char* layoutRoot;
    std::optional<Tap> leave;
};

// The road of a new player, as far as the game goes. Each screen is shot well after its reply
// came and left a good while later, so a loaded machine's slower frames still see the screen.
const std::vector<Stop> kRoad = {
    // The channel's logo is built in code, without a layout file; nothing is sent yet.
    {"channel_logo", 60, {}, nullptr, std::nullopt},
    {"splash", 210, {}, "Animation/MorquellLOGO.ccbi as LoginSplash", std::nullopt},
    // The version check, then the announcements on the board; its tap goes to the channel login,
    // which the host reports at once.
    {"board", 400, {PreLoginService, PreLoginService}, "Layer/LoginScene_08.ccbi as LoginAnnounce", Tap{420, 240, 608}},
    {"login", 650, {Login}, "Layer/LoginScene_04.ccbi as AutoLoginLayer", Tap{700, 350, 475}},
    {"zone_list", 950, {Login}, "Layer/LoginScene_05.ccbi as ZoneListLayer", Tap{1000, 230, 340}},
    {"zone_chosen", 1150, {Login}, "Layer/LoginScene_04.ccbi as AutoLoginLayer", Tap{1200, 240, 580}},
    {"role_creation", 1350, {}, "Scene/CareerSelectScene.ccbi as CareerSelectScene", Tap{1400, 240, 660}},
    // The role is made, the line-up fetched, and the hub asks for its online gift.
    {"hub", 1700, {SelectCareer, Hero, GeneralActivityService}, "Scene/GameMainScene.ccbi as GameMainScene",
     Tap{1750, 420, 380}},
    // The task button, and the story task's way to its checkpoint on the normal map.
    {"tasks", 1950, {TaskService}, "Layer/YouXiRenWu.ccbi as TaskScene", Tap{2000, 390, 205}},
    {"dungeon", 2250, {MapService}, "Layer/FuBen_01 as CopyScene", Tap{2300, 80, 230}},
    // The fight's report plays, and its end lays the result over the battle.
    {"battle", 2600, {MapService}, "Part/BattleBGLayer.ccbi as BattleBGLayer", std::nullopt},
    {"result", 2900, {}, "Layer/ZhanDouJieSu_PVE as CopyResult", Tap{2950, 240, 590}},
    // Sure asks for the map again, and the dungeon hub's return goes back to the main hub.
    {"dungeon_again", 3200, {MapService}, "Layer/FuBen_01 as CopyScene", Tap{3250, 430, 80}},
    {"hub_again", 3500, {Hero, GeneralActivityService}, "Layer/MainLayer.ccbi as MainLayer", std::nullopt},
};

// The host plays the road headless, drawing off-screen, against the stand-in server answering as
// for a new player; each stop's screen is shot into the build folder.
TEST(PlayThroughTest, TheDesktopHostPlaysTheRoadAgainstTheStandInServer)
{
    std::ostringstream log;
    standin::StandInServer server(standin::Scenario::load(STANDIN_SCENARIOS "/new_player.txtpb"), log);
    std::filesystem::create_directories(PLAYTHROUGH_SHOTS);

    std::ostringstream arguments;
    arguments << "--headless --fps 60 --frames " << kRoad.back().frame << " --endpoint " << server.endpoint()
              << " --login player,open-id,session-id";
    std::vector<int> commands;
    std::vector<std::string> shown;
    for (const Stop& stop : kRoad) {
        arguments << " --screenshot '" << PLAYTHROUGH_SHOTS << "/" << stop.name << ".png@" << stop.frame << "'";
        commands.insert(commands.end(), stop.commands.begin(), stop.commands.end());
        if (stop.leave) arguments << " --tap " << stop.leave->frame << ":" << stop.leave->x << "," << stop.leave->y;
        if (stop.layoutRoot) shown.push_back(std::string(engine::kGameLogTag) + ": loadLayoutToNode: " + stop.layoutRoot);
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
