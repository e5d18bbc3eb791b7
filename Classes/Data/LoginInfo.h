#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Array;
}

// One zone (game server) a login reply offers. Created by the hub's login decoder and kept by
// the zone lists of the login results. Main thread only.
class Zone : public engine::Ref {
public:
    static Zone* create();
    bool init() { return true; }
    // The zone at the index of a zone list; null outside the list.
    static Zone* atIndex(const engine::Array* zones, int index);

    std::int32_t zoneId = 0;
    std::string zoneName;
    // ZoneStatusType values (HOT, RECOMANDED, NEW), in reply order.
    std::vector<std::int32_t> status;

protected:
    Zone() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// What the last replies of the login service said: the result and reason, the identity of the
// last login, the nickname suggestions and the zone lists. One instance, owned by the game-data
// hub, filled by its login decoders and read by the login screens. Main thread only.
class LoginInfo : public engine::Ref {
public:
    static LoginInfo* create();
    bool init();
    ~LoginInfo() override;

    // LoginResulttType of the last login-service reply that carried one.
    std::int32_t result = 0;
    // Set by a login answered LOGIN_LUCK_DRAW; the enter-game road then goes through the lottery.
    bool isLuckDraw = false;
    std::string reason;
    std::string userId;
    std::string token;
    // The customer-service contact shown on the settings screen.
    std::string csQQ;
    std::string platformToken;
    std::string platformId;
    std::string account;
    std::vector<std::string> randomNick;
    // Retained Zone records, in reply order; lastZone has the most recent first, as sent.
    engine::Array* allZone = nullptr;
    engine::Array* lastZone = nullptr;

protected:
    LoginInfo() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
