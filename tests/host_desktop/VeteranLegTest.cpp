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

class VeteranLegTest : public testing::TestWithParam<Leg> {};

TEST_P(VeteranLegTest, TheVeteranPlaysTheLegFromTheHubBackToIt)
{
    playthrough::playRoad("veteran", playthrough::legRoad(GetParam()), "veteran", playthrough::veteranLogin().size());
}

INSTANTIATE_TEST_SUITE_P(Veteran, VeteranLegTest, testing::ValuesIn(playthrough::veteranLegs()),
                         [](const testing::TestParamInfo<Leg>& info) { return info.param.name; });

} // namespace
