#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The player record: the client's copy of what it knows of the logged-in player. A plain record
// owned by the game-data hub for the whole process; every value comes from a server reply or a
// host event, and its users read and write the fields directly. Main thread only.
class UserInfo {
public:
    // Clears the role, currency and team-dungeon values; the session identity, the guide state
    // and the values only reply headers refresh stay as they are.
    void reset();

    std::string account;
    std::string token;
    std::string userId;
    std::string name;
    std::string careerName;
    std::string zoneName;
    std::string signature;
    std::string oid;
    std::string sid;
    // Guide types waiting behind the running one; -1 marks an empty slot.
    std::int32_t pendingGuideTypes[2] = {-1, -1};
    // Every guide type that was ever put into a pending slot, in order; it never shrinks.
    std::vector<std::int32_t> queuedGuideTypes;
    std::int64_t upgradeExp = 0;
    std::int64_t coupon = 0;
    std::int64_t reputation = 0;
    std::int32_t numId = 0;
    std::int32_t vipLevel = 0;
    std::int32_t totalCombatPower = 0;
    // -1: no guide runs.
    std::int32_t guideType = -1;
    std::int32_t guideStep = 0;
    // -1, as the login reply sends it, means the account has no role yet.
    std::int32_t careerType = 0;
    std::int32_t maxPower = 0;
    std::int32_t spriteId = 0;
    std::int32_t headSpriteId = 0;
    std::int32_t highLightSpriteId = 0;
    std::int32_t level = 0;
    std::int64_t exp = 0;
    std::int32_t shenbi = 0;
    std::int32_t power = 0;
    std::int32_t zoneId = 0;
    std::int32_t enterTimesInDay = 0;
    std::int32_t maxEnterCountInDay = 0;
    bool verified = false;
    bool isBindedAccount = false;
    bool isFirstCharge = false;
    std::int32_t vipSpriteId = 0;
    // False while the recharge screen is open.
    bool outsideChargeScreen = true;
    // What the host's latest channel login reported.
    std::string channelOid;
    std::string channelSid;
    std::string channelAccount;
};
