#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Retained.h"

#include <cstdint>
#include <string>

namespace engine {
class Array;
}

// One soul skill of a soul building. Main thread only.
class CliqueSoulItemData : public engine::Ref {
public:
    CliqueSoulItemData();

    // Sent with SOUL_PRA.
    std::string id;
    std::string name;
    std::int32_t level = 0;
    std::int32_t spriteId = 0;
    std::int32_t currentAdd = 0;
    std::int32_t nextAdd = 0;
    std::int32_t needContribution = 0;
    // CliqueEnum_CliqueSoulStatusBuf.
    std::int32_t canPra;
};

// The soul buildings screen's data: the skills of the building shown and the player's
// contribution, the price currency of the skills.
class CliqueSoulIndexData : public engine::Ref {
public:
    CliqueSoulIndexData();
    ~CliqueSoulIndexData() override;

    // Empties the skills and zeroes the contribution.
    void cleanData();

    // Retained array of CliqueSoulItemData, in reply order.
    engine::Array* soulItemList = nullptr;
    std::int32_t contribution = 0;
};
