#pragma once

#include "engine/render/GLRenderer.h"

#include <benchmark/benchmark.h>

namespace renderbench {

// The last frame's draw calls and quads as counters: every benchmark of the program reports the
// same ones, as its results file needs.
inline void reportFrameCounts(benchmark::State& state, const engine::GLRenderer& renderer)
{
    state.counters["drawCalls"] = double(renderer.getDrawCallCount());
    state.counters["quads"] = double(renderer.getQuadCount());
}

} // namespace renderbench
