#pragma once

#include "engine/net/HttpWorker.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>

namespace engine {

class HttpRequest;
struct HttpOutcome;

// Sends requests over libcurl on one worker thread, one at a time in the order they were handed
// in, and runs each completion on the main thread in the frame after its transfer ends (through
// the main-thread queue), never inside send. Keeps every request it was given until its
// completion has run. Main thread only; the game uses the process-wide instance.
class HttpClient {
public:
    static HttpClient& instance();
    // The process-wide instance if it was made; null otherwise.
    static HttpClient* existingInstance();
    // At shutdown: stops the worker; no completion runs afterwards. A later instance() starts afresh.
    static void destroyInstance();

    HttpClient();
    // Aborts the transfer in progress; requests still waiting or not yet completed are dropped
    // without a completion.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Sending: retains the request until its completion has run.
    void send(HttpRequest* request);

    // Whether a request sent is still waiting for its completion to run.
    bool hasRequestsInFlight() const { return !m_inFlight.empty(); }
    // Returns once the completion of every request sent so far is queued for the main thread (at
    // once when none is in flight), so each runs in the next frame: a host that steps its frames
    // on its own clock waits here, and a reply then arrives in a definite frame whatever the
    // network's and the machine's speed. A request's time-outs bound the wait.
    void awaitQueuedCompletions();

    // Time-outs, applied to requests sent afterwards. The connect time-out bounds reaching the
    // server; the transfer time-out bounds the whole exchange, so a stalled server cannot hold
    // back every later request.
    void setConnectTimeout(std::chrono::milliseconds timeout) { m_connectTimeout = timeout; }
    std::chrono::milliseconds getConnectTimeout() const { return m_connectTimeout; }
    void setTransferTimeout(std::chrono::milliseconds timeout) { m_transferTimeout = timeout; }
    std::chrono::milliseconds getTransferTimeout() const { return m_transferTimeout; }

private:
    void complete(HttpOutcome outcome);

    std::chrono::milliseconds m_connectTimeout{std::chrono::seconds(20)};
    std::chrono::milliseconds m_transferTimeout{std::chrono::seconds(60)};
    std::uint64_t m_nextId = 1;
    std::map<std::uint64_t, HttpRequest*> m_inFlight;
    // Completions posted to the main thread hold this weakly: once the client is gone they do nothing.
    std::shared_ptr<HttpClient*> m_self;
    std::unique_ptr<HttpWorker> m_worker;
};

} // namespace engine
