#include "PlayRoad.h"

#include "Scenario.h"
#include "StandInServer.h"

#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "support/LegibilityCheck.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace playthrough {
namespace {

using hosttest::readShot;

// The RGBA pixel at a design point of a screenshot; transparent black outside it.
std::array<int, 4> shotPixel(const engine::Image& shot, int x, int y)
{
    // Design points count up from the bottom and pixel rows count down from the top. In a shot 720
    // high, y 0 is row 719 and y 720 is row -1, which the bounds check catches before the index is
    // formed.
    const int row = shot.getHeight() - 1 - y;
    if (x < 0 || row < 0 || x >= shot.getWidth() || row >= shot.getHeight()) return {0, 0, 0, 0};
    const std::uint8_t* at = &shot.getPixels()[(std::size_t(row) * std::size_t(shot.getWidth()) + std::size_t(x)) * 4];
    return {at[0], at[1], at[2], at[3]};
}

// A drawn picture's pixel differs from the backdrop's by more than this, summed over red, green
// and blue.
constexpr int kClearDifference = 60;

// Alpha is left out. Two greys of 10 and 30 differ by 20 a channel, 60 in all, which is not yet
// clear, as the callers ask for more than kClearDifference.
int colourDifference(const std::uint8_t* first, const std::uint8_t* second)
{
    int difference = 0;
    for (std::size_t channel = 0; channel < 3; ++channel) difference += std::abs(first[channel] - second[channel]);
    return difference;
}

void expectPicturesDrawn(const std::string& shots, const std::vector<PicturePoint>& pictures)
{
    for (const PicturePoint& point : pictures) {
        SCOPED_TRACE(point.stop + ": " + point.picture);
        const std::string path = shots + "/" + point.stop + ".png";
        engine::Image shot;
        // A fatal failure leaves this function only: the remaining points go unchecked, but the
        // caller carries on with its next check.
        ASSERT_TRUE(readShot(path, shot));
        const std::array<int, 4> picture = shotPixel(shot, point.x, point.y);
        const std::array<int, 4> backdrop = shotPixel(shot, point.backdropX, point.backdropY);
        int difference = 0;
        for (std::size_t channel = 0; channel < 3; ++channel) difference += std::abs(picture[channel] - backdrop[channel]);
        EXPECT_GT(difference, kClearDifference) << "picture " << testing::PrintToString(picture) << ", backdrop "
                                                << testing::PrintToString(backdrop);
    }
}

// Each shot screen must read: the check runs over what its frame drew where, written beside it.
void expectScreensLegible(const std::string& shots, const std::string& folder, const std::vector<Stop>& road,
                          std::size_t firstShot)
{
    // Static, so the table is loaded once per process however many roads are played.
    static const testsupport::LegibilityCheck check = testsupport::LegibilityCheck::fromStandInTable(STANDIN_TABLE);
    for (std::size_t at = firstShot; at < road.size(); ++at) {
        const std::string screen = folder + "/" + road[at].name;
        SCOPED_TRACE(screen);
        const std::string boxes = shots + "/" + road[at].name + ".boxes.tsv";
        ASSERT_TRUE(std::filesystem::is_regular_file(boxes)) << boxes;
        // Each fault is a non-fatal failure of its own, so one run reports the faults of all the
        // screens.
        for (const std::string& fault : check.faultsOf(engine::DrawnBoxes::read(boxes))) ADD_FAILURE() << fault;
    }
}

} // namespace

double shareOfStillPixelsThatDiffer(const std::string& first, const std::string& second)
{
    engine::Image one;
    engine::Image other;
    // An unusable pair counts as wholly different, so a caller that sets an upper limit on the
    // share fails instead of passing on nothing.
    if (!readShot(first + ".png", one) || !readShot(second + ".png", other)) return 1.0;
    if (one.getWidth() != other.getWidth() || one.getHeight() != other.getHeight()) return 1.0;
    const int width = one.getWidth();
    const int height = one.getHeight();
    // Row by row from the top, as the pixels lie; a box's edges are widened by a pixel or two of
    // its smoothing.
    std::vector<bool> moving(std::size_t(width) * std::size_t(height), false);
    constexpr float kSmoothedEdge = 2.0f;
    // The boxes of both shots go into one mask, because something that moves may lie in a
    // different place in each.
    for (const std::string& shot : {first, second}) {
        for (const engine::DrawnBoxes::Box& box : engine::DrawnBoxes::read(shot + ".boxes.tsv")) {
            if (!box.moving) continue;
            const int left = std::max(0, int(std::floor(box.box.getMinX() - kSmoothedEdge)));
            const int right = std::min(width, int(std::ceil(box.box.getMaxX() + kSmoothedEdge)));
            // Box heights count from the bottom, so the box's upper edge gives the first row. With
            // height 720 and a box from 600 to 700, top is 720 - 700 - 2 = 18 and bottom is 720 -
            // 600 + 2 = 122, marking rows 18 to 121. A box wholly off the shot leaves an empty
            // range.
            const int top = std::max(0, int(std::floor(float(height) - box.box.getMaxY() - kSmoothedEdge)));
            const int bottom = std::min(height, int(std::ceil(float(height) - box.box.getMinY() + kSmoothedEdge)));
            for (int row = top; row < bottom; ++row) {
                for (int column = left; column < right; ++column) moving[std::size_t(row) * std::size_t(width) + std::size_t(column)] = true;
            }
        }
    }
    std::size_t still = 0;
    std::size_t differing = 0;
    for (std::size_t at = 0; at < moving.size(); ++at) {
        if (moving[at]) continue;
        ++still;
        if (colourDifference(&one.getPixels()[at * 4], &other.getPixels()[at * 4]) > kClearDifference) ++differing;
    }
    // With every pixel masked there is nothing to compare, and the share is 0 rather than a
    // division by zero.
    return still ? double(differing) / double(still) : 0.0;
}

