#pragma once

#include "support/LoopbackServer.h"

#include "request.pb.h"
#include "requestbody.pb.h"
#include "requestheader.pb.h"

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// One game request as the server received it: the raw exchange, the parsed envelope and the
// checks of the line the game must send.
struct GameRequest {
    RecordedRequest raw;
    // False when the body is not a whole Request.
    bool parsed = false;
    Request envelope;
    bool pathIsService = false;
    bool contentTypeIsOctetStream = false;

    int command() const { return parsed ? envelope.header().command() : -1; }
    const std::string& content() const { return envelope.body().serialized_content(); }
    // The value of one query parameter, empty when absent.
    std::string queryValue(const std::string& name) const;
};

// The loopback game server: a real HTTP server on 127.0.0.1 that parses each posted Request,
// checks the service path and the content-type line, records it, and answers as scripted by the
// test (by default 200 with an empty body). Tests script it from their own thread.
class GameServer {
public:
    static constexpr const char* kServicePath = "/ZirqApp/service.action";
    using Responder = std::function<ScriptedReply(const GameRequest& request)>;

    // The service endpoint URL, without a query.
    std::string endpoint() const { return m_http.url(kServicePath); }
    // Any other address on the same server.
    std::string url(const std::string& pathAndQuery) const { return m_http.url(pathAndQuery); }

    void setResponder(Responder responder);
    // Every request gets this reply.
    void setReply(const ScriptedReply& reply);
    void setReplyBody(const std::string& body);

    std::vector<GameRequest> requests() const;
    std::size_t requestCount() const { return m_http.requestCount(); }
    void releaseHeldReplies() { m_http.releaseHeldReplies(); }
    std::size_t heldReplyCount() const { return m_http.heldReplyCount(); }
    void stop() { m_http.stop(); }

    static GameRequest read(const RecordedRequest& raw);

private:
    LoopbackServer m_http;
};

} // namespace testsupport
