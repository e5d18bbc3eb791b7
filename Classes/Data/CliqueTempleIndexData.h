#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Array;
}

// One kind of incense the player can burn in the guild temple. Main thread only.
class CliqueIncenseItem : public engine::Ref {
public:
    CliqueIncenseItem();

    std::string id;
    std::string name;
    // The price, in the currency its picture shows.
    std::int32_t money = 0;
    std::int32_t moneySpriteId = 0;
    // CliqueEnum_CliqueMammonType; sent back as the request's mammonType.
    std::int32_t cliqueMammonType;
    // The player's VIP level allows this kind.
    bool isSatisfyVipLevel = false;
};

// The temple screen's data: its message lines newest first, the incense kinds cheapest first and
// the guild's prosperity.
class CliqueTempleIndexData : public engine::Ref {
public:
    CliqueTempleIndexData();
    ~CliqueTempleIndexData() override;

    // Empties both lists and zeroes the prosperity.
    void cleanData();

    // Retained array of GameChat.
    engine::Array* chatList = nullptr;
    // Retained array of CliqueIncenseItem: LOWER, MIN, HIGHER.
    engine::Array* incenseList = nullptr;
    std::int32_t prosperity = 0;
};
