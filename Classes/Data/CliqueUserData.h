#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

class CliqueUserBuf;

// One member's guild state: the player's own record and the mine screen's counters. Built by the
// guild data manager from a CliqueUserBuf, the gods coins from the reply itself. Main thread only.
class CliqueUserData : public engine::Ref {
public:
    CliqueUserData();

    // Empties the texts, the position back to IDLE_POSITION, every other number 0.
    void clearData();
    // Every field of the member index that the buffer carries.
    void copyFrom(const CliqueUserBuf& source);

    std::string userId;
    std::string nick;
    std::int32_t spriteId = 0;
    std::int32_t level = 0;
    // The position as the server words it.
    std::string positionName;
    std::int32_t cliquePositionType;
    // Current contribution.
    std::int32_t contribution = 0;
    // Contribution ever made.
    std::int64_t totalContribution = 0;
    std::int32_t combatPower = 0;
    // Mining turns left and allowed.
    std::int32_t exploitCouont = 0;
    std::int32_t maxExploitCouont = 0;
    std::int32_t stoneCount = 0;
    std::int64_t nextExploitTime = 0;
    std::int32_t prosperous = 0;
    // CliqueEnum_CliqueUserCliqueStatusBuf.
    std::int32_t status;
    // The currency the player contributes to the guild.
    std::int32_t godsCoin = 0;
};

// One row of the member or applicant list.
class CliqueMember : public engine::Ref {
public:
    CliqueMember() = default;

    void clearData();

    std::string userId;
    std::string nick;
    std::int32_t spriteId = 0;
    std::int32_t level = 0;
    // Members: the contribution ever made, kept whole; applicants: the current contribution.
    std::int64_t contribution = 0;
    std::int32_t combatPower = 0;
    // Members only: the serial id and the player's relation to the member.
    std::int32_t id = 0;
    bool isFriend = false;
    bool isInBlack = false;
};
