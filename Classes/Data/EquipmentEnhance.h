#pragma once

#include "engine/base/Ref.h"

#include <string>

// One enhance step of an equipment item as the server describes it: the level it leads to, its
// cost and the stat values at that level. Held by EquipmentData. Main thread only.
class EquipmentEnhance : public engine::Ref {
public:
    static EquipmentEnhance* create();
    bool init() { return true; }

    std::string id;
    // The level after this step.
    int enhanceLevel = 0;
    std::string enhanceName;
    // The money this step costs.
    int money = 0;
    int life = 0;
    int normalAttack = 0;
    int normalDefense = 0;
    int trickAttack = 0;
    int trickDefense = 0;
    int spellAttack = 0;
    int spellDefense = 0;
};
