#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

// The result of the last reply of the platform account service (login, registration, password
// change, binding, quick login, bound check). One instance, owned by the game-data hub; the
// account and settings screens decode into it and read it. Main thread only.
class PlatformData : public engine::Ref {
public:
    static PlatformData* create();
    bool init() { return true; }

    // A PlatformResponse: each field it carries overwrites the one of the same name. False, with a
    // log line, for empty or unreadable content.
    bool decodePlatformProtoData(std::string content);

    // PlatformResulttType: SUCCESS 0 … ACCOUNT_ILLEGAL 5.
    std::int32_t result = 0;
    std::string resultReason;
    std::string account;
    std::string oid;
    std::string sid;
    // True until a platform reply says otherwise.
    bool binded = true;

protected:
    PlatformData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
