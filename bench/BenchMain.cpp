#include <benchmark/benchmark.h>

#include <cstdlib>

// Every benchmark program's main. Drawn benchmarks rasterise as the desktop host does (its
// launcher, host/zirq_host.in): on the drawing thread, without the software driver's pool of
// threads, so their figures do not swing with the machine's load. LP_NUM_THREADS set in the
// environment chooses otherwise.
int main(int argc, char** argv)
{
    setenv("LP_NUM_THREADS", "0", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
