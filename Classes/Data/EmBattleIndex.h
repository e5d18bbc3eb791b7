#pragma once

#include "engine/base/Point.h"
#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Sprite;
}

// One hero of the formation screen: where it stands, where it waits in the reserve, what the
// server last confirmed and how it is shown. Owned by the formation data; the formation screen
// edits it and sends the line-up from it. Main thread only.
class EmBattleIndex : public engine::Ref {
public:
    // The reserve index of a placed hero that the player is taking down into the reserve.
    static constexpr int kTakenDown = -2;
    // The place index of a hero that stands on no place.
    static constexpr int kNoPlace = -1;

    static EmBattleIndex* create();
    bool init() { return true; }

    std::string id;
    // 0 to 5, or kNoPlace.
    int placeIndex = 0;
    // The hero's position in the reserve, -1 while it stands on a place, or kTakenDown.
    int reserveIndex = 0;
    // The indexes last confirmed by the server; the screen rolls back to them.
    int savedPlaceIndex = 0;
    int savedReserveIndex = 0;
    std::string name;
    int spriteId = 0;
    int headSpriteId = 0;
    int highLightSpriteId = 0;
    int level = 0;
    // The hero's card on the formation screen, a child of that screen; null while not shown.
    engine::Sprite* card = nullptr;
    // Where the card sits and returns to when a drag ends on nothing.
    engine::Point homePosition;
};
