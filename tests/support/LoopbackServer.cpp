/*
 * Runs an httplib server on a thread of its own, and answers each request with the ScriptedReply a
 * responder picks for it. The handler first has answer() choose the reply and log the request,
 * then sits out the delay, then the hold, and only then writes the response. One mutex guards the
 * responder, the log, the stop flag and the release mark, and one condition variable wakes both
 * kinds of wait. Once stop() has set the flag it stays set, so later waits end at once.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <stdexcept>
#include <strings.h>

namespace testsupport {
namespace {

// The first header of the name, matched without regard to case; null when absent.
const std::string* findHeader(const std::vector<std::pair<std::string, std::string>>& headers, const std::string& name)
{
    for (const auto& entry : headers) {
        const bool same = entry.first.size() == name.size() && strcasecmp(entry.first.c_str(), name.c_str()) == 0;
        if (same) return &entry.second;
    }
    return nullptr;
}

RecordedRequest record(const httplib::Request& request)
{
    RecordedRequest recorded;
    recorded.method = request.method;
    recorded.path = request.path;
    // Only the first "?" splits the target: "/a?b=1?c" records the query "b=1?c".
    const std::size_t question = request.target.find('?');
    if (question != std::string::npos) recorded.query = request.target.substr(question + 1);
    // A header sent twice stays two entries here, since httplib keeps headers in a multimap.
    for (const auto& header : request.headers) recorded.headers.emplace_back(header.first, header.second);
    recorded.body = request.body;
    return recorded;
}

} // namespace

std::string RecordedRequest::header(const std::string& name) const
{
    const std::string* value = findHeader(headers, name);
    // An absent header and one with an empty value read alike here; hasHeader tells them apart.
    return value ? *value : std::string();
}

bool RecordedRequest::hasHeader(const std::string& name) const
{
    return findHeader(headers, name) != nullptr;
}

LoopbackServer::LoopbackServer()
    : m_server(std::make_unique<httplib::Server>())
{
    const httplib::Server::Handler handler = [this](const httplib::Request& request, httplib::Response& response) {
        std::size_t arrival = 0;
        const ScriptedReply reply = answer(record(request), arrival);
        waitOrStop(reply.delay);
        if (reply.held) waitForRelease(arrival);
        response.status = reply.status;
        if (reply.dropConnection) {
            // At least one byte is promised, so that even an empty body leaves something to cut
            // short. The provider then refuses to write, and httplib closes the connection with
            // the promise unmet.
            const std::size_t promised = reply.body.empty() ? 1 : reply.body.size();
            response.set_content_provider(promised, reply.contentType,
                                          [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        }
        response.set_content(reply.body, reply.contentType.c_str());
    };
    const std::string everyPath = ".*";
    m_server->Get(everyPath, handler);
    m_server->Post(everyPath, handler);
    m_server->Put(everyPath, handler);
    m_server->Delete(everyPath, handler);
    // Binding happens before the thread starts, so the port is known, and a failure can throw,
    // while there is no thread to join.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0) throw std::runtime_error("the loopback server could not bind to 127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // A stop before the accept loop runs would be lost, so the constructor waits for it.
    while (!m_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer()
{
    stop();
}

std::string LoopbackServer::url(const std::string& pathAndQuery) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + pathAndQuery;
}

void LoopbackServer::setResponder(Responder responder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_responder = std::move(responder);
}

void LoopbackServer::setReply(const ScriptedReply& reply)
{
    setResponder([reply](const RecordedRequest&) { return reply; });
}

std::vector<RecordedRequest> LoopbackServer::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::size_t LoopbackServer::requestCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.size();
}

void LoopbackServer::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex, so that a waiter cannot test the flag, miss the notification and
        // then sleep on.
        m_stopping = true;
    }
    // The waiting handlers must wake before the join, because the listening thread ends only after
    // its workers have finished.
    m_woken.notify_all();
    // False on a second call, such as the destructor's after a test's own stop.
    if (m_thread.joinable()) {
        m_server->stop();
        m_thread.join();
    }
}

void LoopbackServer::releaseHeldReplies()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // With three requests logged the mark is 3: arrivals 0, 1 and 2 may go, arrival 3 waits. A
        // logged request still in its delay will pass its hold without waiting.
        m_releasedBefore = m_requests.size();
    }
    m_woken.notify_all();
}

std::size_t LoopbackServer::heldReplyCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_holding;
}

ScriptedReply LoopbackServer::answer(const RecordedRequest& request, std::size_t& arrival)
{
    Responder responder;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The copy lets the responder run without the lock, so it may itself call requests() or
        // setReply(). Two requests can be inside it at the same time.
        responder = m_responder;
    }
    // The reply is chosen before the request shows as received: a test that sees it and scripts
    // the next reply cannot change this one.
    ScriptedReply reply = responder ? responder(request) : ScriptedReply();
    std::lock_guard<std::mutex> lock(m_mutex);
    arrival = m_requests.size();
    m_requests.push_back(request);
    return reply;
}

void LoopbackServer::waitOrStop(std::chrono::milliseconds delay)
{
    if (delay.count() <= 0) return;
    std::unique_lock<std::mutex> lock(m_mutex);
    // A release also notifies this variable; the predicate keeps such a wake-up from ending the
    // delay early.
    m_woken.wait_for(lock, delay, [this] { return m_stopping; });
}

void LoopbackServer::waitForRelease(std::size_t arrival)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_holding;
    m_woken.wait(lock, [this, arrival] { return m_stopping || arrival < m_releasedBefore; });
    --m_holding;
}

} // namespace testsupport
