#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// The bytes of one request, copied off the main thread's HttpRequest.
struct HttpJob {
    std::uint64_t id = 0;
    bool post = false;
    std::string url;
    std::vector<std::string> headers;
    std::vector<char> body;
    long connectTimeoutMs = 0;
    long transferTimeoutMs = 0;
    // 0: no cap.
    std::size_t maxBodyBytes = 0;
    // Empty: the body is kept in memory.
    std::string bodyFile;
};

// What came back for one job. responseCode is -1 unless the exchange completed.
struct HttpOutcome {
    std::uint64_t id = 0;
    bool succeeded = false;
    int responseCode = -1;
    std::string data;
    std::size_t bodySize = 0;
    std::string errorText;
    bool tooLarge = false;
    bool fileUnwritable = false;
};

// Owns the one transfer thread of an HttpClient and its libcurl handles: takes jobs in order,
// performs them one at a time and hands each outcome to the deliver function on the worker thread.
// Never touches engine objects. Constructed and destroyed on the main thread.
class HttpWorker {
public:
    using Deliver = std::function<void(HttpOutcome outcome)>;

    explicit HttpWorker(Deliver deliver);
    // Aborts the transfer in progress and drops waiting jobs; nothing is delivered afterwards.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    // Any thread.
    void enqueue(HttpJob job);
    // Any thread but the worker's: returns once every job handed in so far has been performed and
    // its outcome delivered, or the worker is stopping.
    void waitUntilIdle();

private:
    void run();
    HttpOutcome perform(const HttpJob& job);
    bool isStopping();

    Deliver m_deliver;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<HttpJob> m_jobs;
    // A job taken off the queue whose outcome is not delivered yet.
    bool m_performing = false;
    std::condition_variable m_idle;
    bool m_stopping = false;
    // The libcurl multi handle: lets the destructor wake a transfer that waits on the network.
    void* m_multi = nullptr;
    std::thread m_thread;
};

} // namespace engine
