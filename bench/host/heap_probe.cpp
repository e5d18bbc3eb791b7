// Loaded into the desktop host by measure_hub.py (LD_PRELOAD), it answers from inside the
// process what /proc does not show. Each line written to the fifo that HUB_PROBE_FIFO names is
// answered with a line appended to the file that HUB_PROBE_REPLIES names:
//   HEAP_BYTES FLUSH_CPU_NS FLUSH_CPU_NS_AT_READ...
// the bytes the allocator has handed out and not had back (every arena's and its own mappings),
// and the CPU time spent inside glFlush: the host's software driver, running without threads of
// its own, rasterises there what the frame submitted, so that is the rasteriser's share of the
// drawing thread. Then the same time as it stood at each glReadPixels so far (a screenshot reads
// its frame once), so that a screenshot's frame can be matched exactly, however late the
// question comes.
#include <dlfcn.h>
#include <errno.h>
#include <malloc.h>
#include <pthread.h>
#include <time.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<std::int64_t> g_flushNanos{0};
// The flush time at each of the first reads of the frame's pixels.
constexpr int kReadsKept = 64;
std::atomic<std::int64_t> g_flushNanosAtRead[kReadsKept];
std::atomic<int> g_reads{0};

std::int64_t threadCpuNanos()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The driver's own entry point of that name: the library that defines it was loaded with the
// game's library, out of the global scope, so it is looked up by name once it is there.
template <typename Function>
Function driverEntry(const char* name)
{
    void* library = dlopen("libGLESv2.so.2", RTLD_NOW | RTLD_NOLOAD);
    return library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
}

void* answerQuestions(void*)
{
    std::FILE* questions = std::fopen(std::getenv("HUB_PROBE_FIFO"), "r");
    std::FILE* replies = std::fopen(std::getenv("HUB_PROBE_REPLIES"), "a");
    if (!questions || !replies) return nullptr;
    for (int c = std::fgetc(questions); c != EOF; c = std::fgetc(questions)) {
        if (c != '\n') continue;
        const struct mallinfo2 heap = mallinfo2();
        std::fprintf(replies, "%zu %lld", heap.uordblks + heap.hblkhd, static_cast<long long>(g_flushNanos.load()));
        for (int read = 0; read < std::min(g_reads.load(), kReadsKept); ++read) {
            std::fprintf(replies, " %lld", static_cast<long long>(g_flushNanosAtRead[read].load()));
        }
        std::fprintf(replies, "\n");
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
    static const auto flush = driverEntry<void (*)()>("glFlush");
    if (!flush) return;
    const std::int64_t before = threadCpuNanos();
    flush();
    g_flushNanos += threadCpuNanos() - before;
}

extern "C" void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels)
{
    static const auto read = driverEntry<void (*)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*)>("glReadPixels");
    if (!read) return;
    const int index = g_reads++;
    if (index < kReadsKept) g_flushNanosAtRead[index] = g_flushNanos.load();
    read(x, y, width, height, format, type, pixels);
}
