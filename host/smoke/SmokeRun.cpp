// Starts the engine's main loop headless and steps a few frames, printing what ran.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    const int frames = argc > 1 ? std::atoi(argv[1]) : 3;
    for (int frame = 1; frame <= frames; ++frame) {
        engine::MainThreadQueue::instance().post([frame] { engine::log("frame %d", frame); });
        engine::MainThreadQueue::instance().runPending();
        engine::AutoreleasePool::current().drain();
    }
    return 0;
}
