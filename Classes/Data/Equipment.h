#pragma once

#include "engine/base/Ref.h"

#include <array>
#include <string>

// The client copy of one equipment item as the server describes it. Created empty; the goods
// decoders fill it, the equipment, bag and partner screens read it, and the sale screen's
// selection is an array of them. Main thread only.
class Equipment : public engine::Ref {
public:
    static Equipment* create();
    bool init() { return true; }

    // Every field of `other`, the pick mark and the reason included.
    void copyAllFileds(Equipment* other);

    std::string id;
    std::string ownerId;
    // The hero who wears the item; empty when nobody does.
    std::string wearerName;
    std::string modelId;
    std::string name;
    int quality = 0;
    // The careers that may wear it, -1 for an empty entry.
    std::array<int, 6> carrerType{-1, -1, -1, -1, -1, -1};
    int level = 0;
    int life = 0;
    int normalAttack = 0;
    int normalDefense = 0;
    int trickAttack = 0;
    int trickDefense = 0;
    int spellAttack = 0;
    int spellDefense = 0;
    int recyclable = 0;
    int recyclePrice = 0;
    int enhance = 0;
    std::string enhanceName;
    int spriteId = 0;
    // Marked in a pick list; not on the wire.
    bool selected = false;
    // Why the item cannot be picked for its list's purpose; empty when it can.
    std::string reason;
};
