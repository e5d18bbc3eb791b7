#pragma once

#include "engine/base/Ref.h"

#include <string>

// One goods item that a synthesis needs, with how many the player owns. Held by EquipmentData.
// Main thread only.
class EquipmentSynthetizeNeedItem : public engine::Ref {
public:
    static EquipmentSynthetizeNeedItem* create();
    bool init() { return true; }

    // A StoreEnum GoodsTypeBuf value.
    int goodsType = 0;
    std::string goodsModelId;
    std::string goodsModelName;
    // The number needed.
    int count = 0;
    std::string description;
    // The number the player has.
    int own = 0;
    int spriteId = 0;
};
