#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main thread: the HTTP worker and host events post here from any thread,
// and the director runs everything queued at the start of the next frame, in posting order.
class MainThreadQueue {
public:
    using Task = std::function<void()>;

    static MainThreadQueue& instance();

    // Any thread.
    void post(Task task);
    // Main thread: runs what was queued before the call; work posted meanwhile waits a frame.
    void runPending();
    std::size_t pendingCount() const;

private:
    mutable std::mutex m_mutex;
    std::vector<Task> m_tasks;
};

} // namespace engine
