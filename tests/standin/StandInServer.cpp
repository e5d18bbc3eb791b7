#include "StandInServer.h"

#include "support/GameReplies.h"

#include <utility>

namespace standin {

namespace {

std::string commandName(int command)
{
    const std::string& name = RequestEnum_Command_Name(static_cast<RequestEnum_Command>(command));
    return (name.empty() ? "command" : name) + " (" + std::to_string(command) + ")";
}

} // namespace

StandInServer::StandInServer(Scenario scenario, std::ostream& log) : m_scenario(std::move(scenario)), m_log(log)
{
    m_server.setResponder([this](const testsupport::GameRequest& request) { return answer(request); });
}

testsupport::ScriptedReply StandInServer::answer(const testsupport::GameRequest& request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    testsupport::ScriptedReply reply;
    if (!request.pathIsService) {
        m_log << "standin: " << request.raw.method << " " << request.raw.path << ": not the service path" << std::endl;
        reply.status = 404;
        return reply;
    }
    if (!request.parsed) {
        m_log << "standin: a body of " << request.raw.body.size() << " bytes that is no request envelope" << std::endl;
        reply.status = 400;
        return reply;
    }
    const int command = request.command();
    if (!m_scenario.answers(command)) {
        m_log << "standin: " << commandName(command) << ": not in the scenario, answered 500" << std::endl;
        ResponseHeader header = testsupport::replyHeader(command, "500");
        header.set_token("standin-token");
        reply.body = testsupport::replyBytes(header, nullptr);
        return reply;
    }
    reply.body = m_scenario.next(command);
    m_log << "standin: " << commandName(command) << ": answered" << std::endl;
    return reply;
}

} // namespace standin
