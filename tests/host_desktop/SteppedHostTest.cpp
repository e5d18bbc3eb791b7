#include "HostProcess.h"
#include "PlayRoad.h"
#include "VeteranLegs.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

// The stepped host against the host at the wall clock's pace: the same road, the same frames, the
// same screens.

namespace {

using namespace playthrough;

// The frame each stop's layout is loaded in, from a run that printed its frames, in the road's
// order (-1 for a stop without a layout or one never loaded).
std::vector<int> layoutFrames(const hosttest::HostRun& run, const std::vector<Stop>& road)
{
    const std::string framePrefix = "host: frame ";
    std::vector<int> frames;
    int frame = 0;
    auto line = run.lines.begin();
    for (const Stop& stop : road) {
        if (!stop.layoutRoot) {
            frames.push_back(-1);
            continue;
        }
        const std::string loaded = std::string(engine::kGameLogTag) + ": loadLayoutToNode: " + stop.layoutRoot;
        for (; line != run.lines.end() && *line != loaded; ++line) {
            if (line->rfind(framePrefix, 0) == 0) frame = std::stoi(line->substr(framePrefix.size()));
        }
        frames.push_back(line == run.lines.end() ? -1 : frame);
    }
    return frames;
}

// The road with every frame divided by `divisor`, for a frame rate that much lower.
std::vector<Stop> atLowerRate(std::vector<Stop> road, int divisor)
{
    for (Stop& stop : road) {
        stop.frame /= divisor;
        if (stop.leave) stop.leave->frame /= divisor;
        if (stop.drag) stop.drag->frame /= divisor;
    }
    return road;
}

const auto kPrintFrames = [](const std::string&) { return std::string("--print-frames"); };

// A screen a tap brings shows when its reply comes, which either run has in the frame after the
// tap's release. The logos and the board come on timers and the version check, which the wall
// clock's late frames move by a frame or more; they are not compared. A late frame only brings
// a timer's screen sooner, so the road's taps still find their screens. A wall-clock frame is a
// little longer or shorter than the stepped one, so a screen that also waits out a short
// transition may show a frame or two either side; the next screen is tens of frames away.
constexpr int kFramesATransitionMayDrift = 2;

TEST(SteppedHostTest, ReachesTheHubInTheFramesOfTheRealTimeRun)
{
    constexpr int kFps = 20;
    const std::vector<Stop> road = atLowerRate(veteranLogin(), 60 / kFps);
    hosttest::HostRun stepped;
    playRoad("veteran", road, "clock/stepped", road.size(), {}, kPrintFrames, &stepped, RoadClock{true, kFps});
    hosttest::HostRun realTime;
    playRoad("veteran", road, "clock/real_time", road.size(), {}, kPrintFrames, &realTime, RoadClock{false, kFps});

    const std::vector<int> steppedFrames = layoutFrames(stepped, road);
    const std::vector<int> realTimeFrames = layoutFrames(realTime, road);
    const auto firstTapped = std::find_if(road.begin(), road.end(), [](const Stop& stop) { return stop.leave.has_value(); });
    const std::size_t first = std::size_t(firstTapped - road.begin()) + 1;
    ASSERT_LT(first, road.size());
    for (std::size_t at = first; at < road.size(); ++at) {
        SCOPED_TRACE(road[at].name);
        EXPECT_LT(0, realTimeFrames[at]);
        EXPECT_NEAR(steppedFrames[at], realTimeFrames[at], kFramesATransitionMayDrift)
            << testing::PrintToString(steppedFrames) << " stepped, " << testing::PrintToString(realTimeFrames)
            << " in real time";
    }
    EXPECT_EQ(road.back().name, "login-hub");
    EXPECT_LT(0, steppedFrames.back());
}

// What moves on its own keeps moving while the wall clock's late frames pass, so the real-time
// run's shot shows it further on than the stepped one, which shows it where the frame's game time
// puts it (or it is gone already): the notice line scrolling along the top of every screen since
// the login, the clouds drifting over the hub, a toast rising over its second. The rest of each
// shot must be the same, but for a few pixels where a moving picture's glow reaches past its box
// (another screen differs in far more).
constexpr double kStillPixelsThatMayDiffer = 0.002;

class SteppedLegTest : public testing::TestWithParam<const char*> {};

TEST_P(SteppedLegTest, ShowsTheScreensOfTheRealTimeRun)
{
    const std::vector<Leg> legs = veteranLegs();
    const auto leg = std::find_if(legs.begin(), legs.end(), [](const Leg& each) { return each.name == GetParam(); });
    ASSERT_NE(legs.end(), leg);
    const std::vector<Stop> road = legRoad(*leg);
    const std::size_t firstShot = veteranLogin().size();
    playRoad("veteran", road, "clock/stepped", firstShot, {}, nullptr, nullptr, RoadClock{true, 60});
    playRoad("veteran", road, "clock/real_time", firstShot, {}, nullptr, nullptr, RoadClock{false, 60});
    const std::string shots = std::string(PLAYTHROUGH_SHOTS) + "/clock/";
    for (std::size_t at = firstShot; at < road.size(); ++at) {
        SCOPED_TRACE(road[at].name);
        EXPECT_LE(shareOfStillPixelsThatDiffer(shots + "stepped/" + road[at].name, shots + "real_time/" + road[at].name),
                  kStillPixelsThatMayDiffer);
    }
}

// Two legs of several screens, each with a refusal's toast.
INSTANTIATE_TEST_SUITE_P(Clock, SteppedLegTest, testing::Values("skills", "tasks"));

} // namespace
