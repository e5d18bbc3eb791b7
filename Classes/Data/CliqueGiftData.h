#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

// One line of goods won by mining or by burning incense. Main thread only.
class CliqueGiftData : public engine::Ref {
public:
    CliqueGiftData() = default;

    std::string name;
    // The goods picture.
    std::int32_t spriteId = 0;
    std::int32_t count = 0;
};

// What the player meets of the conditions of founding a guild, and his guild status.
class CliqueHallConditionData : public engine::Ref {
public:
    CliqueHallConditionData() { setOriginalParam(); }

    // No condition met, status IDLE.
    void setOriginalParam();

    bool userLevel = false;
    bool token = false;
    bool money = false;
    // CliqueEnum_CliqueUserCliqueStatusBuf.
    std::int32_t status = 0;
};
