#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

// The result of the last check or refresh of the channel session: the result, the channel ids
// the request went out with and the token the reply gives. One instance, owned by the game-data
// hub; the login controller and the recharge list decode into it. Main thread only.
class SessionData : public engine::Ref {
public:
    static SessionData* create();
    bool init() { return true; }

    // A SessionResponse: result, reason and token as carried, the channel ids from the echoed
    // request. False, with a log line, for empty or unreadable content.
    bool decodeSessionProtoData(std::string content);

    // SessionResulttType: SUCCESS 0, FAIL 1, SESSION_EXPIRED 2.
    std::int32_t result = 0;
    std::string resultReason;
    std::string sid;
    std::string oid;
    std::string token;

protected:
    SessionData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
