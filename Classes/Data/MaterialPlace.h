#pragma once

#include "engine/base/Ref.h"

#include <string>

// One place where a needed material can be obtained, as the server names it. Held by
// MaterialData. Main thread only.
class MaterialPlace : public engine::Ref {
public:
    static MaterialPlace* create();
    bool init() { return true; }

    // The text that describes the place.
    std::string desc;
    // A MaterialEnum MaterialCopyType: a normal or an elite dungeon.
    int copyType = 0;
    // The dungeon map of the place; empty when the place is not a dungeon.
    std::string mapId;
    std::string checkpointId;
    // Whether the player may go there now, and why not.
    bool canGo = false;
    std::string reason;
};
