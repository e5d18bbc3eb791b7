#pragma once

#include "engine/base/Log.h"

namespace engine {

// The thread the game runs on: the one that made the director (or, before there is one, the first
// that asked). The HTTP worker and host threads post their work to it (MainThreadQueue).
void adoptMainThread();
bool isMainThread();

} // namespace engine

// At the state-changing entry points of the classes that are main-thread only: in debug and test
// builds, a call from another thread writes an assertion line naming the file and the line.
#ifdef NDEBUG
#define ENGINE_ASSERT_MAIN_THREAD() ((void)0)
#else
#define ENGINE_ASSERT_MAIN_THREAD() ENGINE_SOFT_ASSERT(::engine::isMainThread(), "called off the main thread")
#endif
