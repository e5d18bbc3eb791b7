#pragma once

#include "HostProcess.h"
#include "Road.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace playthrough {

// The host plays the road headless, drawing off-screen, against the stand-in server answering
// from the scenario; the screen of each stop from `firstShot` on is shot as SHOTS/FOLDER/NAME.png.
// Every payment the game hands to the host is reported as made.
// Where `pictures` name a stop's picture points, its shot must show the pictures there. Where
// given, `moreArguments` adds host options made from the server's endpoint, and `ran` keeps what
// the host printed.
void playRoad(const std::string& scenario, const std::vector<Stop>& road, const std::string& folder,
              std::size_t firstShot = 0, const std::vector<PicturePoint>& pictures = {},
              const std::function<std::string(const std::string& endpoint)>& moreArguments = nullptr,
              hosttest::HostRun* ran = nullptr);

} // namespace playthrough
