/*
 * Runs HTTP transfers on one thread of its own. Jobs enter a queue under the mutex; the thread
 * takes the front one, performs it with the lock released, and passes the outcome to the deliver
 * function before it counts as idle. Each transfer uses a fresh easy handle on the shared multi
 * handle, with its body streamed through a sink that enforces the cap. Stopping is a flag under
 * the same mutex, looked at between jobs and on each turn of the transfer loop, and a wake-up cuts
 * short a wait on the network.
 */
#include "engine/net/HttpWorker.h"

#include "engine/base/Log.h"

#include <curl/curl.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace engine {
namespace {

// libcurl must be set up once, before any thread uses it; it stays set up for the process.
void initialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Where a transfer's body goes: into memory or into a file, up to the job's cap.
struct BodySink {
    std::string* memory = nullptr;
    std::FILE* file = nullptr;
    std::size_t cap = 0;
    // Counts accepted bytes only, so it never exceeds a cap that is not 0.
    std::size_t received = 0;
    bool tooLarge = false;
    bool fileUnwritable = false;
};

// Returning less than it was given makes libcurl end the transfer.
std::size_t takeBody(char* data, std::size_t size, std::size_t count, void* userData)
{
    auto* sink = static_cast<BodySink*>(userData);
    const std::size_t length = size * count;
    // Subtracting keeps the test free of overflow, as received is never above the cap. With a cap
    // of 1000 and 900 received, a block of 100 is taken whole, while one of 150 is refused whole
    // and received stays 900.
    if (sink->cap != 0 && length > sink->cap - sink->received) {
        sink->tooLarge = true;
        return 0;
    }
    if (sink->file) {
        if (std::fwrite(data, 1, length, sink->file) != length) {
            sink->fileUnwritable = true;
            return 0;
        }
    } else {
        sink->memory->append(data, length);
    }
    sink->received += length;
    return length;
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
    // Started last, because the thread reads the multi handle and the other members without
    // waiting for the constructor.
    m_thread = std::thread([this] { run(); });
}

HttpWorker::~HttpWorker()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex so that a waiting thread cannot miss it between testing its
        // condition and going to sleep.
        m_stopping = true;
    }
    m_wake.notify_all();
    m_idle.notify_all();
    // libcurl remembers a wake-up sent while nothing is polling: the next poll then returns at
    // once, so a stop that falls just before the wait is not lost.
    if (m_multi) curl_multi_wakeup(m_multi);
    // The multi handle may be cleaned up only after the join, since the thread uses it until it
    // returns.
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
            // Set in the same locked step that takes the job, so a waiter never sees an empty
            // queue with the job unaccounted for.
            m_performing = true;
        }
        HttpOutcome outcome = perform(job);
        // An outcome that ends while the worker is stopping is discarded. m_performing then stays
        // true, but waiters are let go by m_stopping.
        if (isStopping()) return;
        // Delivered before m_performing is cleared: waitUntilIdle promises that the outcome has
        // been handed over, not merely that the transfer ended. The lock is not held, so the
        // deliver function may enqueue.
        m_deliver(std::move(outcome));
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_performing = false;
        }
        m_idle.notify_all();
    }
}

void HttpWorker::waitUntilIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_idle.wait(lock, [this] { return m_stopping || (m_jobs.empty() && !m_performing); });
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
        // Appending to a list that is not empty returns the same head, so the old pointer is let
        // go first; a plain reset would free the list just extended.
        headers.release();
        headers.reset(extended);
    }
    BodySink sink;
    sink.memory = &outcome.data;
    sink.cap = job.maxBodyBytes;
    if (!job.bodyFile.empty()) {
        sink.file = std::fopen(job.bodyFile.c_str(), "wb");
        if (!sink.file) {
            outcome.fileUnwritable = true;
            outcome.errorText = "the body file cannot be opened for writing";
            logTagged(LogPriority::Warn, "HttpClient", "%s: %s", outcome.errorText.c_str(), job.bodyFile.c_str());
            return outcome;
        }
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, job.url.c_str());
    // Addresses come from server replies: only web transfers, and never a redirect elsewhere.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its time-outs, which do not suit a process with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, job.connectTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, job.transferTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, takeBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    if (job.post) {
        static const char kNoBody[] = "";
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        // The explicit size keeps zero bytes inside the body. libcurl does not copy the bytes, so
        // the job must outlive the transfer.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
        // An empty vector may give a null pointer, and with null here libcurl would ask a read
        // callback for the body instead.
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
            // The result of a finished transfer arrives as a message, so the queue is drained
            // after each perform and before the running count is judged.
            while (CURLMsg* message = curl_multi_info_read(m_multi, &pending)) {
                if (message->msg == CURLMSG_DONE && message->easy_handle == handle) {
                    result = message->data.result;
                    finished = true;
                }
            }
            if (finished) break;
            // Nothing is running and no end was reported: treated as a failure, or the loop would
            // go on waiting.
            if (!running) {
                result = CURLE_RECV_ERROR;
                break;
            }
            curl_multi_poll(m_multi, nullptr, 0, kPollMilliseconds, nullptr);
        }
        // Reached with no result when the loop ended because the worker is stopping; without this
        // the cut transfer would pass for a completed one.
        if (!finished && result == CURLE_OK) result = CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(m_multi, handle);
    }

    // A status counts only for an exchange that completed; a cut or timed-out transfer reads -1.
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // Closing flushes buffered bytes, so a full disk may show up only here. It also comes before
    // the file can be removed below.
    if (sink.file && std::fclose(sink.file) != 0) sink.fileUnwritable = true;
    outcome.bodySize = sink.received;
    outcome.tooLarge = sink.tooLarge;
    outcome.fileUnwritable = sink.fileUnwritable;
    // The sink's own faults are tested first, because a refused block also makes libcurl report a
    // write error, which would hide the real reason.
    if (sink.tooLarge) {
        outcome.errorText = "the body is longer than " + std::to_string(job.maxBodyBytes) + " bytes";
    } else if (sink.fileUnwritable) {
        outcome.errorText = "the body file cannot be written";
    } else if (result != CURLE_OK) {
        outcome.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(result);
    } else {
        outcome.responseCode = static_cast<int>(status);
        // Redirects are not followed, so a 302 ends here as a completed exchange: code 302, not
        // succeeded, error text "HTTP status 302".
        outcome.succeeded = status >= 200 && status <= 299;
        if (!outcome.succeeded) outcome.errorText = "HTTP status " + std::to_string(status);
    }
    // What was cut short is no body at all.
    if (sink.tooLarge) std::string().swap(outcome.data);
    if (!outcome.succeeded) {
        // Applies to a completed exchange with a failing status too: the body of a 404 does not
        // stay on disk.
        if (!job.bodyFile.empty()) std::remove(job.bodyFile.c_str());
        // The query carries the player's ids: the log names the address without it.
        const std::string address = job.url.substr(0, job.url.find_first_of("?#"));
        logTagged(LogPriority::Warn, "HttpClient", "request to %s failed (%d): %s", address.c_str(),
                  outcome.responseCode, outcome.errorText.c_str());
    }
    return outcome;
}

} // namespace engine
