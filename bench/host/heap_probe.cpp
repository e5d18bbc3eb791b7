// Loaded into the desktop host by measure_hub.py (LD_PRELOAD), it answers from inside the
// process what /proc does not show. Each line written to the fifo that HUB_PROBE_FIFO names is
// answered with a line appended to the file that HUB_PROBE_REPLIES names:
//   HEAP_BYTES FLUSH_CPU_NS
// the bytes the allocator has handed out and not had back (every arena's and its own mappings),
// and the CPU time spent inside glFlush: the host's software driver, running without threads of
// its own, rasterises there what the frame submitted, so that is the rasteriser's share of the
// drawing thread.
#include <dlfcn.h>
#include <errno.h>
#include <malloc.h>
#include <pthread.h>
#include <time.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<std::int64_t> g_flushNanos{0};

std::int64_t threadCpuNanos()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

using GlFlush = void (*)();

// The driver's own glFlush: the library that defines it was loaded with the game's library, out
// of the global scope, so it is looked up by name once it is there.
GlFlush driverFlush()
{
    static GlFlush flush = [] {
        void* library = dlopen("libGLESv2.so.2", RTLD_NOW | RTLD_NOLOAD);
        return library ? reinterpret_cast<GlFlush>(dlsym(library, "glFlush")) : nullptr;
    }();
    return flush;
}

void* answerQuestions(void*)
{
    std::FILE* questions = std::fopen(std::getenv("HUB_PROBE_FIFO"), "r");
    std::FILE* replies = std::fopen(std::getenv("HUB_PROBE_REPLIES"), "a");
    if (!questions || !replies) return nullptr;
    for (int c = std::fgetc(questions); c != EOF; c = std::fgetc(questions)) {
        if (c != '\n') continue;
        const struct mallinfo2 heap = mallinfo2();
        std::fprintf(replies, "%zu %lld\n", heap.uordblks + heap.hblkhd, static_cast<long long>(g_flushNanos.load()));
        std::fflush(replies);
    }
    return nullptr;
}

// In the JVM only: the launcher's shell, which execs it, inherits the preload too.
__attribute__((constructor)) void startAnswering()
{
    if (std::strcmp(program_invocation_short_name, "java") != 0) return;
    if (!std::getenv("HUB_PROBE_FIFO") || !std::getenv("HUB_PROBE_REPLIES")) return;
    pthread_t thread;
    if (pthread_create(&thread, nullptr, answerQuestions, nullptr) == 0) pthread_detach(thread);
}

} // namespace

extern "C" void glFlush()
{
    const GlFlush flush = driverFlush();
    if (!flush) return;
    const std::int64_t before = threadCpuNanos();
    flush();
    g_flushNanos += threadCpuNanos() - before;
}
