#pragma once

#include "Road.h"

#include <string>
#include <vector>

namespace playthrough {

// The veteran's road from the logos to the hub: his zone finds his role, so entering goes
// straight to the hub. Every leg of his road starts where this one ends, so its waits are longer
// than the new player's: a slow login would cost every leg.
const std::vector<Stop>& veteranLogin();

// A leg of the veteran's road: from the hub through one feature's screens and back to the hub.
// Its frames count from the frame the hub is shot in at its start, and each leg is played by a
// run of its own after the login road, so a feature appends its leg to its family's list
// (VeteranLegs.h) and touches no other. Its shots are named LEG-STOP.
// Legs shoot a refusal's toast soon after the tap (it shows for a second), and tap on only
// after a generous wait for the reply.
struct Leg {
    std::string name;
    // The tap that leaves the hub.
    Tap leaveHub;
    std::vector<Stop> stops;
    // Host options beside the road's own, such as "--pay-fails" for a leg whose payment is cancelled.
    std::string hostOptions = "";
};

// The road a leg's run plays: the login road, whose hub the leg's tap leaves, then the leg's
// stops, their frames counted from the hub's.
std::vector<Stop> legRoad(const Leg& leg);

// The hub again at the end of a leg: the line-up is fetched and the online gift asked anew.
Stop hubAgain(int frame);

// The hub's partner card, which opens the partner screen on the player's own role.
constexpr Tap kPartnerCard{50, 100, 270};

// The partner screen, asked for its partner list, left by `leave`.
Stop partnerScreen(const char* name, int frame, Tap leave);

// The return item every partner screen has at the same place, pressed in the frame.
Tap partnerReturn(int frame);

// The hub's tavern button, which opens the tavern on its soul panel.
constexpr Tap kTavernButton{50, 420, 450};
// The tavern's practice tab and the soul panel's enter button, tapped in frame 300 of a leg.
constexpr Tap kPracticeTab{300, 260, 90};
constexpr Tap kSoulEnter{300, 240, 520};

// The tavern frame, shown in the frame and left by `leave`.
Stop tavern(const char* name, int frame, Tap leave);

// The return item at the top right of the tavern and of the dungeon hub, pressed in the frame.
Tap topReturn(int frame);

// The practice places on the tavern's practice tab, asked for their index.
Stop practicePlaces(int frame, Tap leave);

// The soul shop, asked for its first page of heroes.
Stop soulShop(const char* name, int frame, Tap leave);

// The bottom bar's main item, which shows the hub from any screen, pressed in the frame.
Tap mainItem(int frame);

// The hub's dungeon button, which opens the dungeon hub on the last normal map.
constexpr Tap kDungeonButton{50, 420, 590};

// The dungeon hub on a map asked for, left by `leave`.
Stop dungeonHub(const char* name, int frame, Tap leave);

// The hub's arena button, which opens the duel's entry screen.
constexpr Tap kArenaButton{50, 420, 520};

// The return at the top right of the arena and duel bar, pressed in the frame: it shows the hub
// without asking for the line-up.
Tap barReturn(int frame);

} // namespace playthrough
