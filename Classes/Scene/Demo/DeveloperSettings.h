#pragma once

#if GAME_DEVELOPER_TOOLS

#include <string>

// The developer tools' own settings: the test players the demo asks the debug service about (a
// five-digit user id and one in UUID form), the host of the demo's test image, and the support
// agent's account and password that prefill the agent login (none built in). One process-wide
// set; developer builds only. Main thread only.
struct DeveloperSettings {
    static DeveloperSettings& current();

    std::string testUserId = "10001";
    std::string testUserUuid = "00000000-0000-4000-8000-000000010001";
    std::string imageHost = "http://127.0.0.1:80";
    std::string agentAccount;
    std::string agentPassword;
};

#endif