void playRoad(const std::string& scenario, const std::vector<Stop>& road, const std::string& folder,
              std::size_t firstShot, const std::vector<PicturePoint>& pictures,
              const std::function<std::string(const std::string& endpoint)>& moreArguments, hosttest::HostRun* ran,
              const RoadClock& clock)
{
    std::ostringstream log;
    // The server comes before the arguments because they carry its endpoint, and after the log it
    // writes to, which therefore outlives it.
    standin::StandInServer server(standin::Scenario::load(STANDIN_SCENARIOS "/" + scenario + ".txtpb"), log);
    const std::string shots = std::string(PLAYTHROUGH_SHOTS) + "/" + folder;
    std::filesystem::create_directories(shots);

    std::ostringstream arguments;
    // The run lasts until the last stop's frame, so the road needs at least one stop, with the
    // latest frame at its end.
    arguments << "--headless" << (clock.stepped ? " --stepped" : " --await-replies") << " --fps " << clock.fps << " --frames "
              << road.back().frame << " --endpoint " << server.endpoint() << " --login player,open-id,session-id --pay-succeeds";
    if (moreArguments) arguments << " " << moreArguments(server.endpoint());
    std::vector<int> commands;
    std::vector<std::string> shown;
    for (std::size_t at = 0; at < road.size(); ++at) {
        const Stop& stop = road[at];
        // Stops before firstShot are only spared the screenshot; their commands, taps and layouts
        // still count, since the host plays the road from its start.
        if (at >= firstShot) arguments << " --screenshot '" << shots << "/" << stop.name << ".png@" << stop.frame << "'";
        commands.insert(commands.end(), stop.commands.begin(), stop.commands.end());
        if (stop.leave) arguments << " --tap " << stop.leave->frame << ":" << stop.leave->x << "," << stop.leave->y;
        // The text shares the frame of the tap that opens the dialog, so typed has no effect on a
        // stop without leave.
        if (stop.leave && stop.typed) arguments << " --type '" << *stop.typed << "@" << stop.leave->frame << "'";
        if (stop.drag) {
            arguments << " --drag " << stop.drag->frame << ":" << stop.drag->x << "," << stop.drag->y << ":"
                      << stop.drag->toX << "," << stop.drag->toY;
        }
        if (stop.layoutRoot) shown.push_back(std::string(engine::kGameLogTag) + ": loadLayoutToNode: " + stop.layoutRoot);
    }
    testsupport::TempDir host;
    const hosttest::HostRun run = hosttest::runHost(host, arguments.str());
    server.stop();
    // The output and the server's log are handed over before the first fatal assertion, so a
    // failed run still leaves both behind.
    if (ran) *ran = run;
    std::ofstream(shots + "/" + road.back().name + ".standin.log") << log.str();

    ASSERT_EQ(0, run.exitCode) << run.joined();
    EXPECT_TRUE(run.has("engine: desktop host endpoint: " + server.endpoint())) << run.joined();
    std::vector<int> received;
    for (const testsupport::GameRequest& request : server.requests()) received.push_back(request.command());
    // The whole lists must match in order: a missing, extra or swapped request fails the road.
    EXPECT_EQ(commands, received) << log.str();
    // Every request of the road has its own reply in the scenario, none written for another one.
    EXPECT_EQ(std::string::npos, log.str().find("answered 500")) << log.str();
    EXPECT_EQ(std::string::npos, log.str().find("answered by the fallback reply")) << log.str();
    EXPECT_TRUE(run.inOrder(shown)) << run.joined();
    for (std::size_t at = firstShot; at < road.size(); ++at) {
        SCOPED_TRACE(road[at].name);
        EXPECT_TRUE(hosttest::isPng(shots + "/" + road[at].name + ".png")) << run.joined();
    }
    // A picture point must name a stop from firstShot on, as this run shoots no earlier one.
    expectPicturesDrawn(shots, pictures);
    expectScreensLegible(shots, folder, road, firstShot);
}

} // namespace playthrough
