/*
 * Plays the veteran's road against playRoad: the login through the zone list, a shorter login
 * without it, and one parameterized run for each leg. A leg's run doesn't depend on another leg's,
 * since legRoad puts the whole login road in front of its stops.
 */
#include "PlayRoad.h"
#include "RoadCommands.h"
#include "VeteranLegs.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace playthrough {

// Names the leg in the test's description.
void PrintTo(const Leg& leg, std::ostream* out)
{
    *out << leg.name;
}

} // namespace playthrough

namespace {

using playthrough::Leg;

TEST(PlayThroughTest, TheVeteranLogsInToTheHubWithHisOwnRole)
{
    playthrough::playRoad("veteran", playthrough::veteranLogin(), "veteran");
}

// The veteran's plain road: 进入游戏 straight after the board, without the zone list, goes to the
// hub, as his channel login finds his role.
TEST(PlayThroughTest, TheVeteransPlainLoginGoesStraightToTheHub)
{
    // The tap at frame 850 hits the spot that veteranLogin() taps only at 1500, after its zone
    // list, so the hub is due at 1200 instead of 1850, in both cases 350 frames after the tap.
    const std::vector<playthrough::Stop> road = {
        {"plain_login-channel_logo", 60, {}, nullptr, std::nullopt},
        {"plain_login-splash", 210, {}, "Animation/MorquellLOGO.ccbi as LoginSplash", std::nullopt},
        {"plain_login-board", 450, {playthrough::PreLoginService, playthrough::PreLoginService},
         "Layer/LoginScene_08.ccbi as LoginAnnounce", playthrough::Tap{500, 240, 608}},
        {"plain_login-login", 800, {playthrough::Login}, "Layer/LoginScene_04.ccbi as AutoLoginLayer",
         playthrough::Tap{850, 240, 580}},
        {"plain_login-hub", 1200, {playthrough::Hero, playthrough::GeneralActivityService},
         "Scene/GameMainScene.ccbi as GameMainScene", std::nullopt},
    };
    playthrough::playRoad("veteran", road, "veteran");
}

class VeteranLegTest : public testing::TestWithParam<Leg> {};

TEST_P(VeteranLegTest, TheVeteranPlaysTheLegFromTheHubBackToIt)
{
    const Leg& leg = GetParam();
    const auto hostOptions = [&leg](const std::string&) { return leg.hostOptions; };
    // The login's size, 7, is also the index of the leg's first own stop in the joined road.
    playthrough::playRoad("veteran", playthrough::legRoad(leg), "veteran", playthrough::veteranLogin().size(), {},
                          hostOptions);
}

// The leg's name ends the test's name, as in
// Veteran/VeteranLegTest.TheVeteranPlaysTheLegFromTheHubBackToIt/drugs, so GoogleTest needs it
// unique across the families and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Veteran, VeteranLegTest, testing::ValuesIn(playthrough::veteranLegs()),
                         [](const testing::TestParamInfo<Leg>& info) { return info.param.name; });

} // namespace
