#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace testsupport {

// One request as the server received it.
struct RecordedRequest {
    std::string method;
    std::string path;
    // The raw text after "?", empty when there is none.
    std::string query;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The first value of a header, the name matched without regard to case; empty when absent.
    std::string header(const std::string& name) const;
    bool hasHeader(const std::string& name) const;
};

// How the server answers one request.
struct ScriptedReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    // Waits this long before answering; stopping the server cuts the wait short.
    std::chrono::milliseconds delay{0};
    // Then waits until the test lets it go (LoopbackServer::releaseHeldReplies), so a test that
    // steps fake time decides when the reply arrives; stopping the server ends the wait too.
    bool held = false;
    // Sends the status line and headers, then closes the connection before any body byte.
    bool dropConnection = false;
};

// A real HTTP server on 127.0.0.1 at an ephemeral port, started by the constructor, that records
// every request it receives and answers as scripted (200 with an empty body until told otherwise).
// Tests script it from their own thread; requests are served on the server's threads. The
// library caps form-encoded bodies at 8 KiB; octet-stream bodies, as the game sends, are not capped.
class LoopbackServer {
public:
    using Responder = std::function<ScriptedReply(const RecordedRequest& request)>;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Where it listens
    int port() const { return m_port; }
    // "http://127.0.0.1:<port>" followed by pathAndQuery.
    std::string url(const std::string& pathAndQuery = "/") const;

    // Scripting: a responder decides per request; setReply answers every request alike.
    void setResponder(Responder responder);
    void setReply(const ScriptedReply& reply);

    // What was received, in arrival order.
    std::vector<RecordedRequest> requests() const;
    std::size_t requestCount() const;

    // Lets go every held reply to a request received so far; held replies to later requests
    // wait for the next release.
    void releaseHeldReplies();
    // The replies waiting now for a release.
    std::size_t heldReplyCount() const;

    // Stops listening and ends waiting replies; later connections to the port are refused.
    void stop();

private:
    // Asks the responder, then records the request (its place in the arrival order in `arrival`).
    ScriptedReply answer(const RecordedRequest& request, std::size_t& arrival);
    void waitOrStop(std::chrono::milliseconds delay);
    void waitForRelease(std::size_t arrival);

    std::unique_ptr<httplib::Server> m_server;
    int m_port = -1;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    // Wakes waiting replies: on a stop or a release.
    std::condition_variable m_woken;
    bool m_stopping = false;
    // Held replies to the requests before this place in the arrival order are let go.
    std::size_t m_releasedBefore = 0;
    // The replies waiting for a release now.
    std::size_t m_holding = 0;
    Responder m_responder;
    std::vector<RecordedRequest> m_requests;
};

} // namespace testsupport
