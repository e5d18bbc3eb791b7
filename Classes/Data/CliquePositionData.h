#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

// One seat of the guild's position chart and what the player may do with it. Built by the guild
// data manager from a CliquePositionDetailBuf. Main thread only.
class CliquePositionData : public engine::Ref {
public:
    CliquePositionData();

    // A free seat with no permitted operation.
    void clearData();

    // Empty for a free seat.
    std::string userId;
    std::string nick;
    std::int32_t cliquePositionTypeBuf;
    // CliquePositionDetailBuf_CliqueOperateType.
    std::int32_t CliqueOperate;
};
