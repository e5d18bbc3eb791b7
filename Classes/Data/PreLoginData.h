#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Array;
}

// The client version as the version check saw it and the update it offers. Owned by the
// pre-login results; read by the splash and the enter-game layer. Main thread only.
class VersionControl : public engine::Ref {
public:
    static VersionControl* create();
    bool init() { return true; }

    std::int32_t currentVersionId = 0;
    std::string currentVersionName;
    // UpgradeType: NONEED 0, DEPENDS 1 (optional update), MUST 2 (forced update).
    std::int32_t upgradeType = 0;
    std::int32_t targetVersionId = 0;
    std::string targetVersionName;
    // Where the update is fetched; handed to the host as the server sent it.
    std::string downloadAddress;

protected:
    VersionControl() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};

// The result of the last version check of the pre-login service. One instance, owned by the
// game-data hub and filled by its version-check decoder. Main thread only.
class PreLoginData : public engine::Ref {
public:
    static PreLoginData* create();
    bool init();
    ~PreLoginData() override;

    // Empties the announcement list.
    void cleanAnnouncementList();

    // PreLoginResultType: SUCCESS 0, FAIL 1.
    std::int32_t result = 0;
    std::string reason;
    // Retained announcement records; no reply fills it.
    engine::Array* announcementList = nullptr;
    VersionControl* versionControl = nullptr;

protected:
    PreLoginData() = default;
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);
};
