#include "engine/base/MainThread.h"

#include <atomic>
#include <thread>

namespace engine {

namespace {

std::atomic<std::thread::id> s_mainThread{};

} // namespace

void adoptMainThread()
{
    s_mainThread.store(std::this_thread::get_id());
}

bool isMainThread()
{
    std::thread::id unset{};
    // Before any director, the first thread that asks is taken for the main one.
    s_mainThread.compare_exchange_strong(unset, std::this_thread::get_id());
    return s_mainThread.load() == std::this_thread::get_id();
}

} // namespace engine
