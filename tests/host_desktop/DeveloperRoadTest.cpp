#include "PlayRoad.h"
#include "RoadCommands.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace playthrough;

// A developer road: the host opens a developer tool in place of the channel logo (the library of
// the tests has the tools) and plays it against the veteran scenario; its shots are named
// developer/TOOL-STOP. The host must print each of `printed` (as a part of a line) and never
// `neverPrinted`, a masked answer typed into a password box.
struct DeveloperRoad {
    std::string tool;
    std::vector<Stop> stops;
    std::vector<std::string> printed = {};
    std::string neverPrinted = "";
};

const std::vector<DeveloperRoad> kDeveloperRoads = {
    // The server picker lists the one endpoint its Host_Info.plist names (the stand-in's); a list
    // shorter than its frame stands at the frame's top. Choosing it shows the splash, whose version
    // check and board reach that endpoint.
    {"servers",
     {
         {"picker", 30, {}, nullptr, Tap{60, 240, 210}},
         {"splash", 150, {}, "Animation/MorquellLOGO.ccbi as LoginSplash", std::nullopt},
         {"board", 500, {PreLoginService, PreLoginService}, "Layer/LoginScene_08.ccbi as LoginAnnounce", std::nullopt},
     },
     {"[ServerListScene] chosen: 替身服"}},
    // The agent login takes the veteran's user id, the agent's account and password (masked), and
    // its login opens the logged-in screen as the veteran.
    {"agent",
     {
         {"login", 30, {}, nullptr, Tap{40, 286, 214}, "20417"},
         {"user_id", 90, {}, nullptr, Tap{100, 286, 284}, "agent-7"},
         {"account", 150, {}, nullptr, Tap{160, 286, 354}, "qingyun-agent"},
         {"typed", 220, {}, nullptr, Tap{230, 126, 541}},
         {"logged_in", 500, {Login}, "Layer/LoginScene_04.ccbi as AutoLoginLayer", std::nullopt},
     },
     {},
     "qingyun-agent"},
    // The demo's button plays the veteran's lost fight from the debug service; its end opens a
    // new demo.
    {"demo",
     {
         {"demo", 30, {}, "Scene/DemoScene.ccbi as DemoScene", Tap{60, 240, 540}},
         {"battle", 350, {DebugService}, "Part/BattleBGLayer.ccbi as BattleBGLayer", std::nullopt},
         {"demo_again", 1300, {}, "Scene/DemoScene.ccbi as DemoScene", std::nullopt},
     },
     {"[DemoLayer] battleDebugResponse success"}},
    // The battle-effect demo: two cards and the effect flying from the enemy at the player.
    {"effects",
     {
         {"cards", 40, {}, "Animation/BattleCard.ccbi as BattleUnit", std::nullopt},
     },
     {"[BTDemoLayer] showActionEffect seqID:2"}},
    // The texture overlay over the channel logo; its dump writes the cached textures to the log.
    // It stays over the road: the splash that follows the logo gets one, and so does the board.
    {"textures",
     {
         {"overlay", 30, {}, "Layer/DebugLayer.ccbi as DebugLayer", Tap{40, 170, 30}},
         {"dumped", 60, {}, nullptr, std::nullopt},
         {"splash", 210, {}, "Animation/MorquellLOGO.ccbi as LoginSplash", std::nullopt},
         {"splash_overlay", 220, {}, "Layer/DebugLayer.ccbi as DebugLayer", std::nullopt},
         {"board", 500, {PreLoginService, PreLoginService}, "Layer/LoginScene_08.ccbi as LoginAnnounce", std::nullopt},
     },
     {"[DebugLayer] onEnter", "TextureCache: "}},
};

void PrintTo(const DeveloperRoad& road, std::ostream* out)
{
    *out << road.tool;
}

class DeveloperRoadTest : public testing::TestWithParam<DeveloperRoad> {};

TEST_P(DeveloperRoadTest, TheHostOpensTheToolInPlaceOfTheLogoAndPlaysIt)
{
    const DeveloperRoad& tool = GetParam();
    std::vector<Stop> road;
    for (Stop stop : tool.stops) {
        stop.name = tool.tool + "-" + stop.name;
        road.push_back(stop);
    }
    // The picker's own endpoint table, naming the stand-in, in the resource folder the host names.
    testsupport::TempDir resources;
    std::filesystem::create_directories(resources.path() + "Data");
    const auto arguments = [&](const std::string& endpoint) {
        std::ofstream(resources.path() + "Data/Host_Info.plist")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>替身服</key><string>"
            << endpoint << "</string>\n</dict>\n</plist>\n";
        return "--res-path '" + resources.path() + "' --developer-tool " + tool.tool;
    };
    hosttest::HostRun run;
    playRoad("veteran", road, "developer", 0, {}, arguments, &run);
    const std::string printed = run.joined();
    EXPECT_NE(std::string::npos, printed.find("engine: desktop host developer tool: " + tool.tool)) << printed;
    for (const std::string& part : tool.printed) EXPECT_NE(std::string::npos, printed.find(part)) << part;
    if (!tool.neverPrinted.empty()) {
        EXPECT_EQ(std::string::npos, printed.find(tool.neverPrinted)) << printed;
    }
}

INSTANTIATE_TEST_SUITE_P(Developer, DeveloperRoadTest, testing::ValuesIn(kDeveloperRoads),
                         [](const testing::TestParamInfo<DeveloperRoad>& info) { return info.param.tool; });

} // namespace
