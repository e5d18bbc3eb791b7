#pragma once

#include "HostProcess.h"
#include "Road.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace playthrough {

// How the host keeps time on a road: stepped frames, each one frame interval of game time made as
// fast as it can be (as every road is played), or frames at the wall clock's pace; either way
// every reply comes in the frame after its request, and `fps` frames a second.
struct RoadClock {
    bool stepped = true;
    int fps = 60;
};

// The host plays the road headless, drawing off-screen, against the stand-in server answering
// from the scenario; the screen of each stop from `firstShot` on is shot as SHOTS/FOLDER/NAME.png.
// Every payment the game hands to the host is reported as made, unless `moreArguments` makes it fail.
// No request may go unanswered by the scenario (the server's "500") or be answered by a reply
// written for another request (a fallback, as the server logs it); the server's log of the road
// is kept as SHOTS/FOLDER/LAST-STOP.standin.log.
// Where `pictures` name a stop's picture points, its shot must show the pictures there. Each shot
// screen must pass the legibility check over what its frame drew where. Where
// given, `moreArguments` adds host options made from the server's endpoint, and `ran` keeps what
// the host printed. The host keeps time by `clock`.
void playRoad(const std::string& scenario, const std::vector<Stop>& road, const std::string& folder,
              std::size_t firstShot = 0, const std::vector<PicturePoint>& pictures = {},
              const std::function<std::string(const std::string& endpoint)>& moreArguments = nullptr,
              hosttest::HostRun* ran = nullptr, const RoadClock& clock = RoadClock{});

// The share of the still pixels of two shots (FIRST.png and SECOND.png) whose colours differ
// clearly, as a drawn picture's from its backdrop: left out are the boxes that either frame drew
// moving (FIRST.boxes.tsv, SECOND.boxes.tsv), which an action moves on by its own time. 1 when
// either shot cannot be read or their sizes differ.
double shareOfStillPixelsThatDiffer(const std::string& first, const std::string& second);

} // namespace playthrough
