#pragma once

#include <cstdint>
#include <string>

// The player record: the client's copy of what it knows of the logged-in player. A plain record
// owned by the game-data hub for the whole process; its users read and write the fields directly.
// Main thread only.
class UserInfo {
public:
    std::string account;
    std::string token;
    std::string userId;
    std::string oid;
    std::string sid;
    std::int32_t pendingGuideTypes[2] = {-1, -1};
    std::int32_t guideStep = 0;
    std::int32_t zoneId = 0;
    bool outsideChargeScreen = true;
    std::string channelOid;
    std::string channelSid;
    std::string channelAccount;
};
