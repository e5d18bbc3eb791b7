#include "engine/net/HttpWorker.h"

#include "engine/base/Log.h"

#include <curl/curl.h>

#include <memory>
#include <string>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// libcurl must be set up once, before any thread uses it; it stays set up for the process.
void initialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* userData)
{
    auto* body = static_cast<std::vector<char>*>(userData);
    body->insert(body->end(), data, data + size * count);
    return size * count;
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// The longest a wait on the network lasts before the stop flag is looked at again; the
// destructor also wakes the wait at once.
constexpr int kPollMilliseconds = 1000;

} // namespace

HttpWorker::HttpWorker(Deliver deliver)
    : m_deliver(std::move(deliver))
{
    initialiseCurlOnce();
    m_multi = curl_multi_init();
    m_thread = std::thread([this] { run(); });
}

HttpWorker::~HttpWorker()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_multi) curl_multi_wakeup(m_multi);
    m_thread.join();
    if (m_multi) curl_multi_cleanup(m_multi);
}

void HttpWorker::enqueue(HttpJob job)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void HttpWorker::run()
{
    for (;;) {
        HttpJob job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping) return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        HttpOutcome outcome = perform(job);
        if (isStopping()) return;
        m_deliver(std::move(outcome));
    }
}

bool HttpWorker::isStopping()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stopping;
}

HttpOutcome HttpWorker::perform(const HttpJob& job)
{
    HttpOutcome outcome;
    outcome.id = job.id;
    std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy || !m_multi) {
        outcome.errorText = "the HTTP library could not start a transfer";
        return outcome;
    }
    std::unique_ptr<curl_slist, HeaderListDeleter> headers;
    for (const std::string& line : job.headers) {
        curl_slist* extended = curl_slist_append(headers.get(), line.c_str());
        if (!extended) break;
        headers.release();
        headers.reset(extended);
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, job.url.c_str());
    // Addresses come from server replies: only web transfers, and never a redirect elsewhere.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, job.connectTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, job.transferTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &outcome.data);
    if (job.post) {
        static const char kNoBody[] = "";
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, job.body.empty() ? kNoBody : job.body.data());
    } else {
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    }

    CURLcode result = CURLE_OK;
    if (curl_multi_add_handle(m_multi, handle) != CURLM_OK) {
        result = CURLE_FAILED_INIT;
    } else {
        int running = 1;
        bool finished = false;
        while (!finished && !isStopping()) {
            if (curl_multi_perform(m_multi, &running) != CURLM_OK) {
                result = CURLE_FAILED_INIT;
                break;
            }
            int pending = 0;
            while (CURLMsg* message = curl_multi_info_read(m_multi, &pending)) {
                if (message->msg == CURLMSG_DONE && message->easy_handle == handle) {
                    result = message->data.result;
                    finished = true;
                }
            }
            if (finished) break;
            if (!running) {
                result = CURLE_RECV_ERROR;
                break;
            }
            curl_multi_poll(m_multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
        if (!finished && result == CURLE_OK) result = CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(m_multi, handle);
    }

    // A status counts only for an exchange that completed; a cut or timed-out transfer reads -1.
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    if (result != CURLE_OK) {
        outcome.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(result);
    } else {
        outcome.responseCode = static_cast<int>(status);
        outcome.succeeded = status >= 200 && status <= 299;
        if (!outcome.succeeded) outcome.errorText = "HTTP status " + std::to_string(status);
    }
    if (!outcome.succeeded) {
        // The query carries the player's ids: the log names the address without it.
        const std::string address = job.url.substr(0, job.url.find_first_of("?#"));
        logTagged(LogPriority::Warn, "HttpClient", "request to %s failed (%d): %s", address.c_str(),
                  outcome.responseCode, outcome.errorText.c_str());
    }
    return outcome;
}

} // namespace engine
