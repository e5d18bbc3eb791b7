/*
 * Puts a game-level view over the HTTP loopback server. Raw requests go through read, both before
 * a scripted responder sees them and when a test lists what was received, so the two views agree.
 */
#include "support/GameServer.h"

#include <utility>

namespace testsupport {

std::string GameRequest::queryValue(const std::string& name) const
{
    const std::string& query = raw.query;
    std::string::size_type start = 0;
    while (start <= query.size()) {
        std::string::size_type end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(start, end - start);
        const std::string::size_type equals = pair.find('=');
        // Names match whole and the first match wins. In "a=1&ab=2", asking for "ab" skips "a" and
        // returns "2", undecoded. A part without '=' is passed over.
        if (equals != std::string::npos && pair.substr(0, equals) == name) return pair.substr(equals + 1);
        start = end + 1;
    }
    return std::string();
}

void GameServer::setResponder(Responder responder)
{
    m_http.setResponder([responder = std::move(responder)](const RecordedRequest& raw) { return responder(read(raw)); });
}

void GameServer::setReply(const ScriptedReply& reply)
{
    m_http.setReply(reply);
}

void GameServer::setReplyBody(const std::string& body)
{
    ScriptedReply reply;
    reply.body = body;
    setReply(reply);
}

std::vector<GameRequest> GameServer::requests() const
{
    std::vector<GameRequest> read;
    for (const RecordedRequest& raw : m_http.requests()) read.push_back(GameServer::read(raw));
    return read;
}

GameRequest GameServer::read(const RecordedRequest& raw)
{
    GameRequest request;
    request.raw = raw;
    // On failure the flag makes command() give -1, while the raw request stays available.
    request.parsed = request.envelope.ParseFromString(raw.body);
    request.pathIsService = raw.path == kServicePath;
    request.contentTypeIsOctetStream = raw.header("Content-type") == "application/octet-stream;";
    return request;
}

} // namespace testsupport
