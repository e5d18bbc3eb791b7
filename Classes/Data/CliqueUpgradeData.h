#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

// One attribute line of a building level: a plain value.
struct CliqueUpgradeNameValue {
    std::string name;
    std::int32_t value = 0;
};

// The guild's resources and the current and next level of one building, for the building screen.
// Owned by the guild data manager. Main thread only.
class CliqueUpgradeData : public engine::Ref {
public:
    CliqueUpgradeData() = default;

    std::int32_t prosperity = 0;
    std::int32_t fairyStone = 0;
    std::int32_t coffer = 0;
    std::int32_t beforeUpgradelevel = 0;
    std::int32_t afterUpgradelevel = 0;
    // The server's wording of what the upgrade needs.
    std::string upgradeCondition;
    // In reply order.
    std::vector<CliqueUpgradeNameValue> beforeUpgradeDtail;
    std::vector<CliqueUpgradeNameValue> afterUpgradeDtail;
};

// The levels of the guild hall (the guild's level) and of the soul pavilion.
class CliqueBuildingLevelData : public engine::Ref {
public:
    CliqueBuildingLevelData() = default;

    std::int32_t bigBuildingLevel = 0;
    std::int32_t soulBuildingLevel = 0;
};

// Today's counts of the guild functions as the server reports them.
class CliqueFunctionCountData : public engine::Ref {
public:
    CliqueFunctionCountData() = default;

    std::int32_t exploit = 0;
    std::int32_t mammon = 0;
    std::int32_t soulMagic = 0;
    std::int32_t soulKnack = 0;
    std::int32_t chat = 0;
};
