#include <benchmark/benchmark.h>

#include <malloc.h>

// The allocator keeps the memory it was given: the reply benchmarks free and take back blocks of
// a quarter mebibyte each round, and would otherwise time pages going back to the system and
// faulting in again rather than the code.
int main(int argc, char** argv)
{
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
