#pragma once

#include "Scenario.h"

#include "support/GameServer.h"

#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace standin {

// The stand-in game server: the loopback game server answering each request envelope by its
// command from a scenario. A command the scenario has no reply for gets the server's error status
// "500"; a body that is no envelope, or a post to another path, gets HTTP 400 or 404. Each request
// is logged in one line, which calls a reply written for another request a fallback.
class StandInServer {
public:
    StandInServer(Scenario scenario, std::ostream& log);

    std::string endpoint() const { return m_server.endpoint(); }
    std::vector<testsupport::GameRequest> requests() const { return m_server.requests(); }
    void stop() { m_server.stop(); }

private:
    testsupport::ScriptedReply answer(const testsupport::GameRequest& request);

    std::mutex m_mutex;
    Scenario m_scenario;
    std::ostream& m_log;
    // Last, so that it stops serving before the scenario goes.
    testsupport::GameServer m_server;
};

} // namespace standin
