#pragma once

class HeroPartnerDataManager;
class HttpDelegate;

namespace engine {
class Node;
}

// What a partner sub-screen (drugs, training) gives back when it leaves the stage: the partner
// list unless it is returning to the partner screen, which reads it again, the image table, its
// reply slot and its timers. Main thread only.
void leavePartnerSubScreen(engine::Node& screen, HttpDelegate* replies, HeroPartnerDataManager& partners,
                           bool returning);
