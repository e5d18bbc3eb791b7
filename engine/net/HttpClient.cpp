#include "engine/net/HttpClient.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include <utility>

namespace engine {
namespace {

std::unique_ptr<HttpClient>& sharedSlot()
{
    // The queue is made first so it is destroyed last at exit: the worker still posts into it
    // until the client has stopped it.
    MainThreadQueue::instance();
    static std::unique_ptr<HttpClient> client;
    return client;
}

} // namespace

HttpClient& HttpClient::instance()
{
    std::unique_ptr<HttpClient>& slot = sharedSlot();
    if (!slot) slot = std::make_unique<HttpClient>();
    return *slot;
}

HttpClient* HttpClient::existingInstance()
{
    return sharedSlot().get();
}

void HttpClient::destroyInstance()
{
    sharedSlot().reset();
}

HttpClient::HttpClient()
    : m_self(std::make_shared<HttpClient*>(this))
{
    std::weak_ptr<HttpClient*> self = m_self;
    m_worker = std::make_unique<HttpWorker>([self](HttpOutcome outcome) {
        MainThreadQueue::instance().post([self, outcome = std::move(outcome)]() mutable {
            if (std::shared_ptr<HttpClient*> client = self.lock()) (*client)->complete(std::move(outcome));
        });
    });
}

HttpClient::~HttpClient()
{
    m_worker.reset();
    m_self.reset();
    for (auto& entry : m_inFlight) entry.second->release();
}

void HttpClient::send(HttpRequest* request)
{
    if (!request) {
        logTagged(LogPriority::Warn, "HttpClient", "send without a request ignored");
        return;
    }
    request->retain();
    HttpJob job;
    job.id = m_nextId++;
    job.post = request->getMethod() == HttpRequest::Method::Post;
    job.url = request->getUrl();
    job.headers = request->getHeaders();
    job.body = request->getBody();
    job.connectTimeoutMs = static_cast<long>(m_connectTimeout.count());
    job.transferTimeoutMs = static_cast<long>(m_transferTimeout.count());
    job.maxBodyBytes = request->getMaxResponseSize();
    job.bodyFile = request->getResponseFile();
    m_inFlight.emplace(job.id, request);
    m_worker->enqueue(std::move(job));
}

void HttpClient::awaitQueuedCompletions()
{
    // The worker posts each completion before it takes the next job, so once it is idle every
    // one is queued.
    if (hasRequestsInFlight()) m_worker->waitUntilIdle();
}

void HttpClient::complete(HttpOutcome outcome)
{
    auto found = m_inFlight.find(outcome.id);
    if (found == m_inFlight.end()) return;
    HttpRequest* request = found->second;
    m_inFlight.erase(found);

    HttpResponse::BodyFault fault = HttpResponse::BodyFault::None;
    if (outcome.tooLarge) fault = HttpResponse::BodyFault::TooLarge;
    if (outcome.fileUnwritable) fault = HttpResponse::BodyFault::FileUnwritable;
    auto* response = new HttpResponse(request, outcome.succeeded, outcome.responseCode, std::move(outcome.data),
                                      std::move(outcome.errorText), fault, outcome.bodySize);
    Ref* target = request->getTarget();
    HttpCompletion selector = request->getSelector();
    // The completion may send again or drop its last reference to the target; the request keeps
    // the target alive until the response goes.
    if (target && selector) (target->*selector)(this, response);
    response->release();
    request->release();
}

} // namespace engine
