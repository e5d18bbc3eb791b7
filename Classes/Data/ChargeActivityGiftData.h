#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <cstdint>
#include <string>

// The records of the recharge and the consume activity: a reward tier, one gift item and one
// ranking entry (or the player's own standing). Each activity fills its own amount fields (the
// recharge threshold and total, or the consume threshold and total); a field the reply lacks
// keeps the value of a new record. Created by the two activities' decoders. Main thread only.

// One gift item of a tier, a draw or a rank award.
class ChargeActivityGiftItemData : public engine::Ref {
public:
    static ChargeActivityGiftItemData* create();
    bool init() { return true; }

    std::string name;
    std::string description;
    std::int32_t spriteId = 0;
    std::int32_t count = 0;

protected:
    ChargeActivityGiftItemData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One gift item per entry of a reply's items (of either activity), with each field the entry
// carries, appended to the list, which then holds the only reference.
template <class Items>
void appendGiftItems(engine::Array* list, const Items& items)
{
    for (const auto& source : items) {
        ChargeActivityGiftItemData* item = ChargeActivityGiftItemData::create();
        if (!item) continue;
        if (source.has_count()) item->count = source.count();
        if (source.has_name()) item->name = source.name();
        if (source.has_spriteid()) item->spriteId = source.spriteid();
        if (source.has_description()) item->description = source.description();
        list->addObject(item);
    }
}

// One reward tier. Its goods list is filled by the consume activity only.
class ChargeActivityGiftData : public engine::Ref {
public:
    static ChargeActivityGiftData* create();
    bool init();

    // Retained ChargeActivityGiftItemData, in reply order.
    engine::Retained<engine::Array> goodsList;
    std::string id;
    std::string description;
    std::int32_t spriteId = 0;
    // The recharge total the tier asks for; also the gift id that names the tier to the server.
    std::int32_t rechargeThreshold = 0;
    // The consume total the tier asks for; also the index that names the tier to the server.
    std::int32_t consumeThreshold = 0;
    bool drawn = false;

protected:
    ChargeActivityGiftData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// One ranking entry, or the player's own standing (rank 0: not ranked).
class ChargeActivityUserMsgData : public engine::Ref {
public:
    static ChargeActivityUserMsgData* create();
    bool init() { return true; }

    std::string id;
    std::string nick;
    std::int32_t rank = 0;
    std::int32_t rechargeTotal = 0;
    std::int32_t consumeTotal = 0;

protected:
    ChargeActivityUserMsgData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
