#include "PlayRoad.h"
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

// Every family's legs, in one list so each leg keeps its test's name.
std::vector<Leg> veteranLegs()
{
    std::vector<Leg> legs;
    const std::vector<Leg> families[] = {
        playthrough::hubLegs(),   playthrough::partnerLegs(), playthrough::goodsLegs(),  playthrough::tavernLegs(),
        playthrough::fightLegs(), playthrough::guildLegs(),   playthrough::socialLegs(), playthrough::activityLegs(),
    };
    for (const std::vector<Leg>& family : families) {
        legs.insert(legs.end(), family.begin(), family.end());
    }
    return legs;
}

class VeteranLegTest : public testing::TestWithParam<Leg> {};

TEST_P(VeteranLegTest, TheVeteranPlaysTheLegFromTheHubBackToIt)
{
    playthrough::playRoad("veteran", playthrough::legRoad(GetParam()), "veteran", playthrough::veteranLogin().size());
}

INSTANTIATE_TEST_SUITE_P(Veteran, VeteranLegTest, testing::ValuesIn(veteranLegs()),
                         [](const testing::TestParamInfo<Leg>& info) { return info.param.name; });

} // namespace
